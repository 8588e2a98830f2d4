-- What the templates of the board's effects are made of.
local c = require "kit.palette"
local d = require "kit.draw"
local view = require "kit.view"

local fx = {CELL = 112, LAYER = "Gameplay - Animations"}

function fx.pooled(fields)
    return {
        with.PrefabComponent {},
        with.SortingGroup {sortingLayer = fx.LAYER},
        with.PoolableBehaviour(merge({hasSortingLayer = true, sortingLayer = fx.LAYER}, fields)),
    }
end

--- A pooled template that plays the rig's animations on the board's clock.
function fx.effect(name, rig, ...)
    template(name, view.gameplay {data = skeleton(name, rig), fx.pooled {alphaSkeletonRenderer = "."}, ...})
end

--- A light that is out until an animation lights it.
function fx.light(name, picture, options)
    return merge({name, sprite = picture, color = c.lamplight, additive = true, alpha = 0}, options)
end

--- A rig whose parts may come in lists.
function fx.rig(spec)
    local rig = {animations = spec.animations}
    for _, entry in ipairs(spec) do
        for _, part in ipairs(type(entry[1]) == "string" and {entry} or entry) do
            rig[#rig + 1] = part
        end
    end
    return rig
end

--- `count` hidden parts of one look, and `fly`, which gives the motions that throw them outwards. Its options: reach,
--- time, at, size, grow (the last size as a share of the first), fall (pixels), spin (degrees), and aim, which turns
--- each part along its way.
function fx.swarm(name, count, look)
    local swarm = {parts = times(count, function(i) return merge({name .. i, alpha = 0}, look) end)}

    function swarm.fly(options)
        local start, motions = options.at or 0, {}
        for i = 1, count do
            local angle = 360 * (i + math.random() * 0.7) / count
            local x, y = d.polar(options.reach * (0.65 + 0.35 * math.random()), angle)
            local time = options.time * (0.75 + 0.25 * math.random())
            local finish, size = start + time, options.size * (0.75 + 0.5 * math.random())
            local rise = options.fall and {{start, y * 0.2}, {start + time * 0.55, y * 0.85, "OutQuad"}, {finish, y * 0.85 - options.fall, "InQuad"}}
            motions[name .. i] = {
                x = {{start, x * 0.2}, {finish, x, "OutCubic"}},
                y = rise or {{start, y * 0.2}, {finish, y, "OutCubic"}},
                rotation = options.aim and angle or {{start, angle}, {finish, angle + (options.spin or 70) * (i % 2 * 2 - 1)}},
                scale = {{start, size}, {finish, size * (options.grow or 0.3), "OutSine"}},
                alpha = {{start, 0}, {start + 0.02, 1}, {start + time * 0.45, 1}, {finish, 0}},
            }
        end
        return motions
    end

    return swarm
end

--- The motions of several parts or swarms as one animation.
function fx.together(list)
    local animation = {}
    for key, value in pairs(list) do
        animation = merge(animation, type(key) == "string" and {[key] = value} or value)
    end
    return animation
end

return strict(fx, "part of an effect")
