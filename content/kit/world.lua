-- Objects in the world, where 100 pixels of art are one unit and y points up. Each takes all that node does, and
-- `sortingLayer` and `order`.
local world = {}

local function sorted(spec, fields) return merge({sortingLayer = spec.sortingLayer, sortingOrder = spec.order}, fields) end

--- sprite {"Name", sprite = "Crate", color =, additive = true, flipX = true}
function world.sprite(spec)
    local renderer = with.SpriteRenderer(sorted(spec, {
        sprite = spec.sprite, color = spec.color, flipX = spec.flipX, blend = spec.additive and "Additive" or nil,
    }))
    return node(extend({renderer}, spec, "sprite color additive flipX sortingLayer order"))
end

--- skeleton {data = what skeleton() returned, skin =, idle = the animation that loops from the start, as = a derived behaviour}
function world.skeleton(spec)
    local renderer = with[spec.as or "SkeletonAnimation"](sorted(spec, {
        skeletonData = spec.data, skin = spec.skin, animation = spec.idle, loop = spec.idle and true,
    }))
    return node(extend({renderer}, spec, "data skin idle as sortingLayer order"))
end

--- Its children take one place in the drawing order.
function world.group(spec) return node(extend({with.SortingGroup(sorted(spec))}, spec, "sortingLayer order")) end

--- A burst of sparks; change any field through with.ParticleSystem {...}.
function world.sparks(spec)
    local color = spec.color or "#ffe29a"
    local system = with.ParticleSystem(sorted(spec, {
        sprites = {spec.sprite or "Kit/Sparkle"}, burst = spec.count or 12, looping = false, duration = 0.1,
        lifetime = {0.35, 0.7}, speed = {1.5, 4}, direction = {0, 360}, size = {0.2, 0.45}, spin = {-180, 180}, drag = 3,
        colors = {"#ffffff", color, color .. "00"}, scales = {0.6, 1, 0.2},
    }))
    return node(extend({"Sparks", system}, spec, "sprite color count sortingLayer order"))
end

return strict(world, "kind of world object")
