-- Starts whose downloads come at a set rate, as the scripts of `startup/` judge the start's time-out by them.

--- Every download under one of `paths` trickles at `rate` bytes a second, or comes whole at once for nil.
function SetServerRate(paths, rate)
    for _, path in ipairs(paths) do
        if rate then SetServerFault(path, "Trickle", rate) else SetServerFault(path, "None") end
    end
end

--- Waits for the connection alert's Try Again or the launch screen's button, whichever comes within reach first.
function WaitForStartupEnd(what, timeout)
    return WaitUntil(function()
        return FindTappable("RetryArea") or FindTappable("UIAlertWindow/Ok") or FindTappable("MainLaunchScreen/Play")
    end, what, timeout)
end

--- One first start for each of `rows`, each `{rate =, alert = seconds}` or `{rate =, launch = seconds}`: the data
--- folder emptied and `prepare()` run where given, every download under `paths` at the row's rate, the game started
--- (`started()` run then, where given), and from the request that `requests()` counts, named by `request`, to the alert
--- or the launch screen, the seconds of the row, within `tolerance`. Then full speed again: the alert's Try Again goes
--- on to the launch screen, and the game is quit.
function PlayPacedStarts(options)
    for _, row in ipairs(options.rows) do
        RemoveData("")
        if options.prepare then options.prepare() end
        SetServerRate(options.paths, row.rate)
        local before = options.requests()
        Start {width = 1136, height = 640}
        if options.started then options.started() end
        SetWaitsForAnswers(false)
        WaitUntil(function() return options.requests() == before + 1 end, options.request, options.requestTimeout)
        local asked = RealTime()
        local seen = WaitForStartupEnd("the end of start-up", 1800)
        local waited = RealTime() - asked
        local isAlert = not seen.path:find("MainLaunchScreen")
        Print(row.rate .. " B/s: " .. (isAlert and "alert" or "launch") .. " after " .. waited .. " s")
        ExpectEqual(isAlert, row.alert ~= nil, "the alert at " .. row.rate .. " B/s, after " .. waited .. " s")
        local expected = row.alert or row.launch
        Expect(math.abs(waited - expected) < options.tolerance,
            row.rate .. " B/s: " .. expected .. " s, not " .. waited .. " s")
        SetServerRate(options.paths, nil)
        SetWaitsForAnswers(true)
        if isAlert then
            Tap(seen)
            WaitFor("MainLaunchScreen/Play")
        end
        Quit()
    end
end
