-- A window asked for from the console while it opens, or once it is open, stays the one window on the screen, and the
-- second request is only a warning, as it is from a tap.
PrepareQuietStudy({level = 24, lives = 5, stars = 0, cash = 3000}, 1)
LaunchIntoStudy {console = true}
for _, case in ipairs {
    {name = "Bank", command = "OpenBankWindow"},
    {name = "Lives", command = "OpenLivesWindow"},
} do
    SubmitToConsole(case.command)
    Step(2)
    SubmitToConsole(case.command)
    WaitForWindow(case.name)
    Wait(1)
    SubmitToConsole(case.command)
    Wait(1)
    ExpectEqual(State().windows, {case.name}, "the windows after " .. case.command .. " thrice")
    SubmitToConsole("CloseWindows")
    WaitUntil(function() return #State().windows == 0 end, case.name .. " to close")
end
