-- Whether the controls on the screen stand clear of each other, as a player needs them to tell which is which.

-- A control that draws over less of its rectangle than this shows nothing of itself, as an area that catches taps over
-- a picture does.
local DRAWN_SHARE = 0.05
-- Rectangles may touch, to the rounding of a pixel.
local SLACK = 1

local function describe(control)
    return string.format("%s (%.0f to %.0f, %.0f to %.0f)", control.path:match("[^/]*/[^/]*$") or control.path,
        control.left, control.right, control.bottom, control.top)
end

--- The pairs of controls that show on the screen, within reach or not, and whose rectangles share pixels, each told as
--- "A and B"; a control that lies within another one, as a part of it, shares them with it by right.
function OverlappingControls()
    local shown = {}
    for _, control in ipairs(ShownControls()) do
        if control.drawn >= DRAWN_SHARE then table.insert(shown, control) end
    end
    local overlaps = {}
    for i = 1, #shown do
        for j = i + 1, #shown do
            local a, b = shown[i], shown[j]
            local within = a.path:sub(1, #b.path + 1) == b.path .. "/" or b.path:sub(1, #a.path + 1) == a.path .. "/"
            local inset = {left = a.left + SLACK, right = a.right - SLACK, bottom = a.bottom + SLACK, top = a.top - SLACK}
            if not within and Overlap(inset, b) then
                table.insert(overlaps, describe(a) .. " and " .. describe(b))
            end
        end
    end
    return overlaps
end

-- A figure may graze a control's rectangle by less than this share of its pixels, as its soft edge does.
local COVERED_SHARE = 0.01

--- The controls that show on the screen, within reach or not, over which the shown objects at the paths draw, each told
--- as "A under B": a figure that stands beside the controls leaves them all clear.
function ControlsUnder(paths)
    local shown, rects = {}, {}
    for _, control in ipairs(ShownControls()) do
        if control.drawn >= DRAWN_SHARE then
            table.insert(shown, control)
            table.insert(rects, control)
        end
    end
    local under = {}
    if #shown == 0 then return under end
    for i, share in ipairs(CoveredShares(paths, rects)) do
        if share >= COVERED_SHARE then
            table.insert(under, string.format("%s under %s", describe(shown[i]), table.concat(paths, ", ")))
        end
    end
    return under
end
