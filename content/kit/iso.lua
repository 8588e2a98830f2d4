-- Drawing in the projection of a location. Positions are in tiles from the nearest bottom corner of a thing's box:
-- x runs up and to the right, y up and to the left, z straight up.
--
--   iso.sprite("Chest", {1, 2, 1}, {iso.block({0, 0, 0}, {1, 2, 1}, c.wood), iso.left({0, 2, 0}, d.rivet(64, -32))})
local c = require "kit.palette"
local d = require "kit.draw"

local iso = {}

--- The pixels that a tile measures along a face, and in height.
iso.unit = 64

--- The pixel at which a point is drawn.
function iso.point(x, y, z) return (x - y) * iso.unit, -((x + y) / 2 + (z or 0)) * iso.unit end

--- The shape through points {x, y, z}.
function iso.polygon(points)
    local corners = {}
    for _, point in ipairs(points) do
        corners[#corners + 1] = ("%.2f %.2f"):format(iso.point(table.unpack(point)))
    end
    return "M" .. table.concat(corners, "L") .. "Z"
end

local function onPlane(matrix)
    return function(at, drawing)
        local opening = ('<g transform="matrix(%s %.2f %.2f)">'):format(matrix, iso.point(table.unpack(at)))
        return {opening, drawing, "</g>"}
    end
end

--- left(at, drawing) lays a flat drawing, with its origin at that point, on an upright face that looks down and to the
--- left; right, on one that looks down and to the right; top, on a level one, with its x along x and its up along y.
iso.left = onPlane("1 0.5 0 1")
iso.right = onPlane("1 -0.5 0 1")
iso.top = onPlane("1 -0.5 1 0.5")

--- A box with three lit faces.
function iso.block(at, size, color)
    local x, y, z = at[1], at[2], at[3] or 0
    local X, Y, Z = x + size[1], y + size[2], z + size[3]
    local function face(tone, points) return d.solid(iso.polygon(points), tone, {line = 0, bevel = 2}) end
    return {
        d.stroke(iso.polygon {{x, y, z}, {X, y, z}, {X, y, Z}, {X, Y, Z}, {x, Y, Z}, {x, Y, z}}, c.outline(color), 5),
        face(color, {{x, y, z}, {x, Y, z}, {x, Y, Z}, {x, y, Z}}),
        face(c.dark(color, 0.28), {{x, y, z}, {X, y, z}, {X, y, Z}, {x, y, Z}}),
        face(c.light(color, 0.18), {{x, y, Z}, {X, y, Z}, {X, Y, Z}, {x, Y, Z}}),
    }
end

--- The soft shadow of a box of that size, on the floor.
function iso.shadow(size)
    local X, Y = size[1] + 0.1, size[2] + 0.1
    return d.blur(7, d.fill(iso.polygon {{-0.15, -0.2}, {X, -0.2}, {X, Y}, {-0.15, Y}}, c.midnight, 0.45))
end

--- Declares the sprite of a thing whose box has that size, with room round it, and returns its name.
function iso.sprite(name, size, drawing)
    local margin = 2 * iso.unit
    local left, _ = iso.point(0, size[2])
    local right, _ = iso.point(size[1], 0)
    local _, top = iso.point(table.unpack(size))
    local width, height = math.ceil(right - left + 2 * margin), math.ceil(2 * margin - top)
    sprite(name, {width, height, pivot = {(margin - left) / width, margin / height}}, drawing)
    return name
end

--- Declares a floor tile from a flat drawing over the square (0, 0) to (64, 64), which it should overlap.
function iso.tile(name, drawing)
    sprite(name, {2 * iso.unit, iso.unit, trim = false}, iso.top({-0.5, 0.5}, drawing))
    return name
end

--- Declares a piece of wall, `width` by `height` tiles, from a flat drawing that rises from (0, 0) and should overlap
--- it. Gives the names of its two slants.
function iso.wall(name, width, height, drawing)
    local rise = width * iso.unit / 2
    local function size() return {width * iso.unit, height * iso.unit + rise, pivot = {0, 0}, trim = false} end
    sprite(name .. "X", size(), iso.right({0, 0}, drawing))
    sprite(name .. "Y", size(), iso.left({0, 0, rise / iso.unit}, drawing))
    return {x = name .. "X", y = name .. "Y", height = height}
end

return strict(iso, "iso drawing function")
