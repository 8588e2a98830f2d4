-- One play at a time: a play request that comes while a level's start window is open, while the level is on its way in
-- or runs, or while its end window shows, starts nothing more. The level is played once, and its win is never settled
-- as a loss at the next start.
local function scriptPlays()
    ExpectError("Gameplay already exists")
    Console("Run 'PlayLevel(false)'")
end

local function startFromWindow()
    Tap("StartLevelWindow/Play")
    WaitForBoard()
end

local function win()
    WaitForBoard()
    Console("Win 0")
end

local cases = {
    {"a script's play while the start window is open", function()
        Tap("PlayButton")
        WaitForWindow("StartLevel")
        scriptPlays()
        Wait(3)
        ExpectEqual({State().screen, State().windows}, {"Location", {"StartLevel"}}, "the screen and windows")
        startFromWindow()
        win()
    end},
    {"a script's play while the level runs", function()
        Tap("PlayButton")
        startFromWindow()
        scriptPlays()
        win()
    end},
    {"a script's play while the end window shows", function()
        Tap("PlayButton")
        startFromWindow()
        win()
        WaitFor("EndLevelPopupWindow")
        scriptPlays()
    end},
    {"a script's play while another one's level is on its way in", function()
        SubmitToConsole("Run 'PlayLevel(true)'")
        Step(2)
        Expect(not Board(), "the level still on its way in")
        scriptPlays()
        win()
    end},
    {"play tapped twice", function()
        Tap("PlayButton")
        TryTap("PlayButton")
        Wait(2)
        TryTap("PlayButton")
        startFromWindow()
        win()
    end},
}

for _, case in ipairs(cases) do
    local what, play = case[1], case[2]
    PrepareQuietStudy {level = 5, lives = 4, cash = 100, stars = 0, livesRestore = SaveTime(3000)}
    SetLevel(6, "level 6\nmoves 20\ncolors 25 25 25 25 0 0\ncollect 60 Red Crystal\n"
        .. string.rep("\n. . . . . .", 6) .. "\n")
    Sql("DELETE FROM player_game")
    LaunchIntoStudy {console = true}
    play()
    WaitUntil(function() return not TryTap("EndLevelPopupWindow/Skip") and State().screen == "Location" end,
        what .. ": the location", 120)
    Kill()
    Launch {console = true}
    FollowStoryUntilIdle()
    ExpectEqual({Player().level, Player().lives, Player().coins, Player().stars}, {6, 4, 650, 1},
        what .. ": the level, lives, coins and stars")
    ExpectEqual(Sql("SELECT level, reason FROM player_game"), "6|1", what .. ": the games")
    Kill()
end
