-- The HUD over the location. A partial cover lies between `bottom` and `top`, and `shadows` under all the UI.
-- Fields of LocationScreenUIView: settingsButton, playButton, notebookButton, cashPanel, livesPanel, starsPanel,
-- enigmaPanel, shadows, speechCloudPositionLimiter, stateBehaviour, playButtonHintAnimation, notebookButtonHintAnimation.
local ui = require "kit.ui"

--- A box that slides off the nearer edge of the screen when its group, "Top" or "Bottom", is hidden.
local function element(group, spec)
    return ui.box(extend({with.CanvasGroup {}, with.UILocationScreenElement {type = "LocationScreen" .. group}}, spec))
end

return {
    fields = {},
    shadows = {},
    top = {element("Top", {"TopBar", anchor = "Top", at = {0, -80}, size = {1400, 160}})},
    bottom = {element("Bottom", {"BottomBar", anchor = "Bottom", at = {0, 120}, size = {1400, 240}})},
}
