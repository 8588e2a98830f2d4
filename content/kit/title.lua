-- The pieces of the title art (builtin/Title) that the preloaders share, and the main preloader.
local c = require "kit.palette"
local ui = require "kit.ui"

local title = {}

local LOADING, ERROR, FATAL_ERROR = 1, 2, 4

function title.layer(spec) return ui.box(extend({fill = 0}, spec)) end

--- animated {machine =, children...}: a layer that is an animated view.
function title.animated(spec)
    local view = {with.CanvasGroup {}, with.Animator {stateMachine = spec.machine}, with.EngineAnimator {}, with.EngineAnimatedView {animator = "."}}
    return title.layer(extend(view, spec, "machine"))
end

--- Covers a screen of any shape, and catches the pointer.
function title.city(color)
    return title.layer {
        "Night", ui.fill {"Sky", color = c.midnight},
        ui.image {
            "City", sprite = "Title/City", color = color,
            ui.image {"Above", sprite = "Title/CityAbove", color = color, anchor = "Top", pivot = "Bottom"},
            ui.image {"Below", sprite = "Title/CityBelow", color = color, anchor = "Bottom", pivot = "Top"},
            ui.image {"Left", sprite = "Title/CityLeft", color = color, anchor = "Left", pivot = "Right"},
            ui.image {"Right", sprite = "Title/CityRight", color = color, anchor = "Right", pivot = "Left"},
        },
    }
end

function title.logo(y)
    local sparks = map({{-318, 52}, {300, 20}}, function(at) return ui.box {"Spark", at = at, ui.image {sprite = "Kit/Sparkle", motion = "Twinkle"}} end)
    return ui.image {"Logo", sprite = "Title/Logo", at = {0, y or 250}, sparks}
end

--- Darkens the foot of the screen under lettering.
function title.shade() return ui.image {"Shade", sprite = "Title/Shade", anchor = "Bottom", pivot = "Bottom", size = {4000, 360}} end

local function low(y, spec) return merge({anchor = "Bottom", at = {0, y}, style = "light", outline = c.ink, size = {1500, 60}}, spec) end

local function errorPanel()
    return title.layer {
        "Error", active = false, ui.shownIn(ERROR + FATAL_ERROR),
        -- The frame leaves room below the message for the retry button, and without it closes round the message, with
        -- room within its border for four lines, such as a file's long place takes.
        ui.panel {"RetryFrame", anchor = "Bottom", at = {0, 290}, size = {1100, 380}, ui.shownIn(ERROR)},
        ui.panel {"Frame", anchor = "Bottom", at = {0, 314}, size = {1100, 330}, ui.shownIn(FATAL_ERROR)},
        ui.box {
            anchor = "Bottom", at = {0, 290}, size = {1100, 380},
            ui.label {"Message", at = {50, 24}, size = {780, 190}},
            ui.icon {"Connection", sprite = "Title/NoSignal", anchor = "Left", at = {124, 24}, size = {120, 120}},
        },
        title.layer {
            "Retry", ui.shownIn(ERROR),
            ui.button {key = "main_preloader_error_button", color = "Green", anchor = "Bottom", at = {0, 120}}, ui.area {"RetryArea", sound = "None"},
        },
    }
end

--- The one of the start scene has a bar. One that is `temporary` stands in while a chapter loads, and has a cog.
function title.mainPreloader(spec)
    local temporary = spec.temporary
    local loading = title.layer {
        "Loading", with.CanvasGroup {}, ui.shownIn(LOADING), title.shade(),
        ui.bar {"Bar", color = "Gold", width = 1000, anchor = "Bottom", at = {0, 140}, active = not temporary},
        temporary and ui.image {"Cog", sprite = "Title/Cog", anchor = "Bottom", at = {0, 120}, size = {130, 130}, motion = "Spin"},
        ui.label(low(214, {"Progress", style = "title", fontSize = 46, key = temporary and "main_preloader_loading" or nil})),
        ui.label(low(214, {"DividedProgress", style = "title", fontSize = 46, active = false})),
        ui.label(low(66, {"Hint"})),
        ui.label {"Version", style = "light", fontSize = 28, color = "#b9aed6", align = "Right", anchor = "BottomRight", at = {-160, 30}, size = {280, 40}},
    }
    return ui.states("MainPreloaderViewStateBehaviour", title.animated(extend({
        "MainPreloader", machine = assetPath "Title/MainPreloader.machine",
        with.MainPreloaderView {
            progressDisplay = "#Bar", hintDisplay = "#Hint", textProgressDisplay = "#Progress", versionDisplay = "#Version",
            textProgressDisplayDivided = "#DividedProgress", animation = ".", stateBehaviour = ".",
            errorClickableArea = "#RetryArea", errorLabel = "#Message", connectionIconPanel = "#Connection",
        },
        title.city(), title.logo(), loading, errorPanel(),
    }, spec, "temporary")), "Loading")
end

return strict(title, "piece of the title")
