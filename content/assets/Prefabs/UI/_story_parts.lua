-- What the location's HUD and the story's windows share.
local view = require "kit.view"

local parts = {}

--- The middle of the HUD's star, from the top right corner of the screen. The notebook's star sets out from there.
parts.HUD_STAR = {-404, -74}

--- A sprite and a skeleton of Location/art.lua.
function parts.art(name) return "Prefabs/UI/Location/" .. name end
function parts.rig(name) return assetPath(parts.art(name) .. "_SkeletonData.asset") end

--- Makes a child of a skeleton move and fade with one of its bones: always, or with `enabled = false` only while its
--- regulator says so.
function parts.riding(bone, fields)
    local follower = {skeletonGraphic = "..", boneName = bone, canvasGroup = ".", enabled = true, followLocalScale = true}
    return {with.CanvasGroup {}, view.canvasFollower(merge(follower, fields))}
end

return parts
