-- A level that cannot start, for its file, its numbers or its board: the player is told, keeps every life, and can play on.
local function level(moves, extra)
    return "level 16\nmoves " .. moves .. "\ncolors 25 25 25 25 0 0\ncollect 3 Red Crystal\n"
        .. string.rep("\n. . . . . .", 6) .. "\n" .. (extra or "")
end
local FILE = "Streaming/LevelData/Level_0_16.data"
local cases = {
    {"no level at all", function() Substitute(FILE, "not a level") end, "game_error_level_data_load_failed_msg", ""},
    {"no moves", function() SetLevel(16, level(0)) end, "game_error_level_data_load_failed_msg", ""},
    -- Only the board refuses this one, once the attempt is open: it is closed as not played.
    {"a statuette too large", function() SetLevel(16, level(20, "statuette 0,0 2x2 Left\n")) end,
        "game_error_start_level_failed_msg", "16|4"},
}

PreparePlayer {level = 15}
AllowError("Prepare level data failed")
AllowError("Default error handler received an error")
AllowError("Start investigation error")
for _, case in ipairs(cases) do
    local what, damage, message, attempt = table.unpack(case)
    Sql("DELETE FROM player_game")
    damage()
    Launch()
    FollowStoryUntil(function() return State().window == "Alert" end, "the alert for " .. what, 60)
    ExpectEqual(Text("UIAlertWindow"), Localize("error_title") .. "\n" .. Localize(message) .. "\n" .. Localize("alert_button_ok"), "the alert for " .. what)
    Tap("UIAlertWindow/Ok")
    FollowStoryUntilIdle()
    ExpectEqual({Player().lives, Sql("SELECT level, reason FROM player_game")}, {5, attempt}, "the lives and attempt for " .. what)
    ExpectSaveAgrees(what)

    Tap("PlayButton")
    WaitUntil(function() return State().window == "Alert" or TryTap("StartLevelWindow/Play") and false end, "the alert")
    Tap("UIAlertWindow/Ok")
    WaitUntil(function() return State().screen == "Location" and not Find("UIAlertWindow") end, "the location")
    ExpectEqual({Player().lives, Sql("SELECT count(*) FROM player_game WHERE reason <> 4")}, {5, "0"},
        "the lives and open attempts after playing " .. what)
    ExpectSaveAgrees(what .. " from the play button")
    Kill()
end

SetLevel(16, level(20))
LaunchIntoPrologueLevel()
WinLevel()
ExpectEqual({Player().level, Player().lives}, {16, 5}, "the level and lives after the win")
ExpectSaveAgrees("the win")
