-- What the windows of the shop, the prizes, the riddle and the settings share. Their art is in Shop/.
local ui = require "kit.ui"

local parts = {}

function parts.art(name) return "Prefabs/UI/Shop/" .. name end
function parts.rig(name) return assetPath(parts.art(name) .. "_SkeletonData.asset") end

--- A prize in a list. The animations that unpack prizes take it to be 234 wide.
function parts.prize(renderer)
    return ui.box {
        "Prize", size = {234, 234},
        with[renderer] {countDisplay = "Count", iconDisplay = "Icon"},
        ui.icon {sprite = "Icons/Prizes/Coins", at = {0, 14}, size = {210, 210}},
        ui.label {"Count", text = "1000", style = "number", fontSize = 58, at = {0, -92}, size = {234, 80}},
    }
end

--- portrait {who = "Calverin" or "Assistant", placing...}: one of the detectives in a brass frame.
function parts.portrait(spec)
    return ui.box(extend({
        "Portrait", size = {380, 380},
        ui.image {"Picture", sprite = parts.art(spec.who .. "Portrait"), fill = 0, motion = "Sway"},
    }, spec, "who"))
end

return strict(parts, "part of the shop's windows")
