-- machine(name, spec) declares the state machine "<name>.machine", for an Animator, and returns its path.
-- The prelude makes it global.
--
--   machine("Popup", {
--       triggers = {                                         -- played once, each by the trigger of its name
--           Open = {Panel = {m.pop(), m.fadeIn()}, events = {{0.2, "Ready"}}},
--           Close = {Panel = m.vanish(), ["Panel/Star"] = {["Image.color"] = {{0, "#ffffff"}, {0.2, "#808080"}}}},
--       },
--       loops = {                                            -- played while the bool of their name is set
--           Walk = {duration = 0.8, speed = "WalkSpeedMultiplier", rootMotion = {z = {{0, 0}, {0.8, 0.5}}}},
--       },
--       idle = {["."] = m.breathe()},                        -- loops when nothing else plays; without it all stands still
--       alpha = "SpriteRenderer.color.a",                    -- what `alpha` keys; default "CanvasGroup.alpha"
--   })
--
-- A clip gives motions (kit.motion) by the path of an object below the animator's, "." being that one. A property is
-- `x`, `y`, `rotation`, `scale`, `scaleX`, `scaleY`, `alpha`, `active` or "<Behaviour>.<field>". Unlike a skeleton's, the
-- keys are the object's local values themselves, so let an object that slides or bobs rest at its parent's origin.
-- `speed` is a number or the name of a float parameter. The trigger "Stop" ends whichever one-shot is playing.
local motion = require "kit.motion"

local IDLE, STOP = "Idle", "Stop"
local CLIP_FIELDS = {events = true, duration = true, speed = true, rootMotion = true}
local PROPERTIES = {x = "position.x", y = "position.y", scaleX = "scale.x", scaleY = "scale.y"}

local function isSpriteProperty(property) return property:find("%.sprite$") or property:find("Sprite$") end

local function track(path, property, keys, alpha)
    if isSpriteProperty(property) then
        keys = map(keys, function(key) return {key[1], spritePath(key[2])} end)
    end
    return {path = path ~= "." and path or nil, property = property == "alpha" and alpha or PROPERTIES[property] or property, keys = keys}
end

local function clip(name, spec, loop, alpha)
    local tracks = {}
    for path, motions in pairs(spec) do
        for property, keys in pairs(CLIP_FIELDS[path] and {} or motion.combine(motions)) do
            tracks[#tracks + 1] = track(path, property, keys, alpha)
        end
    end
    local events = map(spec.events or {}, function(event) return {event[1], "HandleCustomEvent", event[2]} end)
    return {name = name, loop = loop, length = spec.duration, tracks = tracks, events = events, rootMotion = spec.rootMotion}
end

return function(name, spec)
    local parameters, clips, states, transitions, paces = {}, {}, {}, {}, {}
    local triggers, loops = spec.triggers or {}, spec.loops or {}

    local function addState(stateName, clipSpec, loop)
        local state = {name = stateName}
        states[#states + 1] = state
        if clipSpec then
            clips[#clips + 1] = clip(stateName, clipSpec, loop, spec.alpha or "CanvasGroup.alpha")
            state.clip = stateName
            if type(clipSpec.speed) == "string" then
                state.speedParameter, paces[clipSpec.speed] = clipSpec.speed, true
            else
                state.speed = clipSpec.speed
            end
        end
    end

    --- Leads to a loop whose bool is set, or else to rest.
    local function addWaysOut(from, when, atEnd)
        for loopName in pairs(loops) do
            if loopName ~= from then
                transitions[#transitions + 1] = {from = from, to = loopName, when = merge(when, {[loopName] = true}), atEnd = atEnd}
            end
        end
        if from ~= states[1].name then
            transitions[#transitions + 1] = {from = from, to = states[1].name, when = when, atEnd = atEnd}
        end
    end

    addState(spec.idle and IDLE or "Rest", spec.idle, true)
    for trigger, clipSpec in pairs(triggers) do
        assert(not trigger:find("_"), ("\"%s\" would never complete: a one-shot's name has no \"_\""):format(trigger))
        parameters[#parameters + 1] = {name = trigger, type = "trigger"}
        transitions[#transitions + 1] = {to = trigger, when = {[trigger] = true}}
        addState(trigger, clipSpec, false)
    end
    for trigger in pairs(triggers) do
        addWaysOut(trigger, {[STOP] = true})
        addWaysOut(trigger, nil, true)
    end
    for loopName, clipSpec in pairs(loops) do
        parameters[#parameters + 1] = {name = loopName, type = "bool"}
        addState(loopName, clipSpec, true)
        addWaysOut(loopName, {[loopName] = false})
    end
    addWaysOut(states[1].name)

    parameters[#parameters + 1] = {name = STOP, type = "trigger"}
    for pace in pairs(paces) do
        parameters[#parameters + 1] = {name = pace, type = "float", value = 1}
    end
    return document(name .. ".machine", {parameters = parameters, clips = clips, states = states, transitions = transitions})
end
