-- The window and the wheel as no hand would bring them leave the study whole: a window of one pixel, of the widest
-- that a display gives, of one row or one column, and resized in every frame; the wheel turned by nothing, by a
-- fraction, by more notches in a frame than any hand turns, and by a step that is no number. Each shape shows the
-- room at that shape, and the camera stays where it can show it.
PrepareQuietStudy({level = 5, lives = 5, stars = 3})
LaunchIntoStudy {width = 1, height = 1}

local function camera(what)
    local seen = LocationCamera()
    Expect(seen, "a location camera " .. what)
    for _, key in ipairs({"x", "y", "size", "aspect"}) do
        local value = seen[key]
        Expect(value == value and math.abs(value) < math.huge, "the camera's " .. key .. " a number " .. what)
    end
    return seen
end

local SHAPES = {
    {1, 1, 1}, {16384, 16384, 1}, {16384, 1, 16384}, {1, 16384, 1 / 16384}, {2, 3, 2 / 3}, {1280, 720, 16 / 9},
}
for _, shape in ipairs(SHAPES) do
    local width, height, aspect = table.unpack(shape)
    local what = "at " .. width .. "x" .. height
    Resize(width, height)
    Wait(1)
    ExpectEqual(ScreenSize().x, width, "the screen's width " .. what)
    ExpectEqual(ScreenSize().y, height, "the screen's height " .. what)
    local seen = camera(what)
    Expect(math.abs(seen.aspect / aspect - 1) < 1e-5, "the camera's aspect " .. seen.aspect .. " " .. what)
end
for frame = 1, 120 do
    Resize(200 + frame * 37 % 1500, 150 + frame * 53 % 900)
    Step()
end
Resize(1280, 720)
Wait(2)
camera("after a resize in every frame")
Find("Play")

-- Each turn of the wheel against the size that the camera then has: "same", "smaller" (closer) or "larger".
local TURNS = {
    {0, "same"}, {0.001, "smaller"}, {1e6, "smaller"}, {-1e6, "larger"}, {0 / 0, "same"}, {1 / 0, "same"},
    {-1 / 0, "same"}, {1e30, "smaller"}, {-1e30, "larger"}, {2, "smaller"},
}
for _, turn in ipairs(TURNS) do
    local notches, outcome = table.unpack(turn)
    local what = "after a wheel of " .. tostring(notches)
    local before = camera("before a wheel of " .. tostring(notches)).size
    Wheel(notches)
    Wait(1)
    local after = camera(what).size
    local seen = after == before and "same" or after < before and "smaller" or "larger"
    ExpectEqual(seen, outcome, "the camera's size " .. what .. " (" .. before .. " to " .. after .. ")")
end
Shot("study")
