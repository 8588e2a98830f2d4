-- The people of the story. Each is described once, in kit/cast/<uid>.lua, and from that come its busts (kit.busts), its
-- dialog portraits and its figure in five directions (kit.cast.figure). A location takes them all in one call:
--
--   location.scene("0003_Cellar", {..., cast.everyone {at = {4, 3}}})
--
-- A description has `head(view, mood)`, `headHeight` above the waist, `stature` in tiles, `body`, `arms`, `legs`, perhaps a
-- `tail`, and the `habits` among kit.cast.gestures that it shows when left alone.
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

--- The game looks for a character's dialog point among all that its parent holds, so each has a parent of its own.
local function standing(uid, x, y)
    local stature = cast.character(uid).stature
    local height = stature * iso.unit / 100
    local skeletons = map(cast.directions, function(direction)
        return assetPath(("Characters/%s/%s_%s_SkeletonData.asset"):format(uid, uid, direction.key))
    end)
    return node {uid .. "Place", view.figure {
        uid, data = skeletons, idle = "Idle_b", active = DETECTIVES[uid] or false,
        with.IsoObject {position = {x, y, 0}, size = {cast.footing, cast.footing, stature}},
        with.IsoCharacter2DView {container = ".", skeletalAnimator = ".", centerPoint = "Middle", speedMove = WALKING_SPEED},
        node {"Middle", position = {0, height / 2}},
        node {"DialogPoint", position = {0, height + 0.35}, with.IsoViewDialogPoint {}},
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
