-- What the templates of all board elements share: they are pooled, sorted as one, and can be carried by an effect's bone.
local view = require "kit.view"

local LAYER = "Gameplay - MainLayer - Elements"

local element = {SIZE = {140, 140}}

--- `fading` names what the pool makes opaque again.
function element.pooled(fading)
    return {
        with.PrefabComponent {},
        with.SortingGroup {sortingLayer = LAYER},
        with.PoolableBehaviour(merge({hasSortingLayer = true, sortingLayer = LAYER}, fading)),
        view.follower {},
    }
end

--- An element that is a skeleton, with an animation for each state. `spec` takes what view.element does.
function element.animated(name, rig, spec)
    local parts = {data = skeleton(name, rig), element.pooled {alphaSkeletonRenderer = "."}}
    template(name, view.element(merge(spec, {data = parts.data, [#(spec or {}) + 1] = parts[1]})))
end

return element
