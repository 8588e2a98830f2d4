-- Shapes. A shape is SVG path data with y pointing down, so "M0 0 Q20 -30 40 0 Z" is one too and `..` joins two.
-- Lists of points are flat: {x1, y1, x2, y2, ...}. Angles are degrees, clockwise from the right.
local svg = require "kit.svg"

local shape = {}
local format = svg.format

function shape.polar(radius, degrees) return radius * math.cos(math.rad(degrees)), radius * math.sin(math.rad(degrees)) end

function shape.ellipse(x, y, rx, ry)
    return format("M%s %sa%s %s 0 1 1 %s 0a%s %s 0 1 1 %s 0Z", x - rx, y, rx, ry, 2 * rx, rx, ry, -2 * rx)
end

function shape.circle(x, y, radius) return shape.ellipse(x, y, radius, radius) end

--- From its upper left corner.
function shape.rect(x, y, width, height, radius)
    local r = math.min(radius or 0, width / 2, height / 2)
    local function corner(dx, dy) return format("a%s %s 0 0 1 %s %s", r, r, dx, dy) end
    return format("M%s %sh%s", x + r, y, width - 2 * r) .. corner(r, r) .. format("v%s", height - 2 * r) .. corner(-r, r)
        .. format("h%s", 2 * r - width) .. corner(-r, -r) .. format("v%s", 2 * r - height) .. corner(r, -r) .. "Z"
end

--- From its centre.
function shape.box(x, y, width, height, radius) return shape.rect(x - width / 2, y - height / 2, width, height, radius) end

local function pointAt(points, index, closed)
    local count = #points / 2
    index = closed and (index - 1) % count + 1 or math.max(1, math.min(count, index))
    return points[2 * index - 1], points[2 * index]
end

--- An open line through the points.
function shape.line(points)
    local parts = {}
    for i = 1, #points / 2 do
        parts[i] = format(i == 1 and "M%s %s" or "L%s %s", pointAt(points, i))
    end
    return table.concat(parts)
end

--- Closed, its corners rounded over `rounding` units if given.
function shape.polygon(points, rounding)
    if not rounding then
        return shape.line(points) .. "Z"
    end
    local parts = {}
    for i = 1, #points / 2 do
        local x, y = pointAt(points, i)
        local function towards(index)
            local nx, ny = pointAt(points, index, true)
            local share = math.min(0.5, rounding / math.sqrt((nx - x) ^ 2 + (ny - y) ^ 2))
            return x + (nx - x) * share, y + (ny - y) * share
        end
        parts[i] = format(i == 1 and "M%s %s" or "L%s %s", towards(i - 1)) .. format("Q%s %s %s %s", x, y, towards(i + 1))
    end
    return table.concat(parts) .. "Z"
end

local function spline(points, closed)
    local parts = {format("M%s %s", pointAt(points, 1))}
    for i = 1, #points / 2 - (closed and 0 or 1) do
        local x0, y0 = pointAt(points, i - 1, closed)
        local x1, y1 = pointAt(points, i, closed)
        local x2, y2 = pointAt(points, i + 1, closed)
        local x3, y3 = pointAt(points, i + 2, closed)
        parts[i + 1] = format("C%s %s %s %s %s %s", x1 + (x2 - x0) / 6, y1 + (y2 - y0) / 6, x2 - (x3 - x1) / 6, y2 - (y3 - y1) / 6, x2, y2)
    end
    return table.concat(parts)
end

--- A smooth open line through the points.
function shape.curve(points) return spline(points, false) end

--- A smooth closed outline through the points.
function shape.blob(points) return spline(points, true) .. "Z" end

function shape.arc(x, y, radius, from, to)
    local x1, y1 = shape.polar(radius, from)
    local x2, y2 = shape.polar(radius, to)
    local large, clockwise = math.abs(to - from) > 180 and 1 or 0, to > from and 1 or 0
    return format("M%s %sA%s %s 0 %s %s %s %s", x + x1, y + y1, radius, radius, large, clockwise, x + x2, y + y2)
end

--- `count` points round (x, y), the first straight up, at each of the radii in turn.
function shape.around(x, y, count, radii)
    local points = {}
    for i = 0, count - 1 do
        local dx, dy = shape.polar(radii[i % #radii + 1], 360 * i / count - 90)
        points[2 * i + 1], points[2 * i + 2] = x + dx, y + dy
    end
    return points
end

function shape.star(x, y, tips, outer, inner, rounding) return shape.polygon(shape.around(x, y, 2 * tips, {outer, inner}), rounding) end

return shape
