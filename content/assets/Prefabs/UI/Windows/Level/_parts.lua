-- What the windows of this folder share.
local ui = require "kit.ui"

local parts = {}

function parts.rig(name) return assetPath("Prefabs/UI/Windows/Level/" .. name .. "_SkeletonData.asset") end

--- detective {name, placing...}: a box on the lower edge of the screen, with the skeleton in its child "Figure".
function parts.detective(spec)
    return ui.box(extend({
        "Detective", anchor = {0.13, 0}, size = {0, 0}, animated = true,
        ui.skeleton {"Figure", data = parts.rig "Detective", idle = "Idle", scale = 0.9},
    }, spec))
end

return parts
