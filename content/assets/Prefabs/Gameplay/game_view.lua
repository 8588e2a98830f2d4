-- The scene of every level: its camera and background, and the field with its tiles, frame and containers.
local c = require "kit.palette"
local d = require "kit.draw"
local pieces = require "kit.pieces"
local view = require "kit.view"
local world = require "kit.world"

local CELL, FRAME = pieces.CELL, 24
local BOARD = "#191836"

-- Tiles and frame --------------------------------------------------------------------------------------------------

local function piece(name, width, height, drawing) sprite(name, {width, height, corner = true, trim = false}, drawing) return spritePath(name) end

--- The frame's moulding, outwards from the cells. `along(offset)` is the line that far from them.
local function moulding(along)
    return map({{14, 19, "#3a2410"}, {14, 14, "#a9741f"}, {13.5, 10, c.brass}, {12.5, 5.5, "#f3cf72"}, {12, 2, "#fff4c8"}}, function(band)
        return d.stroke(along(band[1]), band[3], band[2])
    end)
end

local function roundCell(offset) return ("M%s-20V12A%s %s 0 0 1 12 %sH-20"):format(FRAME + offset, 12 + offset, 12 + offset, FRAME + offset) end
local function roundHole(offset) return ("M%s 60V28A%s %s 0 0 1 28 %sH60"):format(offset, 28 - offset, 28 - offset, offset) end

local face = d.box(CELL / 2, CELL / 2, CELL - 5, CELL - 5, 13)
local frame = with.FieldBackground {
    background = piece("FieldTile", CELL, CELL, {
        d.fill(d.rect(0, 0, CELL, CELL), BOARD), d.fill(face, d.radial({"#3d3f82", "#2c2d66"}, 0.5, 0.42, 0.75)),
        d.crescent(face, 0, 2, "#7c7fd0", 0.35), d.crescent(face, 0, -3, c.midnight, 0.3),
    }),
    border = piece("FieldBorder", FRAME, 32, {d.fill(d.rect(0, 0, 8, 32), BOARD), moulding(function(x) return d.line {x, -20, x, 52} end)}),
    outerCorner = piece("FieldOuterCorner", 2 * FRAME, 2 * FRAME, {d.fill("M24 0H32V22L22 32H0V24H24Z", BOARD), moulding(roundCell)}),
    innerCorner = piece("FieldInnerCorner", 32, 32, {d.fill("M0 0H32V8L8 32H0Z", BOARD), moulding(roundHole)}),
    elementClip = "../Cells/MainLayer",
}

local bracket = d.rod("M-52-26V-40Q-52-52-40-52H-26", c.gold, 6, 2)
sprite("Selection", {150, 150}, {d.glow(0, 0, 72, c.lamplight, 0.9), d.halo(d.rosette(4, bracket), c.amber, 4)})

-- Flights ----------------------------------------------------------------------------------------------------------

--- From the origin to `finish`, leaving and arriving along the two handles. A flight stretches it to its own ends.
local function curve(name, kind, finish, leaving, arriving)
    return node {
        name, with.BezierCurve3D {}, with.CurveTemplate {type = kind, curve = "."},
        node {"Start", with.BezierPoint3D {rightHandle = leaving}},
        node {"End", position = finish, with.BezierPoint3D {leftHandle = arriving}},
    }
end

local function easing(name, keys) return node {name, with.EasingComponent {animationCurve = keys}} end

local flights = node {
    "Flights",
    with.GameTemplateProvider {
        flyEasingCurve = "BonusEasing", casketEasingCurve = "CasketEasing", curveTemplates = {"High", "Low", "Swerve"},
        casketCurveTemplates = {"Up", "Rising", "Level", "Sinking", "Down"},
    },
    easing("BonusEasing", {{0, 0}, {1, 1, "InSine"}}),
    easing("CasketEasing", {{0, 0}, {1, 1, "InOutSine"}}),
    curve("High", "Block", {8, 0}, {2, 2.2}, {-2, 2.2}),
    curve("Low", "Block", {8, 0}, {1.5, -3}, {-2.5, -2}),
    curve("Swerve", "Block", {8, 0}, {3, 2}, {-3, -2.5}),
    curve("Up", "None", {1, 4}, {-0.6, 2}, {0, 1}),
    curve("Rising", "None", {3, 3}, {0, 2.4}, {-1.2, 1}),
    curve("Level", "None", {4, 0.8}, {0.6, 1.8}, {-1, 1.2}),
    curve("Sinking", "None", {3, -3}, {0.8, 2.2}, {0, 2.4}),
    curve("Down", "None", {1, -4}, {0.8, 2}, {0.3, 2.4}),
}

template("GameView", node {
    with.GameView {
        fieldView = "#Field", gameBackground = "Background", uiAnimationContainer = "UIAnimations", templateProvider = "Flights", gameCamera = "Camera",
    },
    node {"Camera", position = {0, 0, -10}, with.Camera {orthographicSize = 5.4, layers = {"Default"}, backgroundColor = c.midnight}, with.CameraBehaviour {camera = "."}, with.CameraWidthFitter {}},
    world.sprite {
        "Background", sprite = "/Gameplay/Backgrounds/0000_CalverinApartment", sortingLayer = "Gameplay - GameBg",
        with.FullScreenImage {spriteRenderer = ".", camera = "../Camera"},
    },
    world.sprite {
        -- Its middle 130 pixels of a screen 1080 high from the right edge and 240 from the top: below the top bar that a
        -- won level shows, and right of the widest board.
        "Moon", sprite = "/Gameplay/Backgrounds/Moon", sortingLayer = "Gameplay - GameBg", order = 1,
        with.ViewCornerImage {spriteRenderer = ".", camera = "../Camera", fromCorner = {130 / 1080, 240 / 1080}, height = 600 / 1080},
    },
    node {"FieldContainer", view.follower {}, world.group {
        "Field", sortingLayer = "Gameplay - Field",
        with.BoxCollider2D {},
        with.FieldView {
            fieldBackground = "Tiles", selectionView = "Selection", elementPool = "Pool", elementFallVerticalOffsetTransform = "FallStart",
            structureContainer = "Structures", substrateContainer = "Cells/Substrates", mainLayerContainer = "Cells/MainLayer",
            coverContainer = "Cells/Covers",
            animationContainer = "Animations", elementClip = "Cells",
        },
        node {"Tiles", with.MeshFilter {}, with.MeshRenderer {sortingLayer = "Gameplay - Field"}, frame},
        node {"Selection", active = false, with.View {}, world.sprite {"Marker", sprite = "Selection", sortingLayer = "Gameplay - Substrate - Effect", motion = "Pulse"}},
        node {"Pool"}, node {"FallStart"},
        -- The fixtures that lie on the edges of cells, a belt's hoods, portals and barriers, reach over the frame. The
        -- elements show only within the field, and those that move only within its cells: what falls in comes out from
        -- under the frame, at the top and below each hole, and a belt's trays slide out under its hoods.
        node {"Structures"},
        node {"Cells", with.ClipArea {}, node {"Substrates"}, node {"MainLayer", with.ClipArea {}}, node {"Covers"}},
        node {"Animations"},
    }},
    node {"UIAnimations"},
    flights,
})
