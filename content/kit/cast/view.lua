-- A character is drawn once, from the front, and a view turns the pieces of that drawing round its upright axis.
-- `turn` is in degrees: 0 faces the player, 90 the right edge, 180 away. z points out of the character's front.
local d = require "kit.draw"

local EDGE_ON = 0.12

--- `line` is the width of the outlines, which a drawing that will be shown small needs thicker.
return function(turn, line)
    local sin, cos = math.sin(math.rad(turn)), math.cos(math.rad(turn))
    local view = {turn = turn, line = line or 5, sin = sin, cos = cos, isBack = turn > 90}

    local function moved(from, to, squeeze, drawing) return d.group {x = to, scale = {squeeze, 1}, d.at(-from, 0, drawing)} end

    --- A detail round `x` on the surface of a body of that radius; nothing once it has gone round the side.
    function view.front(x, radius, drawing)
        local own = math.asin(x / radius)
        local angle = own + math.rad(turn)
        return math.cos(angle) > EDGE_ON and moved(x, radius * math.sin(angle), math.min(1.1, math.cos(angle) / math.cos(own)), drawing)
    end

    --- The same for a detail on the right and its reflection.
    function view.pair(x, radius, drawing)
        return {view.front(x, radius, drawing), view.front(-x, radius, d.group {scale = {-1, 1}, drawing})}
    end

    --- A detail in the middle of the back.
    function view.back(radius, drawing) return view.isBack and moved(0, -radius * sin, -cos, drawing) end

    --- Something that stands out at x, z and is never narrower than the share `thickness` of its width.
    function view.at(x, z, thickness, drawing)
        return moved(x, x * cos + z * sin, math.max(math.abs(cos), thickness) * (view.isBack and -1 or 1), drawing)
    end

    --- d.solid with the view's outline.
    function view.solid(shape, color, options) return d.solid(shape, color, merge({line = view.line, bevel = 7}, options)) end

    return view
end
