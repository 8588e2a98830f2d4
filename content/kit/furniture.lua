-- What rooms and streets are furnished from, over kit.iso: things that several locations share, and the shapes that
-- their own things are built of.
local c = require "kit.palette"
local d = require "kit.draw"
local iso = require "kit.iso"
local location = require "kit.location"
local m = require "kit.motion"

local furniture = {}
local block = iso.block

--- The sprite of a thing with its shadow.
function furniture.standing(name, size, drawing) return iso.sprite(name, size, {iso.shadow(size), drawing}) end

--- A drawing that faces the viewer, with its origin at a point of the thing's box.
function furniture.at(x, y, z, drawing)
    local right, down = iso.point(x, y, z)
    return d.at(right, down, drawing)
end
local at = furniture.at

--- An upright drum, in pixels, standing on the origin.
function furniture.drum(radius, height, color, top)
    local side = ("M%g %gV0A%g %g 0 0 0 %g 0V%gZ"):format(-radius, -height, radius, radius / 2, radius, -height)
    return {d.solid(side, color, {line = 2}), d.solid(d.ellipse(0, -height, radius, radius / 2), top or c.light(color, 0.2), {line = 2, bevel = 2})}
end

function furniture.boards(name, color)
    return iso.tile(name, {
        d.fill(d.rect(-8, -8, 80, 80), color),
        d.stroke("M-8 0H72M-8 21H72M-8 43H72M-8 64H72M20 0V21M46 21V43M8 43V64", c.dark(color, 0.4), 1.5, 0.7),
        d.stroke("M-8 2H72M-8 23H72M-8 45H72M26 11H52M2 33H30M30 54H60", c.light(color, 0.3), 1, 0.35),
    })
end

function furniture.table(size, color)
    local legs = map({{1, 1}, {0, 1}, {1, 0}, {0, 0}}, function(corner)
        return block({0.05 + corner[1] * (size[1] - 0.25), 0.05 + corner[2] * (size[2] - 0.25)}, {0.15, 0.15, 0.85}, c.dark(color, 0.2))
    end)
    return {legs, block({0.05, 0.05, 0.68}, {size[1] - 0.1, size[2] - 0.1, 0.17}, c.dark(color, 0.1)), block({0, 0, 0.85}, {size[1], size[2], 0.15}, color)}
end

--- Dark at the edges of the floor, with pools of lamplight {x, y, radius} in tiles. It lies flat under everything.
function furniture.lighting(size, pools)
    local width, depth = size[1] * iso.unit, size[2] * iso.unit
    local floor = d.rect(0, -depth, width, depth)
    local lights = map(pools, function(pool) return d.glow(pool[1] * iso.unit, -pool[2] * iso.unit, pool[3] * iso.unit, c.amber, 0.4) end)
    local box = {size[1], size[2], 0}
    return location.thing {"Lighting", at = {0, 0}, size = box, look = iso.sprite("Lighting", box, {
        iso.top({0, 0}, d.clip(floor, {d.blur(34, d.stroke(floor, c.midnight, 90, 0.55)), lights})),
        d.solid(iso.polygon {{0, 0, 0}, {0, size[2], 0}, {0, size[2], -0.35}, {0, 0, -0.35}}, c.dark(c.walnut, 0.3), {line = 2, bevel = 2}),
        d.solid(iso.polygon {{0, 0, 0}, {size[1], 0, 0}, {size[1], 0, -0.35}, {0, 0, -0.35}}, c.dark(c.walnut, 0.5), {line = 2, bevel = 2}),
    })}
end

--- A look whose lamp, at that pixel of the sprite (y up), glimmers.
function furniture.glowing(name, x, y)
    return {
        {"body", sprite = name}, {"glow", sprite = "Kit/Glow", x = x, y = y, color = c.orange, additive = true},
        animations = {Idle = {glow = m.glimmer {time = 1.6}}},
    }
end

--- A flat drawing, with its origin at its lower left, hung on the far left ("left") or the far right wall.
function furniture.hung(name, wall, place, extent, drawing, options)
    local isLeft = wall == "left"
    local size = isLeft and {extent[1], 0.1, extent[2]} or {0.1, extent[1], extent[2]}
    local function look(spriteName, picture)
        picture = d.shadow(picture, 4)
        return iso.sprite(spriteName, size, isLeft and iso.right({0, 0}, picture) or iso.left({0, extent[1]}, picture))
    end
    local spec = merge({name, at = place, size = size, blocks = false}, options or {})
    if spec.states then
        spec.states = map(spec.states, function(state) return {state[1], look(name .. state[1], state[2])} end)
    else
        spec.look = look(name, drawing)
    end
    return location.thing(spec)
end

