-- The scene that the game starts in. It ships with the program, since it is all there is to show until the bundles are in.
local c = require "kit.palette"
local title = require "kit.title"

--- Half the height of what the cameras see on a screen of 16:9 or wider; a narrower one sees the same width. The
--- board's camera has the same, so things can fly between it and the UI.
local CAMERA_SIZE = 5.4

scene("Start", {
    node {
        "Main Camera",
        with.Camera {orthographicSize = CAMERA_SIZE, depth = -1, layers = {"Default"}, backgroundColor = c.midnight},
    },
    node {"Attribution", with.AttributionSettings {appToken = "calverin-local"}},
    node {"Input", with.InputView {}},
    node {"Common"},
    node {
        "UIContainer", layer = "UI",
        with.UserInterfaceViewContainer {cameraDisplay = "UICamera", mainPreloaderView = "MainPreloader"},
        node {
            "UICamera",
            with.Camera {orthographicSize = CAMERA_SIZE, depth = 10, layers = {"UI"}, clear = "Nothing"},
            with.CameraWidthFitter {},
        },
        title.mainPreloader {layer = "UI", with.Canvas {worldCamera = "../UICamera"}},
    },
    node {
        "Application",
        with.InitReferenceProvider {
            inputView = "/Input", uiContainer = "/UIContainer", commonContainer = "/Common",
            optionsObject = assetPath "/Options.prefab",
        },
        with.AppInitComponent {referenceProvider = "."},
    },
})
