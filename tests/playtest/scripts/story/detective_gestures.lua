-- The detective's gestures: left alone he shows each of his habits in turn, writing in his notebook among them, and
-- after a win he greets the player with one of his approvals, a flag or a party popper among them. Each is seen to
-- start and to end, and what he holds is shown only while it lasts.

local function held(prop) return Find("Calverin/" .. prop) end

local HABITS = {
    {"Rand/Wave"}, {"Rand/Clean"}, {"Rand/WarmUp"}, {"Rand/GetBored"}, {"Rand/Yawns"}, {"Rand/Waiting"},
    {"Rand/WriteInNotebook", props = {"Notebook", "Pencil"}},
}

local function anyHeld(props)
    for _, prop in ipairs(props or {}) do
        if held(prop) then return prop end
    end
end

--- Watches the detective until each gesture of the list has been seen to start and to end, or `frames` have passed,
--- calling `between` each frame. A shot is taken of each, and what it holds must be shown while it lasts and only then.
local function watch(gestures, seen, frames, between)
    local playing
    for _ = 1, frames do
        local now = Playing("Calverin")
        if now ~= playing then
            for _, gesture in ipairs(gestures) do
                local name = gesture[1]
                if name == playing and seen[name] == "started" then
                    seen[name] = "ended"
                    Expect(not anyHeld(gesture.props), name .. " puts away what it held")
                elseif name == now and not seen[name] then
                    seen[name] = "started"
                    Wait(0.9)
                    Shot(name:sub(6))
                    for _, prop in ipairs(gesture.props or {}) do
                        Expect(held(prop), name .. " holds up the " .. prop)
                    end
                end
            end
            playing = now
        end
        local done = true
        for _, gesture in ipairs(gestures) do
            done = done and seen[gesture[1]] == "ended"
        end
        if done then return true end
        if between then between() end
        Step()
    end
end

PrepareQuietStudy({level = 3})
LaunchIntoStudy({console = true})
local seen = {}
watch(HABITS, seen, 60 * 900)
for _, habit in ipairs(HABITS) do
    ExpectEqual(seen[habit[1]], "ended", habit[1])
end

local APPROVALS = {
    {"Appr/ThumbsUp"}, {"Appr/Applause"}, {"Appr/WaveFlag", props = {"Flag"}}, {"Appr/PartyPopper", props = {"Petard", "PartyPopper"}},
}

--- Wins the next level by many moves, which the detective greets; tells whether every approval has now been seen.
local function greeted()
    StartNextLevel()
    FollowStoryUntil(function() return Board() and Board().waiting end, "the board")
    Console("Win 20")
    local function answerWindows()
        return TryTap("EndLevelPopupWindow/Skip") or TryTap("PopupCanvasView/Continue") or TryTap("RateAppNewWindow/Close")
    end
    if watch(APPROVALS, seen, 60 * 20, answerWindows) then return true end
    FollowStoryUntil(function() return not answerWindows() and State().idle and FindTappable("PlayButton") end, "the study")
    return false
end

local wins = 1
while not greeted() do
    wins = wins + 1
    Expect(wins <= 30, "every approval within thirty wins")
end
