-- The dialog panel, under the location's HUD and the cover. `fields` are those of LocationScreenView.
local parts = require "_story_parts"
local ui = require "kit.ui"

local BALLOON_WIDTH, BALLOON_HEIGHT, BALLOON_Y, LINE_HEIGHT = 980, 310, 205, 120

local function letterbox(name, edge, contents)
    return ui.box {
        name, animated = true, size = {0, LINE_HEIGHT}, at = {0, (0.5 - edge) * LINE_HEIGHT},
        with.RectTransform {anchorMin = {0, edge}, anchorMax = {1, edge}},
        ui.image {"Band", sprite = parts.art "Letterbox", sliced = true, fill = 0, scale = {1, 1 - 2 * edge}},
        contents,
    }
end

local function portrait(name)
    return ui.icon {
        name, size = {520, 600}, pivot = "Bottom", active = false,
        parts.riding("Character", {enabled = false, followLocalScale = false}),
    }
end

--- `outwards` is -1 on the left and 1 on the right.
local function collocutor(side, outwards)
    return ui.box {
        side, anchor = "Bottom", size = {0, 0},
        with.DialogPanelCollocutorView {
            emotionAnimation = "Portraits", emotionDisplayA = "Portraits/A", emotionDisplayB = "Portraits/B",
            emotionBoneFollowerA = "Portraits/A", emotionBoneFollowerB = "Portraits/B",
            namePanelAnimation = "NamePanel", namePanelDisplay = "NamePanel/Plate", namePanelBoneFollower = "NamePanel/Plate",
            nameDisplay = "NamePanel/Plate/Name", arrowDisplay = "Arrow",
        },
        ui.skeleton {"Portraits", data = parts.rig("Portraits" .. side), at = {outwards * 710, 0}, size = {0, 0}, portrait "A", portrait "B"},
        ui.image {
            "Arrow", sprite = parts.art "BalloonTail", animated = true, active = false,
            at = {outwards * (BALLOON_WIDTH / 2 + 2.5), BALLOON_Y + 30}, scale = {-outwards, 1},
        },
        ui.skeleton {
            "NamePanel", data = parts.rig "NamePlate", at = {outwards * 200, BALLOON_Y + BALLOON_HEIGHT / 2 - 14},
            ui.image {
                "Plate", sprite = parts.art "NamePlate", sliced = true, size = {460, 100}, active = false,
                parts.riding("Label", {enabled = false}),
                -- A name stays on one line: a long one shrinks to the smallest size of text, and a longer one widens the plate.
                ui.label {"Name", style = "title", fontSize = 40, align = "Midline", fill = {48, 20, 48, 18}, wrap = false},
            },
        },
    }
end

local panel = ui.box {
    "DialogPanel", fill = 0, active = false,
    with.DialogPanelView {
        topLine = "TopLine", bottomLine = "BottomLine", leftCollocutorView = "Left", rightCollocutorView = "Right",
        dialogBalloonAnimation = "Balloon", dialogLineTextDisplay = "#Line", skipLineIconDisplay = "#Next",
        skipLineClickableArea = "SkipLine", skipDialogButton = "#SkipDialog",
    },
    ui.area {"SkipLine", sound = "None"},
    letterbox("BottomLine", 0),
    letterbox("TopLine", 1, ui.spriteButton {
        "SkipDialog", sprite = parts.art "NamePlate", sliced = true, anchor = "Right", at = {-200, 4}, size = {330, 100},
        ui.label {key = "dialog_skip_label", style = "title", fontSize = 36, align = "Midline", fill = {48, 20, 48, 18}},
    }),
    ui.skeleton {
        "Balloon", data = parts.rig "Balloon", anchor = "Bottom", at = {0, BALLOON_Y},
        ui.image {
            "Paper", sprite = parts.art "Balloon", sliced = true, size = {BALLOON_WIDTH, BALLOON_HEIGHT}, parts.riding "Balloon",
            ui.label {"Line", fontSize = 44, fill = {72, 56, 72, 58}},
            ui.skeleton {"Next", data = parts.rig "Next", anchor = "Bottom", at = {0, 22}, active = false},
        },
    },
    collocutor("Left", -1),
    collocutor("Right", 1),
}

return {fields = {dialogPanel = "DialogPanel"}, objects = {panel}}
