-- Views that the game animates, each in one call. They take all that world.skeleton, world.sprite or node does.
--
--   local view = require "kit.view"
--   template("Crate", view.element {data = rig, view.sound("Destroy", "ButtonClick", 2), view.event("Destroy", "Ready")})
--   template("Clerk", view.figure {data = {front, back}})
local world = require "kit.world"

local view = {}

local function listOf(data) return type(data) == "table" and data or {data} end

--- "Cat" for ".../Cat_b_SkeletonData.asset".
local function baseName(path) return path:match("([^/_]*)[^/]*$") end

--- The skeleton, its provider and the view on one object.
local function onOneObject(spec, behaviour, renderer)
    local provider = with.SkeletalSkeletonProvider {
        skeletons = listOf(spec.data), skeletonAnimation = ".", treatSkeletonAsContainer = true, reuseMainAnimation = true,
    }
    local skeleton = extend({provider, behaviour}, spec, "as")
    return world.skeleton(merge(skeleton, {data = listOf(spec.data)[1], as = renderer}))
end

--- animated {data = a skeleton or a list of them, as = a behaviour derived from AnimatedView}: runs with the frames.
function view.animated(spec) return onOneObject(spec, with[spec.as or "AnimatedView"] {skeletonProvider = "."}) end

--- An effect on the board, which runs with the board's clock.
function view.gameplay(spec)
    local behaviour = with[spec.as or "GameplayAnimatedView"] {skeletonProvider = ".", manualUpdateAnimation = "."}
    return onOneObject(spec, behaviour, "ManualUpdateAnimation")
end

--- A board element with an animation for each state and a skin for each colour.
function view.element(spec) return view.gameplay(merge({as = "AnimatedGameElementView"}, spec)) end

--- spriteElement {sprites = one for each state, named as it; prefix = "Red-" when they are named "new-Red-<state>"}
function view.spriteElement(spec)
    local behaviour = with[spec.prefix and "CommonGameElementView" or "SpriteGameElementView"] {
        spriteRenderer = ".", sprites = spec.sprites, prefix = spec.prefix,
    }
    return world.sprite(extend({sprite = spec.sprites[1], behaviour}, spec, "sprites prefix"))
end

--- The skeletons are named "<Base><Variant>_<direction>", the first of the base variant, and their animations
--- "<State>_<direction>". Each is shown by a child of its own.
local function directed(spec, behaviour)
    local skeletons = listOf(spec.data)
    local provider = with.SkeletalSkeletonProvider {
        skeletons = skeletons, skeletonAnimation = "Skeleton", baseSkeletonName = baseName(skeletons[1]),
    }
    local shown = world.skeleton {
        "Skeleton", data = skeletons[1], skin = spec.skin, idle = spec.idle, sortingLayer = spec.sortingLayer, order = spec.order,
    }
    return node(extend({provider, behaviour, shown}, spec, "data skin idle sortingLayer order direction"))
end

--- iso {data =, direction = "Back" by default, or "None" for names without a direction}: a thing in a location.
function view.iso(spec)
    return directed(spec, with.SkeletalAnimatedIsoView {skeletonProvider = ".", isoDirection = spec.direction})
end

--- A character's skeletons and their animator.
function view.figure(spec) return directed(spec, with.SkeletalAnimator {skeletonProvider = "."}) end

--- machine {machine = what machine() returned, children...}
function view.machine(spec)
    local behaviours = {with.Animator {stateMachine = spec.machine}, with.EngineAnimator {}, with.EngineAnimatedView {animator = "."}}
    return node(extend(behaviours, spec, "machine"))
end

-- Behaviours, to stand among an object's parts ---------------------------------------------------------------------

--- The provider for the ui.skeleton on the same object.
function view.canvasProvider(data)
    return with.SkeletalSkeletonProviderUI {skeletons = listOf(data), skeletonGraphic = ".", reuseMainAnimation = true}
end

--- follower {skeletonRenderer = "..", boneName = "hand", any other field}: disabled until its regulator activates it.
function view.follower(fields)
    return {
        with.SkeletalBoneFollower(merge({enabled = false}, fields)),
        with.SkeletalBoneFollowerRegulator {follower = ".", resetRenderer = not (fields or {}).skeletonRenderer},
    }
end

--- canvasFollower {skeletonGraphic = "..", boneName = "star", canvasGroup = "."}
function view.canvasFollower(fields)
    return {with.UISkeletalBoneFollower(merge({enabled = false}, fields)), with.UISkeletalBoneFollowerRegulator {follower = "."}}
end

--- The sound of one of the board's animations; at most `limit` of them sound at once.
function view.sound(animationId, soundEffect, limit)
    local fields = {animationId = animationId, soundEffect = soundEffect, runAtSameTimeLimit = limit}
    return repeatable(with.AnimationToSoundEffectCoupling(fields))
end

--- The event that the board waits for in one of its animations.
function view.event(animationId, eventId)
    return repeatable(with.AnimationToEventCoupling {animationId = animationId, eventId = eventId})
end

return strict(view, "kind of view")