--- A customizable object. `draw(style)` gives its shabby default look for 0 and its variants for 1 to 3, which also
--- become the icons of the window in which the player chooses.
---
--- Its "Extent" is an undrawn, unmoving rig of the first variant, which measures the object while a variant pops in
--- or out.
function furniture.customizable(locationUid, spec, draw)
    local name, size = spec[1], spec.size
    local right, down = iso.point(size[1] / 2, size[2] / 2, size[3] / 2)
    local scale = 190 / (iso.unit * math.max(size[1] + size[2], size[3] + (size[1] + size[2]) / 2))
    local variants = times(3, function(style)
        sprite(("/Icons/Customize/%s/%s_%d"):format(locationUid, name, style), {240, 240},
            d.shadow(d.group {scale = scale, d.at(-right, -down, draw(style))}))
        return furniture.standing(name .. style, size, draw(style))
    end)
    local thing = merge(spec, {look = furniture.standing(name, size, draw(0)), variants = variants})
    local extent = skeleton(name .. "Extent", {{"look", {{"picture", sprite = variants[1]}}}})
    table.insert(thing, node {"Extent", with.SkeletonAnimation {skeletonData = extent, enabled = false}})
    return location.thing(thing)
end

function furniture.clockFace(x, y, radius, rim, hour)
    return d.at(x, y, {
        d.solid(d.circle(0, 0, radius), rim or c.brass, {line = 2, bevel = 2}), d.fill(d.circle(0, 0, radius * 0.78), d.linear({c.cream, c.parchment}, 70)),
        d.rosette(12, d.stroke(("M0 %gV%g"):format(-radius * 0.7, -radius * 0.6), c.sepia, radius / 14)),
        d.group {rotate = (hour or 9) * 30, d.stroke(("M0 0V%g"):format(-radius * 0.4), c.ink, radius / 8)},
        d.stroke(("M0 0V%g"):format(-radius * 0.6), c.ink, radius / 11),
    })
end

function furniture.cog(x, y, radius, color)
    return d.at(x, y, {
        d.rosette(8, d.solid(d.box(0, -radius, radius * 0.45, radius * 0.5, 1), color, {line = 1, bevel = 1})),
        d.solid(d.circle(0, 0, radius * 0.88), color, {line = 1, bevel = 1}), d.fill(d.circle(0, 0, radius * 0.3), c.outline(color)),
    })
end

--- The clockwork bird, 60 pixels tall, perched on the origin.
function furniture.nightingale()
    return {
        d.rod("M-3 0V-10M5 0V-10", c.brass, 2, 1), d.solid("M-14-20L-42-34L-38-22L-44-14L-12-12Z", c.teal, {line = 1.5, bevel = 1}),
        d.solid("M-18-20C-14-38 2-36 6-42C8-58 30-56 28-42C30-14 0-2-18-20Z", c.gold, {line = 2}),
        d.solid("M-14-24C-4-38 12-32 10-22C4-12-8-14-14-24Z", c.teal, {line = 1.5, bevel = 1}), d.solid("M27-48L40-46L28-41Z", c.orange, {line = 1, bevel = 1}),
        d.fill(d.circle(20, -46, 2.4), c.ink), furniture.cog(0, -25, 5, c.brass), d.sparkle(36, -62, 8),
    }
end

--- A potted fern, standing on the origin.
function furniture.fern(pot)
    local fronds = times(7, function(index)
        return d.group {y = -34, rotate = index * 24 - 96, d.solid("M0 0C-14-26-9-54 0-72C9-54 14-26 0 0Z", c.dark(c.green, 0.15 + index % 2 * 0.2), {line = 1.5, bevel = 2})}
    end)
    return {furniture.drum(20, 34, pot, c.dark(c.walnut)), fronds}
end

--- A gas bracket for `hung`, one tile square.
function furniture.sconce()
    return {
        d.glow(32, -44, 62, c.amber, 0.7), d.rod("M32-2V-24", c.brass, 4, 1.5), d.rivet(32, -4, 6),
        d.solid("M24-24C12-44 24-52 22-60H42C40-52 52-44 40-24Z", c.lamplight, {line = 1.5, inside = d.glow(32, -38, 14, c.white)}),
    }
end

--- A picture for `hung`: `scene` is clipped to a frame of that many pixels.
function furniture.picture(width, height, scene)
    local canvas = d.rect(7, 7 - height, width - 14, height - 14)
    return {d.brassPlate(d.rect(0, -height, width, height, 3), {line = 2}), d.clip(canvas, scene), d.stroke(canvas, c.ink, 1.5, 0.6)}
end

function furniture.crate(size, color, label)
    local height = size[3] * iso.unit
    local function slats(length)
        local width = length * iso.unit
        return d.stroke(("M5-5H%gV%gH5ZL%g %g"):format(width - 5, 5 - height, width - 5, 5 - height), c.dark(color, 0.35), 5, 0.8)
    end
    return {block({0, 0}, size, color), iso.left({0, size[2]}, slats(size[2])), iso.right({0, 0}, {slats(size[1]), label or false})}
end

--- Any drawing that stands on the origin, as a thing that only fills a corner.
function furniture.prop(name, place, size, drawing)
    return location.thing {name, at = place, size = size, look = furniture.standing(name, size, at(size[1] / 2, size[2] / 2, 0, drawing))}
end

return strict(furniture, "piece of furniture")
