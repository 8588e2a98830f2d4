-- What moves on the preloaders.
local c = require "kit.palette"
local d = require "kit.draw"
local m = require "kit.motion"
local pieces = require "kit.pieces"
local ui = require "kit.ui"

local COMBOS = {LineCombo = pieces.rocket, BombCombo = pieces.bomb, RainbowCombo = pieces.prism, DynamiteCombo = pieces.dynamite}
local CRYSTALS = {"Green", "Red", "Yellow", "Violet", "Blue", "Azure"}

sprite("Medallion", {520, 520}, d.shadow(d.brassFrame(0, 0, 460, 460, 230, 26, function(opening)
    return {d.fill(opening, d.radial {"#4fc4b4", c.teal, "#123f52"}), d.inset(opening, 22)}
end), 8))
sprite("Arrow", {128, 128}, d.shadow(d.solid(d.polygon({-44, -16, 2, -16, 2, -44, 50, 0, 2, 44, 2, 16, -44, 16}, 6), c.cream)))

local showcase = {{"medallion", sprite = "Medallion", {"ring"}, {"combo", attachments = {}}}, animations = {}}
local ring, combo = showcase[1][2], showcase[1][3]
for index, name in ipairs(CRYSTALS) do
    sprite(name, {128, 128}, d.shadow(pieces.crystal(name)))
    local x, y = d.polar(300, index * 60)
    table.insert(ring, {name, sprite = name, x = x, y = y, scale = 0.8})
end
for name, draw in pairs(COMBOS) do
    sprite(name, {400, 400}, d.shadow(d.group {scale = 2.8, draw()}, 8))
    combo.attachments[name] = name
    local shown = {attachment = name}
    showcase.animations[name .. "Appear"] = {medallion = m.pop {time = 0.45}, combo = {shown, m.pop {at = 0.15, time = 0.4}}}
    showcase.animations[name .. "Idle"] = {combo = {shown, m.bob {height = 10}, m.sway()}, ring = m.sway {degrees = 6}}
    showcase.animations[name .. "Disappear"] = {medallion = m.vanish {time = 0.35}, combo = shown, duration = 0.5}
end
skeleton("Showcase", showcase)

local function light(time, turn) return {rays = {m.fadeIn {time = time}, turn and m.spin {time = time, degrees = -45}}, glow = m.pop {time = time}} end
local out = {rays = m.fadeOut(), glow = m.fadeOut(), duration = 0.5}
skeleton("Light", {
    {"glow", sprite = "Kit/Glow", color = c.amber, scale = 4.6}, {"rays", sprite = "Kit/Rays", color = c.amber, scale = 2.3},
    animations = {
        Appear = light(0.7, true), AppearRestart = light(1, true), Appear_IdleLess = light(0.5), AppearRestart_IdleLess = light(0.5),
        Disappear = out, DisappearRestart = out,
    },
})

sprite("Onward", {340, 160}, d.shadow {
    d.solid(d.box(0, 0, 300, 116, 58), c.green, {line = 5, bevel = 8}), d.gleam(0, -32, 112, 13, 0, 0.45),
    d.solid(d.polygon({-26, -38, 42, 0, -26, 38}, 10), c.cream, {outline = "#1a5228"}),
})
skeleton("LaunchButton", {
    {"glow", sprite = "Kit/Glow", color = c.amber, scaleX = 2, scaleY = 1.1}, {"button", sprite = "Onward"},
    animations = {Appear = {root = m.pop()}, Idle = {glow = m.glimmer(), button = m.breathe {amount = 0.04}}, Disappear = {root = m.vanish()}},
})

machine("GameTitle", {triggers = {Appear = {["."] = m.fadeIn {time = 0.4}, Logo = m.pop {at = 0.3, time = 0.6}}, Disappear = {["."] = m.fadeOut {time = 0.5}}}})

template("Balloon", ui.image {
    sprite = "Kit/Bubble", sliced = true, anchor = "TopLeft", pivot = "TopLeft",
    with.ComicsBalloonTextRenderer {textDisplay = "Label"}, ui.label {fontSize = 34, fill = {32, 26, 32, 22}},
})
