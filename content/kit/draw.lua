-- Painting in the game's style: every object has a dark tinted outline, a gradient, a highlight from the upper left
-- and a soft shadow. The shapes of kit.shape can be called from here too.
local c = require "kit.palette"
local shapes = require "kit.shape"
local svg = require "kit.svg"

local draw = merge(shapes)
local element = svg.element

-- Paints -----------------------------------------------------------------------------------------------------------

--- Colours are spread evenly unless given as {offset, colour}.
local function stops(colors)
    return map(colors, function(stop, i)
        local offset, color = (i - 1) / (#colors - 1), stop
        if type(stop) == "table" then
            offset, color = stop[1], stop[2]
        end
        return element("stop", {offset = offset, stop_color = color})
    end)
end

--- Across the painted shape, from top to bottom unless `angle` says otherwise (0 runs to the right).
function draw.linear(colors, angle)
    local dx, dy = shapes.polar(0.5, angle or 90)
    return svg.define("linearGradient", {x1 = 0.5 - dx, y1 = 0.5 - dy, x2 = 0.5 + dx, y2 = 0.5 + dy}, stops(colors))
end

--- Outwards from (x, y); all three numbers are shares of the painted shape's box.
function draw.radial(colors, x, y, radius)
    return svg.define("radialGradient", {cx = x or 0.5, cy = y or 0.5, r = radius or 0.5}, stops(colors))
end

--- The same, spread over the box {left, top, width, height} rather than the painted shape, so that shapes painted
--- beyond that box go on with it.
function draw.radialOver(box, colors, x, y, radius)
    return svg.define("radialGradient", {
        gradientUnits = "userSpaceOnUse", gradientTransform = svg.format("translate(%s %s)scale(%s %s)", table.unpack(box)),
        cx = x or 0.5, cy = y or 0.5, r = radius or 0.5,
    }, stops(colors))
end

--- A colour as the lamp shows it: lighter above, darker below.
function draw.lit(color) return draw.linear({c.light(color, 0.3), color, c.dark(color, 0.24)}, 75) end

draw.brass = draw.linear {"#ffe9a8", "#e3b04c", "#c28a2e", "#8f5e1c"}
draw.paper = draw.linear {c.cream, c.parchment}

function draw.fill(shape, paint, opacity) return element("path", {d = shape, fill = paint, fill_rule = "evenodd", fill_opacity = opacity}) end

function draw.stroke(shape, paint, width, opacity)
    return element("path", {
        d = shape, fill = "none", stroke = paint, stroke_width = width or 4, stroke_opacity = opacity,
        stroke_linejoin = "round", stroke_linecap = "round",
    })
end

-- Placing ----------------------------------------------------------------------------------------------------------

--- group {x =, y =, rotate =, scale = number or {x, y}, opacity =, blend = "screen", drawing...}
function draw.group(spec)
    local scale = type(spec.scale) == "table" and spec.scale or {spec.scale or 1, spec.scale or 1}
    return element("g", {
        transform = svg.format("translate(%s %s)rotate(%s)scale(%s %s)", spec.x or 0, spec.y or 0, spec.rotate or 0, scale[1], scale[2]),
        opacity = spec.opacity,
        style = spec.blend and "mix-blend-mode:" .. spec.blend,
    }, spec)
end

function draw.at(x, y, drawing) return draw.group {x = x, y = y, drawing} end

--- The drawing and its reflection in x = 0.
function draw.mirrored(drawing) return {drawing, draw.group {scale = {-1, 1}, drawing}} end

--- `count` copies turned evenly round the origin.
function draw.rosette(count, drawing)
    return times(count, function(i) return draw.group {rotate = 360 * (i - 1) / count, drawing} end)
end

function draw.clip(shape, drawing)
    return element("g", {clip_path = svg.define("clipPath", {}, element("path", {d = shape, clip_rule = "evenodd"}))}, drawing)
end

-- Light and shade --------------------------------------------------------------------------------------------------

--- An effect reaches as far beyond the drawing as that is wide and high, so a lone straight line takes none.
local function filtered(drawing, steps)
    local region = {x = "-100%", y = "-100%", width = "300%", height = "300%", color_interpolation_filters = "sRGB"}
    return element("g", {filter = svg.define("filter", region, steps)}, drawing)
end

local function tinted(color, opacity)
    return '<feOffset result="shape"/>' .. element("feFlood", {flood_color = color, flood_opacity = opacity})
        .. '<feComposite in2="shape" operator="in"/>'
end

local EVERYWHERE = "M-9000-9000H9000V9000H-9000Z"
local UNDER_SOURCE = '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'

function draw.blur(radius, drawing) return filtered(drawing, element("feGaussianBlur", {stdDeviation = radius})) end

--- The drawing over its soft shadow, which reaches about 3 * size beyond it.
function draw.shadow(drawing, size, opacity)
    size = size or 4
    return filtered(drawing, {
        element("feGaussianBlur", {["in"] = "SourceAlpha", stdDeviation = size * 0.8}),
        element("feOffset", {dy = size}),
        tinted(c.midnight, opacity or 0.5),
        UNDER_SOURCE,
    })
end

--- The drawing inside a halo.
function draw.halo(drawing, color, size)
    return filtered(drawing, {element("feGaussianBlur", {["in"] = "SourceAlpha", stdDeviation = size or 8}), tinted(color, 1), UNDER_SOURCE})
end

--- A pool of light.
function draw.glow(x, y, radius, color, opacity)
    color = color or c.amber
    local paint = draw.radial {c.alpha(c.light(color, 0.5), 0.95), {0.35, c.alpha(color, 0.4)}, {0.7, c.alpha(color, 0.1)}, c.alpha(color, 0)}
    return draw.fill(shapes.circle(x, y, radius), paint, opacity)
end

--- The part of the shape that a copy moved by (dx, dy) leaves uncovered: a rim of light or shade.
function draw.crescent(shape, dx, dy, color, opacity)
    -- Without the outer clip, or as a mask, each would cost as much as the whole picture.
    local outside = element("path", {d = shape .. EVERYWHERE, clip_rule = "evenodd", transform = svg.format("translate(%s %s)", dx, dy)})
    return draw.clip(shape, element("g", {clip_path = svg.define("clipPath", {}, outside)}, draw.fill(shape, color, opacity)))
end

--- The shade that the rim of a hollow throws into it.
function draw.inset(shape, depth, color, opacity)
    return draw.clip(shape, draw.blur(depth / 2, draw.at(0, depth / 2, draw.stroke(shape, color or c.midnight, depth * 1.5, opacity or 0.5))))
end

--- A soft spot of reflected light.
function draw.gleam(x, y, rx, ry, rotate, opacity)
    local paint = draw.linear {c.alpha(c.white, 0.95), c.alpha(c.white, 0.25)}
    return draw.group {x = x, y = y, rotate = rotate or -35, draw.fill(shapes.ellipse(0, 0, rx, ry), paint, opacity or 0.8)}
end

function draw.sparkle(x, y, radius, color)
    return draw.group {x = x, y = y, scale = radius / 12, draw.fill("M0-12Q1.4-1.4 12 0Q1.4 1.4 0 12Q-1.4 1.4-12 0Q-1.4-1.4 0-12Z", color or c.white)}
end

-- Things -----------------------------------------------------------------------------------------------------------

--- A shape as an object of the game. Options: `line` (outline width, 4; 0 for none), `outline` (its colour), `bevel`
--- (width of the lit and shaded rims, 4), `paint` (in place of the gradient) and `inside` (details, clipped to it).
function draw.solid(shape, color, options)
    options = options or {}
    local line, bevel = options.line or 4, options.bevel or 4
    return {
        line > 0 and draw.stroke(shape, options.outline or c.outline(color), 2 * line),
        draw.fill(shape, options.paint or draw.lit(color)),
        options.inside and draw.clip(shape, options.inside),
        bevel > 0 and draw.crescent(shape, -bevel * 0.7, -bevel * 1.2, c.dark(color, 0.6), 0.35),
        bevel > 0 and draw.crescent(shape, bevel * 0.55, bevel * 0.8, c.light(color, 0.85), 0.6),
    }
end

--- An outlined, lit line: a handle, a chain, a whisker, a pipe.
function draw.rod(shape, color, width, line)
    return {
        draw.stroke(shape, c.outline(color), width + 2 * (line or 4)),
        draw.stroke(shape, c.dark(color, 0.18), width),
        draw.at(-width * 0.06, -width * 0.1, draw.stroke(shape, color, width * 0.72)),
        draw.at(-width * 0.14, -width * 0.22, draw.stroke(shape, c.light(color, 0.65), width * 0.24, 0.85)),
    }
end

function draw.ball(x, y, radius, color, line)
    local paint = draw.radial({c.light(color, 0.55), {0.45, color}, c.dark(color, 0.45)}, 0.35, 0.3, 0.8)
    return {
        draw.solid(shapes.circle(x, y, radius), color, {paint = paint, line = line, bevel = 0}),
        draw.gleam(x - radius * 0.36, y - radius * 0.44, radius * 0.3, radius * 0.18),
    }
end

function draw.rivet(x, y, radius) return draw.ball(x, y, radius or 5, c.brass, 1.5) end

--- A cut stone with the given corners, which go clockwise round the origin. `tableSize` is its flat top's share.
function draw.gem(points, color, tableSize)
    local k = tableSize or 0.56
    local facets, top = {}, map(points, function(value, i) return value * k - (i % 2 == 0 and 2 or 0) end)
    for i = 1, #points, 2 do
        local j = (i + 1) % #points + 1
        local nx, ny = points[j + 1] - points[i + 1], points[i] - points[j]
        local facing = (-0.55 * nx - 0.83 * ny) / math.sqrt(nx * nx + ny * ny)
        local tone = facing > 0 and c.mix(color, c.white, 0.6 * facing) or c.dark(color, -0.42 * facing)
        local facet = shapes.polygon {points[i], points[i + 1], points[j], points[j + 1], top[j], top[j + 1], top[i], top[i + 1]}
        facets[#facets + 1] = {draw.fill(facet, tone), draw.stroke(facet, tone, 0.8)}
    end
    return {
        draw.stroke(shapes.polygon(points), c.outline(color), 7),
        facets,
        draw.fill(shapes.polygon(top), draw.linear({c.mix(color, c.white, 0.5), color}, 60)),
        draw.stroke(shapes.polygon(top), c.white, 1.3, 0.45),
    }
end

--- Faint mottling for paper, plaster and cloth; with `stretch` it runs sideways like the grain of wood.
function draw.grain(shape, color, opacity, stretch)
    local noise = svg.define("filter", {x = 0, y = 0, width = 1, height = 1, color_interpolation_filters = "sRGB"}, {
        element("feTurbulence", {type = "fractalNoise", numOctaves = 3, baseFrequency = stretch and "0.008 0.2" or "0.018"}),
        '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2.4 0 0 0 -0.9"/><feComposite in="SourceGraphic" operator="in"/>',
    })
    return element("path", {d = shape, fill = color, opacity = opacity or 0.15, filter = noise})
end

--- Old paper, browned towards its edge.
function draw.parchment(shape, edge)
    return {draw.fill(shape, draw.paper), draw.inset(shape, edge or 16, "#b5803a", 0.42)}
end

function draw.wood(shape, color, options)
    color = color or c.wood
    return draw.solid(shape, color, merge({inside = draw.grain(shape, c.dark(color, 0.6), 0.4, true)}, options))
end

local BRASS_OUTLINE = "#3a2410"

function draw.brassPlate(shape, options)
    return draw.solid(shape, c.brass, merge({paint = draw.brass, outline = BRASS_OUTLINE, bevel = 3}, options))
end

--- A moulded brass frame, `thickness` wide, inside the box centred on (x, y). `filling(opening)` paints what it holds.
function draw.brassFrame(x, y, width, height, radius, thickness, filling)
    local function inner(by) return shapes.box(x, y, width - 2 * by, height - 2 * by, math.max(radius - by, 2)) end
    local opening = inner(thickness)
    return {
        filling and filling(opening),
        draw.brassPlate(inner(0) .. opening, {line = 3.5, bevel = math.min(3.5, thickness / 4)}),
        thickness >= 16 and {draw.at(0, 1.5, draw.stroke(inner(thickness / 2), "#fff1bd", 1.5, 0.55)), draw.stroke(inner(thickness / 2), "#7a4d14", 1.5, 0.55)},
    }
end

--- Lettering inside a picture; whatever the player must read belongs in a label, where it can be translated.
--- Options: `size`, `color`, `outline` (a colour), `sans`, `align` ("start", "middle" or "end").
function draw.text(x, y, text, options)
    options = options or {}
    local size = options.size or 48
    return element("text", {
        x = x, y = y, font_family = options.sans and "PT Sans" or "PT Serif", font_weight = 700, font_size = size,
        text_anchor = options.align or "middle", fill = options.color or c.white, paint_order = "stroke",
        stroke = options.outline, stroke_width = options.outline and size / 6, stroke_linejoin = "round",
    }, svg.escape(text))
end

return strict(draw, "drawing function")
