-- The two windows that tell where stars come from and what they are for.
local c = require "kit.palette"
local d = require "kit.draw"
local m = require "kit.motion"
local parts = require "_story_parts"
local ui = require "kit.ui"
local view = require "kit.view"

local STONES = {
    {d.around(0, 0, 4, {30}), c.red}, {d.around(0, 0, 6, {28}), c.blue}, {d.around(0, 2, 5, {29}), c.gold}, {d.around(0, 6, 3, {33}), c.violet},
}
sprite("Board", {280, 280}, d.shadow(d.group {rotate = -5, d.brassFrame(0, 0, 230, 230, 26, 11, function(opening)
    return {
        d.fill(opening, d.linear {c.indigo, c.ink}), d.inset(opening, 8),
        map({2, 3, 4, 1, 1, 1, 3, 4, 2}, function(kind, cell)
            return d.at(66 * ((cell - 1) % 3 - 1), 66 * (math.floor((cell - 1) / 3) - 1), d.gem(table.unpack(STONES[kind])))
        end),
    }
end)}))

local function step(name, x, sprite, key, behind)
    return ui.box {
        name, at = {x, 40}, size = {260, 260},
        ui.image {"Well", sprite = "Kit/WellRound", fill = 0},
        behind or false,
        ui.icon {sprite = sprite, fill = behind and 40 or 4, motion = behind and "Pulse" or nil},
        key and ui.label {key = key, style = "caption", fontSize = 36, at = {0, -190}, size = {330, 100}} or false,
    }
end

local function arrow(name, x) return ui.image {name, sprite = "Kit/Arrow", at = {x, 40}, size = {96, 96}} end

local function shine() return ui.shine {size = {340, 340}} end

template("NotEnoughStarsWindow", ui.window {
    as = "UINotEnoughStarsWindow", size = {1100, 820}, key = "not_enough_stars_header_label",
    with.UINotEnoughStarsWindow {playNowDisplay = "Play"},
    ui.label {key = "not_enough_stars_msg", fontSize = 42, at = {0, 226}, size = {900, 70}},
    step("Levels", -220, "Board"), arrow("Arrow", 0), step("Stars", 220, "Kit/Star", nil, shine()),
    ui.label {key = "not_enough_stars_levels_panel_label", style = "caption", fontSize = 38, at = {0, -144}, size = {900, 70}},
    ui.button {"Play", key = "not_enough_stars_play_button", color = "Green", anchor = "Bottom", at = {0, 136}},
})

local popup = machine("StarsPopup", {triggers = {
    Appear = {Panel = {m.pop {from = 0.6}, m.fadeIn {time = 0.2}}},
    Disappear = {Panel = {m.vanish {to = 0.6}, m.fadeOut()}},
}})

template("StarsPopupWindow", view.machine {
    machine = popup, with.RectTransform {sizeDelta = {1400, 760}}, with.CanvasGroup {},
    with.UIStarsPopupWindow {animatedView = ".", closeButton = "#Continue"},
    ui.window {
        size = {1400, 760}, key = "stars_popup_title", close = false,
        step("Levels", -430, "Board", "stars_popup_levels_label"), arrow("ToStars", -215),
        step("Stars", 0, "Kit/Star", "stars_popup_stars_label", shine()), arrow("ToCase", 215),
        step("Case", 430, parts.art "Casebook", "stars_popup_missions_label"),
        ui.button {"Continue", key = "stars_popup_continue_button", color = "Green", anchor = "Bottom", at = {0, 116}},
    },
})
