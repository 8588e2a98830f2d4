-- With the clock set back a day while the game runs, everything that waits for the clock goes on in real time from where
-- the game's clock was: the characters' idle life, the hourly refresh of the invitations back, a timed task started
-- then, with its hurry price, and a life lost then. The phone's notifications are set again as the clock moves.
PrepareQuietStudy({level = 5, lives = 5, notifyEnabled = true, cash = 2000, stars = 1}, 1, 600)
SetLevel(6, "level 6\nmoves 1\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
LaunchIntoStudy()
MoveClock(-86400)

--- The gestures that the detective begins within that many seconds.
local function gesturesWithin(seconds)
    local began, playing = 0, Playing("Calverin")
    for _ = 1, seconds * 60 do
        Step()
        local now = Playing("Calverin")
        if now ~= playing and now and now:match("^Rand/") then began = began + 1 end
        playing = now
    end
    return began
end
Expect(gesturesWithin(60) >= 2, "the detective to go on with his habits")

-- The refresh that was due an hour after the start comes an hour after the start in real time.
local function refreshes()
    return #Filter(Events("notifications", "scheduled"), function(r) return r.id == 40013 end)
end
local before = refreshes()
StayAway(1800)
Wait(1)
ExpectEqual(refreshes(), before, "refreshes within the hour")
StayAway(1801)
Wait(1)
ExpectEqual(refreshes(), before + 1, "refreshes after the hour")

--- What the casebook shows of the running task: the seconds left and the coins that hurrying it asks.
local function casebook()
    Tap("NotebookButton")
    WaitForWindow("Notebook")
    Wait(0.5)
    local left, price, texts = nil, nil, Texts()
    for i, text in ipairs(texts) do
        left = left or TimerSeconds(text)
        if text == Localize("mission_action_speed_up_btn_name") then price = tonumber(texts[i + 1]) end
    end
    Tap("NotebookWindow/Close")
    WaitUntil(function() return not State().window end, "the casebook to close")
    return left, price
end

Tap("NotebookButton")
Tap("NotebookWindow/ActionButton")
WaitUntilGone("NotebookWindow")
FollowStoryUntilIdle()
local _, full = casebook()
StayAway(240)
Wait(1)
local left, price = casebook()
Expect(left and left >= 355 and left <= 360, "the task to count down: " .. Show(left) .. " s left")
Expect(price and full and price < full, "the hurry price to fall: " .. Show(price) .. " from " .. Show(full))

-- A life lost now comes back a period later.
local function lives() return Player().lives end
Tap("PlayButton")
Tap("StartLevelWindow/Play")
WaitForBoard()
Expect(not PlayBoard(), "the moves to run out")
Tap("AddMovesWindow/Close")
WaitForWindow("StartLevel")
Tap("StartLevelWindow/Close")
WaitUntilGone("StartLevelWindow")
ExpectEqual(lives(), 4, "the lives after the loss")
local moment = Sql("SELECT value FROM player_param WHERE key = 'livesRestore'")
local due = 0
while SaveTime(due) < moment do due = due + 1 end
Expect(due > 200 and due <= 300, "the next life a period after the loss, not in " .. due .. " s")
StayAway(due - 2)
Wait(1)
ExpectEqual(lives(), 4, "the lives just before the next is due")
StayAway(3)
Wait(1)
ExpectEqual(lives(), 5, "the lives once it is due")
ExpectSaveAgrees("the life back")
