-- The root of the user interface, and the canvas that each window and hint gets. Objects are drawn in the order in
-- which they stand here.
--
-- The screens' contents come from the libraries beside this file. Each returns lists of objects for its places, and in
-- `fields` the references that it adds to the view named at its top.
local c = require "kit.palette"
local ui = require "kit.ui"

local captions = require "_captions"
local dialog = require "_dialog_panel"
local gameHud = require "_game_hud"
local hud = require "_location_hud"
local preloaders = require "_preloaders"
local tutorial = require "_tutorial_popup"

--- Above the windows that are under the cover, whose order in the same sorting layer is 1.
local ROOT_SORTING_ORDER = 10

local function layer(spec) return ui.box(extend({fill = 0}, spec)) end

local cover = layer {
    "Cover", active = false, animated = true,
    with.SolidFill {color = c.alpha("#120c26", 0.78)},
    with.UICover {subAnchor = "#SubAnchor", topAnchor = "#TopAnchor", transformComponent = "."},
}

local locationScreen = layer {
    "LocationScreen",
    with.LocationScreenView(merge({uiView = "LocationHud", gameUiView = "GameHud"}, dialog.fields)),
    hud.shadows,
    layer {"GameHud", with.GameScreenUIView(gameHud.fields), gameHud.objects},
    dialog.objects,
    layer {
        "LocationHud",
        with.LocationScreenUIView(merge({cover = "TopAnchor/Cover"}, hud.fields)),
        hud.bottom,
        layer {"SubAnchor"},
        hud.top,
        layer {"TopAnchor", cover},
    },
}

template("UI", layer {
    layer = "UI",
    with.Canvas {overrideSorting = true, sortingLayer = "Default", sortingOrder = ROOT_SORTING_ORDER},
    with.UISounds {},
    with.UserInterfaceView(merge(merge(preloaders.fields, captions.fields), {
        uiSounds = ".", locationScreen = "LocationScreen", videoCamera = "VideoCamera",
        windowLayer = "Windows", windowLayerUnderCover = "WindowsUnderCover", hintLayer = "Hints",
        preloadersLayer = "Preloaders", tutorialPopupLayer = "Tutorial",
        raycastInterceptingArea = "InterceptingArea", fillCover = "FillCover", fadeFill = "FadeFill", videoCover = "VideoCover",
    })),
    layer {"WindowsUnderCover"},
    locationScreen,
    layer {"FillCover", with.FillCover {enabled = false, color = c.alpha("#120c26", 0.7)}},
    -- Over the cover, which catches every touch beside its holes: while a booster is aimed, a tap off the board
    -- reaches the area and puts the booster away, also one on the booster's own button.
    layer {"InterceptingArea", with.UIRaycastInterceptingArea {enabled = false}},
    layer {"FadeFill", active = false, with.SolidFill {color = "#000000", raycastTarget = false}},
    captions.objects,
    layer {"Preloaders", preloaders.objects},
    layer {"VideoCover", active = false, with.SolidFill {color = "#000000"}, with.VideoCover {}},
    layer {"Windows"},
    layer {"Hints"},
    layer {
        "Tutorial", active = false,
        with.Canvas {overrideSorting = true, sortingLayer = "UI - Overlay"},
        with.UITutorialPopupLayer(tutorial.fields),
        tutorial.objects,
    },
    node {"VideoCamera", active = false, with.Camera {depth = 100, layers = {"Rendering"}, backgroundColor = "#000000"}},
})

template("PopupCanvasView", layer {
    layer = "UI", animated = true,
    with.Canvas {overrideSorting = true, sortingLayer = "UI - Windows"},
    with.UIPopupCanvasView {canvas = ".", transformComponent = "."},
})
