-- skeleton(name, rig) declares "<name>_SkeletonData.asset" and returns its path. The prelude makes it global.
--
--   skeleton("Chest", {
--       {"box", sprite = "Box", y = -20,                            -- a part, with the parts that hang on it
--           {"lid", sprite = "Lid", y = 60, attachments = {open = "OpenLid"}},
--           {"glow", sprite = "Kit/Glow", additive = true, alpha = 0, z = -1}},
--       skins = {gold = {box = "GoldBox", lid = {default = "GoldLid", open = "OpenGoldLid"}}},
--       mix = 0.1,                                                  -- seconds of cross-fade; default none
--       animations = {
--           Idle = {box = m.breathe()},
--           Open = {root = m.squash(), lid = {attachment = {{0.1, "open"}}}, glow = m.burst {at = 0.1},
--                   events = {m.sound(0, "Click"), {0.3, "Ready"}}, duration = 0.6},
--       },
--   })
--
-- A part is a bone and a slot of one name; "root" is always there. It takes `x`, `y` (pixels, y up), `rotation` (degrees
-- anticlockwise), `scale`, `scaleX` and `scaleY` on its parent, and `color`, `alpha` and `additive`. Its `sprite`, which
-- lies with its pivot on the bone, is the attachment "default"; `attachment` names another to show at rest, or is false.
-- In place of a sprite's name may stand {"Name", x =, y =, rotation =, scale =}. Parts are drawn in the order written,
-- unless `z` (default: the parent's) brings them forward or back.
--
-- An animation gives motions (kit.motion) by part. `x`, `y` and `rotation` are added to the part's own and the scales
-- multiplied; `color`, `alpha` and `attachment` replace its own. `alpha` also fades the parts that hang on it.
local motion = require "kit.motion"

local PLACEMENT = {"x", "y", "rotation", "scale", "scaleX", "scaleY"}
local LOOKS = {"color", "alpha", "additive", "attachment"}
local SLOT_PROPERTIES = {color = true, alpha = true, attachment = true}
local ANIMATION_FIELDS = {events = true, duration = true}

local PART_FIELDS = {sprite = true, attachments = true, z = true}
for _, field in ipairs(PLACEMENT) do PART_FIELDS[field] = true end
for _, field in ipairs(LOOKS) do PART_FIELDS[field] = true end

local function pick(source, fields)
    local picked = {}
    for _, field in ipairs(fields) do
        picked[field] = source[field]
    end
    return picked
end

local function attachment(spec)
    return type(spec) == "string" and {sprite = spec} or merge(pick(spec, PLACEMENT), {sprite = spec[1]})
end

local function attachments(specs)
    local byName = {}
    for name, spec in pairs(specs or {}) do
        byName[name] = attachment(spec)
    end
    return byName
end

--- Adds the parts listed in `specs`, and those on them, to `parts`: parents first, and also by name.
local function collectParts(specs, parent, parts)
    for _, spec in items(specs) do
        if type(spec) == "table" and type(spec[1]) ~= "string" then
            collectParts(spec, parent, parts)
        elseif type(spec) == "table" then
            local name = spec[1]
            assert(not parts[name] and not ANIMATION_FIELDS[name], ("the name \"%s\" is taken"):format(name))
            for field in pairs(spec) do
                assert(type(field) == "number" or PART_FIELDS[field], ("a part has no field \"%s\""):format(field))
            end
            local part = {name = name, spec = spec, parent = parent, z = spec.z or parent.z, index = #parts + 1}
            parts[part.index], parts[name] = part, part
            collectParts(spec, part, parts)
        end
    end
    return parts
end

local function bone(part) return merge(pick(part.spec, PLACEMENT), {name = part.name, parent = part.parent.name}) end

local function slot(part)
    local spec = part.spec
    return merge(pick(spec, LOOKS), spec.sprite and attachment(spec.sprite),
        {name = part.name, bone = part.name, attachments = attachments(spec.attachments)})
end

local function backToFront(parts)
    local sorted = {table.unpack(parts)}
    table.sort(sorted, function(a, b) return a.z < b.z or a.z == b.z and a.index < b.index end)
    return sorted
end

local function skin(replacements, parts)
    local slots = {}
    for name, spec in pairs(replacements) do
        assert(parts[name], ("there is no part \"%s\""):format(name))
        slots[name] = attachments((type(spec) == "string" or spec[1]) and {default = spec} or spec)
    end
    return slots
end

local function withoutEmpty(timelines)
    for name, properties in pairs(timelines) do
        timelines[name] = next(properties) and properties
    end
    return timelines
end

local function animation(name, spec, parts)
    local keyed, bones, slots = {}, {}, {}
    for partName, motions in pairs(spec) do
        if not ANIMATION_FIELDS[partName] then
            assert(parts[partName], ("\"%s\" moves \"%s\", and there is no such part"):format(name, partName))
            keyed[partName] = motion.combine(motions)
        end
    end
    for _, part in ipairs(parts) do
        bones[part.name] = {alpha = part.parent and (keyed[part.parent.name] or {}).alpha}
        slots[part.name] = {}
        for property, keys in pairs(keyed[part.name] or {}) do
            (SLOT_PROPERTIES[property] and slots or bones)[part.name][property] = keys
        end
    end
    local events = map(spec.events or {}, function(event) return event end)
    return {name = name, duration = spec.duration, bones = withoutEmpty(bones), slots = withoutEmpty(slots), events = events}
end

return function(name, rig)
    local root = {name = "root", spec = {}, z = 0, index = 1}
    local parts = collectParts(rig, root, {root, root = root})
    local skins, animations = {}, {}
    for skinName, replacements in pairs(rig.skins or {}) do
        skins[skinName] = skin(replacements, parts)
    end
    for animationName, spec in pairs(rig.animations or {}) do
        animations[#animations + 1] = animation(animationName, spec, parts)
    end
    return document(name .. "_SkeletonData.asset", {
        mix = rig.mix,
        bones = map({table.unpack(parts, 2)}, bone),
        slots = map(backToFront(parts), slot),
        skins = skins,
        animations = animations,
    })
end
