-- The people of the story. Each is described once, in kit/cast/<uid>.lua, and from that come its busts (kit.busts), its
-- dialog portraits and its figure in five directions (kit.cast.figure). A location takes them all in one call:
--
--   location.scene("0003_Cellar", {..., cast.everyone {at = {4, 3}}})
--
-- A description has `head(view, mood)`, `headHeight` above the waist, `stature` in tiles, `body`, `arms`, `legs`, perhaps a
-- `tail`, the `habits` among kit.cast.gestures that it shows when left alone, perhaps `approvals` besides those that every
-- figure has, perhaps `props` that some of those gestures hold up (each {paw = "lead" or "off", rig = function(picture,
-- at), and perhaps animation = its name and motion = the animation}), and perhaps `variants`: for each name, a function that gives the
-- description in that dress.
local face = require "kit.cast.face"
local iso = require "kit.iso"
local view = require "kit.view"

local cast = {
    uids = {"Calverin", "Ruvora", "Tock", "Orwen", "Fitch", "Pennywhistle"},
    --- The side of the square that a figure stands on, in tiles.
    footing = 0.5,
    --- The directions that have art; the game mirrors the other three. The first is the one that a new view shows.
    directions = {
        {key = "b", turn = 30, facesLeft = true}, {key = "rb", turn = 0}, {key = "lb", turn = 66, facesLeft = true},
        {key = "f", turn = 136}, {key = "lf", turn = 180},
    },
    expression = face.expression,
}

local WALKING_SPEED = 2.6
local DETECTIVES = {Calverin = true, Ruvora = true}

function cast.character(uid) return require("kit.cast." .. uid:lower()) end

--- The names of a character's variants, in order.
function cast.variantsOf(character)
    local names = {}
    for variant in pairs(character.variants or {}) do table.insert(names, variant) end
    return names
end

--- A character with `variants` wears them by the states of its own state object, the first of which, "Everyday", is none.
local function wardrobe(variants)
    local states, shown = {"Everyday"}, {""}
    for variant in pairs(variants or {}) do
        table.insert(states, variant)
        table.insert(shown, variant)
    end
    return #states > 1 and {
        with.StateObject {states = states, currentState = states[1]},
        with.IsoCharacter2DSkinVariantState {stateObject = ".", characterView = ".", variants = shown},
    }
end

--- What a character holds up in some gestures, each on the bone of one paw and shown only while the gesture wants it.
local function props(uid, character)
    local names = {}
    for name in pairs(character.props or {}) do table.insert(names, name) end
    table.sort(names)
    return map(names, function(name)
        return view.animated {
            name, data = assetPath(("Characters/%s/%s%s_SkeletonData.asset"):format(uid, uid, name)), active = false,
            with.SkeletalBoneFollower {skeletonProvider = "..", boneName = character.props[name].paw .. "Paw", followBoneRotation = false},
        }
    end)
end

--- The game looks for a character's dialog point among all that its parent holds, so each has a parent of its own.
local function standing(uid, x, y)
    local character = cast.character(uid)
    local height = character.stature * iso.unit / 100
    local skeletons = {}
    for _, variant in ipairs({"", table.unpack(cast.variantsOf(character))}) do
        for _, direction in ipairs(cast.directions) do
            table.insert(skeletons, assetPath(("Characters/%s/%s%s_%s_SkeletonData.asset"):format(uid, uid, variant, direction.key)))
        end
    end
    return node {uid .. "Place", view.figure {
        uid, data = skeletons, idle = "Idle_b", active = DETECTIVES[uid] or false, wardrobe(character.variants) or false,
        with.IsoObject {position = {x, y, 0}, size = {cast.footing, cast.footing, character.stature}},
        with.IsoCharacter2DView {container = ".", skeletalAnimator = ".", centerPoint = "Middle", speedMove = WALKING_SPEED},
        -- The story's interaction lock, found by the character's uid: taps and idle gestures ask it.
        with.LockableInteractiveComponent {},
        node {"Middle", position = {0, height / 2}},
        node {"DialogPoint", position = {0, height + 0.35}, with.IsoViewDialogPoint {}},
        props(uid, character),
    }}
end

--- everyone {at = {x, y}}: the two detectives stand there, side by side; the others are hidden until a script shows them.
function cast.everyone(spec)
    return map(cast.uids, function(uid)
        local aside = uid == "Ruvora" and 1 or 0
        return standing(uid, spec.at[1] + aside, spec.at[2] - aside)
    end)
end

return strict(cast, "part of the cast")
