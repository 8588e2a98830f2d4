-- Lives follow the game's clock, which moves with the phone's put forward and goes on in real time from where it was
-- when the phone's is set back, in the running game and across restarts, and so does a period of unlimited ones; a lost
-- level leaves the lives and the time of the next one as the save has them.
local function lives() return Player().lives end
local function saved(key) return Sql("SELECT value FROM player_param WHERE key = '" .. key .. "'") end
--- The whole seconds from now to the stored moment.
local function secondsUntilSaved(key)
    local moment = saved(key)
    local seconds = 0
    while SaveTime(seconds) < moment do seconds = seconds + 1 end
    return seconds
end
local function closeStartLevel()
    Tap("StartLevelWindow/Close")
    WaitUntilGone("StartLevelWindow")
end
--- Loses the next level after that many seconds on the board; with lives left the game offers it again.
local function loseLevel(secondsOnBoard)
    Tap("PlayButton")
    Tap("StartLevelWindow/Play")
    WaitForBoard()
    MoveClock(secondsOnBoard)
    Expect(not PlayBoard(), "the moves to run out")
    Tap("AddMovesWindow/Close")
    WaitForWindow("StartLevel")
    closeStartLevel()
end
local function restart(secondsAway)
    Kill()
    MoveClock(secondsAway)
    LaunchIntoStudy()
end

-- The last life came back a day ago.
PrepareQuietStudy {level = 5, lives = 5, livesRestore = SaveTime(-86400), dailyBonusReceived = SaveTime(0)}
SetLevel(6, "level 6\nmoves 1\ncolors 25 25 25 25 0 0\ncollect 900 Red Crystal\n" .. string.rep("\n. . . . . .", 6) .. "\n")
LaunchIntoStudy()

-- From full lives the life counts as taken when the level started, so the next one is due sooner than a whole period
-- after the loss, and after a long enough attempt the loss costs none.
loseLevel(100)
local due = secondsUntilSaved("livesRestore")
Expect(due <= 200, "the next life at most 200 s after the loss, not " .. due)
ExpectEqual(lives(), 4, "the lives after the loss")
MoveClock(due - 2)
Wait(1)
ExpectEqual(lives(), 4, "the lives just before the next is due")
MoveClock(3)
Wait(1)
ExpectEqual(lives(), 5, "the lives once it is due")
loseLevel(400)
ExpectEqual(lives(), 5, "the lives after a long attempt")
ExpectSaveAgrees("the long attempt")

-- A clock set back leaves the next life where it was: it comes after the time that it had left, in real time, and the
-- save holds the same moment.
loseLevel(0)
local left = secondsUntilSaved("livesRestore")
MoveClock(-3600)
Wait(2)
ExpectEqual(lives(), 4, "the lives with the clock an hour back")
Expect(math.abs(secondsUntilSaved("livesRestore") - (left - 2)) <= 1, "the next life's moment kept")
StayAway(left - 7)
ExpectEqual(lives(), 4, "the lives just before the next is due")
StayAway(6)
ExpectEqual(lives(), 5, "the lives once it is due")
MoveClock(3600)

-- While the game is closed as well: set back, then put right, the next life comes at its moment.
loseLevel(0)
loseLevel(0)
ExpectEqual(lives(), 3, "the lives after two losses")
ExpectSaveAgrees("the two losses")
left = secondsUntilSaved("livesRestore")
restart(-7200)
ExpectEqual(lives(), 3, "the lives with the clock two hours back")
restart(7200 + left - 10)
ExpectEqual(lives(), 3, "the lives with the clock put right, just before the next is due")
restart(20)
ExpectEqual(lives(), 4, "the lives once it is due")
ExpectSaveAgrees("the restart once it is due")
restart(3600)
ExpectEqual(lives(), 5, "the lives an hour later")
ExpectSaveAgrees("the restart an hour later")

-- Unlimited lives run out at their moment, whether the game runs or not; a clock set back leaves them running out in
-- real time.
Kill()
SetPlayer("infLives", SaveTime(600))
LaunchIntoStudy()
Expect(Player().unlimitedLives, "unlimited lives")
loseLevel(0)
ExpectEqual({lives(), Player().unlimitedLives}, {5, true}, "the lives after a loss with unlimited ones")
left = secondsUntilSaved("infLives")
MoveClock(-3600)
Wait(2)
Expect(Player().unlimitedLives, "unlimited lives with the clock an hour back")
StayAway(left - 7)
Expect(Player().unlimitedLives, "unlimited lives just before they run out")
StayAway(6)
ExpectEqual({lives(), Player().unlimitedLives}, {5, false}, "the lives once unlimited ones have run out")
ExpectSaveAgrees("the end of unlimited lives")
MoveClock(3600)

Kill()
SetPlayer("infLives", SaveTime(3600))
SetPlayer("infLivesPeriod", "3600")
restart(-86400)
Expect(Player().unlimitedLives, "unlimited lives with the clock a day back")
restart(86400 + 3000)
Expect(Player().unlimitedLives, "unlimited lives ten minutes before they run out, the clock put right")
restart(600)
Expect(not Player().unlimitedLives, "no unlimited lives once they have run out")
loseLevel(0)
ExpectEqual(lives(), 4, "the lives after a loss without unlimited ones")
ExpectSaveAgrees("the loss without unlimited lives")
