-- The preloaders, each inactive, over everything but windows. Their fields are UserInterfaceView's.
local c = require "kit.palette"
local title = require "kit.title"
local ui = require "kit.ui"

local HERE, DIM = "Prefabs/UI/Preloaders/", "#77709c"
local PAGE = {1440, 810}
local layer = title.layer

local function rig(name) return assetPath(HERE .. name .. "_SkeletonData.asset") end

local function cog(name, anchor, x, y)
    return ui.image {name, sprite = "Title/Cog", anchor = anchor, at = {x, y}, size = {460, 460}, motion = "Spin"}
end

local function level()
    local START, OTHERWISE = 1, 6
    local function loading(name, style, y) return ui.label {name, key = "level_preloader_loading", style = style, at = {0, y}, size = {1100, 160}, animated = true} end
    return ui.states("LevelPreloaderStateBehaviour", layer {
        "LevelPreloader", active = false,
        with.LevelPreloaderView {
            background = "Background", stateBehaviour = ".", backgroundAnimation = "#Light", topGear = "#TopGear", bottomGear = "#BottomGear",
            blurGroup = "#Backdrop", hintAnimation = "#Showcase", loadingLabelMin = "#SmallLabel", loadingLabel = "#LargeLabel",
        },
        ui.image {
            "Background", fill = 0, color = "#1d1d54", blocks = true, with.LevelPreloaderBackground {},
            layer {"Backdrop", title.city(DIM), ui.skeleton {"Light", data = rig "Light", at = {0, 70}}},
            cog("TopGear", "TopRight", -60, -40), cog("BottomGear", "BottomLeft", 60, 40),
            layer {"Start", ui.shownIn(START), ui.skeleton {"Showcase", data = rig "Showcase", at = {0, 70}}, loading("SmallLabel", "title", -350)},
            layer {"Otherwise", ui.shownIn(OTHERWISE), loading("LargeLabel", "banner", 70)},
        },
    }, "StartLevel")
end

local function framed(spec) return extend({size = PAGE, ui.frame {fill = -26}}, spec) end

--- A comics preloader: its page, and under that a cog while it loads and then the launch button, `x` from the middle.
local function comics(name, view, x, parts)
    local WAITING = 1 + 8
    return ui.states("InvestigationLaunchPreloaderStateBehaviour", layer {
        name, active = false,
        merge(view, {comicsDisplay = "Comics", stateBehaviour = ".", launchInvestigationButton = "Launch", loadingIndicator = "Indicator"}),
        title.city(DIM), title.shade(), parts,
        ui.image {"Indicator", sprite = "Title/Cog", at = {x, -445}, size = {120, 120}, ui.shownIn(WAITING)},
        ui.spriteButton {
            "Launch", as = "InvestigationLaunchButton", sprite = "Kit/White", color = c.alpha(c.white, 0), at = {x, -445}, size = {320, 140}, active = false,
            with.InvestigationLaunchButton {animated = "Face"}, ui.skeleton {"Face", data = rig "LaunchButton"},
        },
    }, "Loading")
end

local function dummy() return ui.image(framed {"Dummy", sprite = "Kit/White", color = "#241f4e", title.logo(0)}) end

local function turn(name, x)
    return ui.roundButton {name, icon = HERE .. "Arrow", at = {x, 80}, size = {160, 160}, scale = {x < 0 and -1 or 1, 1, 1}}
end

local origin = comics("InvestigationLaunchPreloader", with.InvestigationLaunchPreloaderView {previousPageButton = "Previous", nextPageButton = "Next"}, 0, {
    ui.box {
        "Comics", at = {0, 80}, with.UIOriginComics {image = "Page", dummy = "Dummy", textsDataGroup = "Page/Balloons"}, dummy(),
        ui.image(framed {"Page", active = false, layer {"Balloons", with.DataGroup {dataRenderer = assetPath(HERE .. "Balloon.prefab")}}}),
    },
    turn("Previous", -850), turn("Next", 850),
})

local keyPoints = comics("LocationLaunchPreloader", with.LocationLaunchPreloaderView {pageViewComponent = "Comics/Shown"}, 620, {
    ui.box {
        "Comics", at = {0, 80}, with.UIKeyPointComics {image = "Shown/Page", dummy = "Dummy", descriptionDisplay = "#Description"}, dummy(),
        ui.box {
            "Shown", ui.image(framed {"Page", active = false}),
            ui.plaque {at = {-160, -510}, size = {1180, 180}, ui.label {"Description", fill = {44, 26, 44, 26}}},
        },
    },
})

return {
    fields = {
        mainPreloaderTemp = "#MainPreloaderTemp", blackPreloader = "#BlackPreloader", levelPreloader = "#LevelPreloader",
        gameTitlePreloader = "#GameTitlePreloader", locationChangePreloader = "#LocationChangePreloader",
        investigationLaunchPreloader = "#InvestigationLaunchPreloader", locationLaunchPreloader = "#LocationLaunchPreloader",
    },
    objects = {
        level(),
        title.mainPreloader {"MainPreloaderTemp", temporary = true, active = false},
        layer {"LocationChangePreloader", active = false, with.LocationChangePreloaderView {}, title.city(DIM)},
        origin, keyPoints,
        title.animated {
            "GameTitlePreloader", active = false, machine = assetPath(HERE .. "GameTitle.machine"),
            with.GameTitlePreloaderView {animatedView = "."}, title.city(), title.logo(150),
        },
        layer {"BlackPreloader", active = false, with.BlackPreloaderView {fill = "Fill"}, ui.fill {color = "#000000"}},
    },
}
