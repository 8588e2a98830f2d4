-- The trunk and the paws, which all the cast share. A trunk is drawn from the middle of its waist.
local c = require "kit.palette"
local d = require "kit.draw"

local body = {}

--- The share of a bust's width that is not arms.
body.trunkShare = 0.74

local function dressed(view, spec, shape, radius, seams)
    return {
        view.solid(shape, spec.color, {bevel = 9, inside = {spec.clothes(view, radius), seams}}),
        spec.trimmings and spec.trimmings(view, radius),
    }
end

--- From the waist up, with the arms at its sides.
function body.bust(view, spec)
    local w, h = spec.width / 2, spec.height
    local shape = ("M%f 12C%f %f %f %f %f %fQ0 %f %f %fC%f %f %f %f %f 12Z"):format(
        -w, -w * 1.02, -h * 0.4, -w * 0.92, -h * 0.76, -w * 0.66, -h * 0.885, -h * 1.115, w * 0.66, -h * 0.885, w * 0.92, -h * 0.76, w * 1.02, -h * 0.4, w)
    local seams = d.mirrored(d.stroke(d.curve {w * 0.71, -h * 0.58, w * 0.735, -h * 0.3, w * 0.72, 12}, c.outline(spec.color), 5, 0.75))
    return dressed(view, spec, shape, w * body.trunkShare, seams)
end

--- Down to the hem, without arms. `load` is what the character carries on its back.
function body.trunk(view, spec)
    local w, h = spec.width / 2 * body.trunkShare * (1 - 0.12 * view.sin ^ 2), spec.height
    local shape = d.blob {0, -h, w * 0.7, -h * 0.86, w * 0.98, -h * 0.4, w, h * 0.1, w * 0.6, h * 0.22, 0, h * 0.26, -w * 0.6, h * 0.22, -w, h * 0.1, -w * 0.98, -h * 0.4, -w * 0.7, -h * 0.86}
    local load = spec.load and spec.load(view)
    return {not view.isBack and load, dressed(view, spec, shape, w * 0.85), view.isBack and load}
end

--- A closed paw, about 72 across.
function body.paw(color, size)
    local fingers = d.stroke("M-30-12H4M-32 4H4M-28 19H4", c.outline(color), 3.5)
    return d.group {scale = size, d.solid(d.box(0, 0, 72, 70, 28), color, {inside = fingers}), d.solid(d.ellipse(14, -28, 22, 13), color, {line = 3})}
end

return strict(body, "part of a body")
