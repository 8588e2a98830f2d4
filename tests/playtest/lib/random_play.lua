-- A player and a phone at random, drawn from the seed: taps and drags, mostly on the controls within reach, long presses,
-- typing, trips to the background, the clock moved on and back, and kills at any moment, start-up among them. After each
-- kill the game starts again, the save agrees with the player, and neither coins, stars nor boosters have grown on the
-- way (so nothing was granted twice); every purchase is in the save once. ○ `PlayAtRandom {...}` plays.

local GIVE_UP_AFTER = 240
local SAVE = "Internal/calverin.sqlite"

--- The draws of the random play, apart from the game's own. `Draw(n)` gives 1 to n.
local drawn
function Draw(n)
    drawn = ((drawn or (Seed() * 7919) % 2147483646 + 1) * 48271) % 2147483647
    return drawn % n + 1
end
function Chance(percent) return Draw(100) <= percent end
function Pick(list) return list[Draw(#list)] end

--- Whether the game has made its save, and a profile in it. Only then may the script look into it, since opening it makes
--- the file.
local function saveExists() return #Filter(DataFiles(), function(file) return file == SAVE end) > 0 end
local function profileSaved() return saveExists() and Sql("SELECT COUNT(*) FROM player_param") ~= "0" end

local function randomPoint() return {x = Draw(ScreenSize().x) - 1, y = Draw(ScreenSize().y) - 1} end

--- A point on a control within reach, or nil.
local function randomControl()
    local controls = Controls()
    if #controls == 0 then return nil end
    return FindTappable(Pick(controls))
end

local function randomCell()
    local board = Board()
    if not board then return nil end
    local cell = {x = Draw(9) - 1, y = Draw(9) - 1}
    return cell, Cell(cell.x, cell.y)
end

local function tapAt(point)
    Press(point)
    Release(point)
end

local function dragBetween(from, to)
    Press(from)
    for i = 1, 4 do MoveTo {x = from.x + (to.x - from.x) * i / 4, y = from.y + (to.y - from.y) * i / 4} end
    Release(to)
end

--- The fields that a start must never have raised: all that the player gains comes by a tap.
local function holdings(player)
    local held = {coins = player.coins, stars = player.stars}
    for name, count in pairs(player.boosters) do held[name] = count end
    return held
end

local function storeTransactions()
    local byId, count = {}, 0
    for _, record in ipairs(Journal("store")) do
        if record.transaction and not byId[record.transaction] then
            byId[record.transaction] = true
            count = count + 1
        end
    end
    return count
end

local function savedTransactions() return tonumber(Sql("SELECT COUNT(*) FROM settings WHERE key LIKE 'transaction:%'")) end
local function savedBonusDay() return Sql("SELECT value FROM player_param WHERE key = 'dailyBonusReceived'") end

local CLOSING = {"Close", "Continue", "Collect", "Accept", "Ok", "Skip", "Next", "Claim"}
local function closeSomething()
    for _, control in ipairs(Controls()) do
        local last = control:match("([^/]+)$")
        for _, name in ipairs(CLOSING) do
            if last == name then return TryTap(control) end
        end
    end
end

--- Answers what the story or a window waits for, as a player who wants to go on would. Tells whether it tapped.
local function answer()
    if State().window == "Customization" then
        return TryTap(FindAll("CustomizationPanel/Area")[1] and "CustomizationConfirmButton")
            or TryTap("CustomizationPanel/Area")
    end
    if State().window == "Lives" then MoveClock(3600) end
    return TapThroughStory() or closeSomething()
end

--- A hint of a tutorial that has been written out, and waits for the player.
local function hintWaits()
    local hint = Find("TutorialPopup/Hint/Text")
    return hint and hint.text ~= ""
end

local kills = 0
local newPlayer = false

--- Until the story has paused, a level waits for a move or, for a new player, a tutorial for a step, with no window open.
local function settle(what)
    WaitUntil(function()
        local state = State()
        if state.application == "Working" and not state.window
            and (state.idle or (Board() and Board().waiting) or (newPlayer and hintWaits())) then
            return true
        end
        if not answer() then Step(10) end
    end, what, GIVE_UP_AFTER)
end

--- The frames after a start within which a kill during start-up lands. Start-up takes about 65 frames, from a served
--- pack too: the save is made in the first ten and the bundles come in the next twenty. The rest falls into the launch.
local STARTUP_FRAMES = 90

--- Starts the game. With `startKills`, it may kill it first, at random moments of start-up, once or several times over.
local startKills = false
local function start()
    while startKills and Chance(40) do
        Start()
        Step(Draw(STARTUP_FRAMES) - 1)
        Kill()
        kills = kills + 1
        if Chance(30) then MoveClock(Draw(7200) - 1800) end
    end
    Start()
    WaitForStartup()
end

--- Kills the game, moves the clock perhaps, and starts it again; checks what the start holds against what was before.
local function killAndStart()
    local before, redeliveries = holdings(Player()), #Events("store", "redelivered")
    Kill()
    kills = kills + 1
    -- A profile that the start makes grants what the first start does.
    local hadProfile = profileSaved()
    local bonusDay = hadProfile and savedBonusDay()
    if hadProfile then
        for key, count in pairs(holdings(SavedPlayer())) do before[key] = math.max(before[key] or 0, count) end
    end
    if Chance(30) then MoveClock(Draw(7200) - 1800) end
    start()
    if newPlayer then ForgetHints() end
    -- A purchase that the store delivers again, or a new day's bonus, grants at the start.
    if hadProfile and #Events("store", "redelivered") == redeliveries and savedBonusDay() == bonusDay then
        for key, count in pairs(holdings(Player())) do
            Expect(count <= before[key], key .. " not to grow at start " .. kills .. ": " .. count .. " from " .. before[key])
        end
    end
    settle("the story after kill " .. kills)
    ExpectSaveAgrees("after kill " .. kills)
    WaitUntil(function() return storeTransactions() == #Events("store", "confirmed") end, "the store to be told")
    ExpectEqual(savedTransactions(), storeTransactions(), "the purchases in the save after kill " .. kills)
end

local actions = {
    {weight = 40, act = function()
        local control = randomControl()
        if control then tapAt(control) else Step() end
    end},
    {weight = 10, act = function() tapAt(randomPoint()) end},
    {weight = 8, act = function()
        local cell, point = randomCell()
        if not cell then return dragBetween(randomPoint(), randomPoint()) end
        local dx, dy = table.unpack(Pick {{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        dragBetween(point, Cell(cell.x + dx, cell.y + dy))
    end},
    {weight = 6, act = function() if Board() and Board().waiting and RankMoves()[1] then PlayBestMove() else Step() end end},
    {weight = 4, act = function()
        local from = randomControl() or randomPoint()
        dragBetween(from, randomPoint())
    end},
    {weight = 4, act = function()
        local point = randomControl() or randomPoint()
        Press(point)
        Step(Draw(120))
        Release(point)
    end},
    {weight = 2, act = function()
        Type(Pick {"a", "Zo", "мышь", " ", "1234567890123456789012345"})
        if Chance(30) then PressKey(Pick {"Backspace", "Enter"}) end
    end},
    {weight = 12, act = function() Step(Draw(90)) end},
    {weight = 4, act = function() StayAway(Pick {1, 30, 600, 3600, 4 * 3600}) end},
    {weight = 3, act = function() MoveClock(Pick {-3600, -60, 60, 900, 3600, 6 * 3600}) end},
    {weight = 2, act = killAndStart},
}

local function randomAction(weighted)
    local total = 0
    for _, action in ipairs(weighted) do total = total + action.weight end
    local roll = Draw(total)
    for _, action in ipairs(weighted) do
        roll = roll - action.weight
        if roll <= 0 then return action.act end
    end
end

local function leaveLevel()
    -- A booster that waits for its cell keeps the rest of the screen out of reach.
    if Board() and Board().state == "BoosterActivating" and not State().window then
        Tap(Cell(4, 4))
        return true
    end
    return TryTap("ExitLevelWindow/Exit") or TryTap("GameSettingsPanel/Strip/Exit") or TryTap("GameSettingsButton")
        or TryTap("EndLevelPopupWindow/Skip")
end

--- Back by the usual controls: out of any level, through the story and its windows to the location, and into a level.
function BackToALevel()
    SetBackground(false)
    WaitUntil(function()
        if State().screen == "Location" and State().idle and not State().window and FindTappable("PlayButton") then
            return true
        end
        if not (leaveLevel() or answer()) then Step(10) end
    end, "the location", GIVE_UP_AFTER)
    WaitUntil(function()
        if Board() and Board().waiting then return true end
        if not (TryTap("StartLevelWindow/Play") or TryTap("PlayButton") or answer()) then Step(10) end
    end, "a level", GIVE_UP_AFTER)
end

--- Starts the game and plays `actions` random actions, checking that no count falls below nought. With `startKills`,
--- kills also land during start-up. `newPlayer` marks a game without a prepared save: a hint that waits counts as a
--- point of rest, and `ForgetHints` follows every start. `more` adds actions `{weight =, act =}` to the usual ones.
--- Gives the number of kills.
function PlayAtRandom(options)
    startKills, newPlayer = options.startKills, options.newPlayer
    local weighted = {table.unpack(actions)}
    for _, action in ipairs(options.more or {}) do table.insert(weighted, action) end
    -- Leaving a level whose goals are still being shown asks the board to fail before play has begun, which it refuses.
    AllowError("Attempt to set Failed game state from Ready state")
    start()
    for _ = 1, options.actions do
        randomAction(weighted)()
        Expect(Player().lives >= 0 and Player().coins >= 0 and Player().stars >= 0, "no count below nought")
    end
    return kills
end
