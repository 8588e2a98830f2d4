-- The HUD round the board, all of it inactive until a level starts. Fields of GameScreenUIView: gamePanelView,
-- accumulativeBonusView, settingsButton, settingsPanel.
local items = require "_level_items"
local ui = require "kit.ui"

local function art(name) return "Prefabs/UI/Level/" .. name end

--- The middle of the room left of the widest board, whatever the screen's proportions: boards are centred at 0.56 of the
--- width, and the widest reaches 696 to the left of that with its frame.
local LEFT_SHARE, LEFT_OFFSET = 0.28, -348
--- Likewise the middle of the room right of it.
local RIGHT_SHARE, RIGHT_OFFSET = 0.78, 348
-- On a screen held upright the board lies between the counters' plaque, which ends 716 below the top, and the
-- boosters, which end 360 above the bottom, and grows to fill the room across: FieldPositionSystem keeps the cells
-- within paddings measured from these.

local gamePanel = ui.box {
    "GamePanel", fill = 0, active = false,
    with.UIGamePanel {
        levelDisplay = "#LevelNumber", moveCountDisplay = "#MoveCount", goalDataGroupView = "#Goals", boosterDataGroupView = "Boosters",
        emitBonusMovesPosition = "#MoveCount", boosterMovesApplyPosition = "#MoveCount",
    },
    -- Tutorial hints keep clear of the counters and buttons.
    ui.plaque {
        anchor = {LEFT_SHARE, 1}, pivot = "Top", at = {LEFT_OFFSET, -76}, size = {304, 640}, with.UITutorialKeepClear {},
        ui.image {
            "Ribbon", sprite = "Kit/Ribbon", sliced = true, size = {520, 152}, scale = 0.68, anchor = "Top", at = {0, -8},
            with.UITutorialKeepClear {},
            -- The word and the number take the widths of their texts, and stand together in the middle in any language.
            ui.box {
                "Title", at = {0, 14}, size = {400, 76},
                with.UIHorizontalLayoutGroup {spacing = 14, childAlignment = "MiddleCenter", childControlWidth = true, childForceExpandWidth = false},
                ui.label {"Level", style = "title", fontSize = 48, key = "game_panel_level", align = "Right", size = {200, 76}},
                ui.label {"LevelNumber", style = "title", fontSize = 48, text = "1", align = "Left", size = {100, 76}},
            },
        },
        ui.label {"Moves", style = "caption", key = "game_panel_moves", anchor = "Top", at = {0, -90}, size = {220, 48}},
        ui.label {"MoveCount", style = "figure", text = "0", align = "Midline", anchor = "Top", at = {0, -166}, size = {230, 140}},
        ui.divider {anchor = "Top", at = {0, -238}, size = {230, 24}},
        ui.list {
            "Goals", item = template("GamePanelGoal", items.goal {size = 160}), vertical = true, ready = 2, spacing = 10,
            anchor = "Bottom", at = {0, 216}, size = {220, 346}, with.UITutorialTarget {cornersRadius = 32},
        },
    },
    ui.list {
        "Boosters", item = template("GamePanelBooster", items.booster {size = 168}), vertical = true, ready = 2, spacing = 0,
        anchor = {LEFT_SHARE, 0}, at = {LEFT_OFFSET, 190}, size = {190, 340}, with.UITutorialKeepClear {},
    },
}

local bonusMeter = ui.image {
    "AccumulativeBonusBar", sprite = art "Dial", active = false,
    with.CanvasGroup {},
    with.UITutorialTarget {cornersRadius = 118},
    with.UITutorialKeepClear {},
    with.UIAccumulativeBonus {
        scaleView = "Charge", iconView = "Icon", progressTransform = "Marker", progressAnimation = "Marker/Spark",
        lightningAnimation = "Lightning", activationAnimation = "Activation",
    },
    ui.image {"Charge", sprite = art "DialCharge", with.UIImage {type = "Filled", fillMethod = "Radial", fillOrigin = "Top", fillAmount = 0}},
    ui.icon {size = {118, 118}, motion = "Breathe"},
    ui.box {
        "Marker", at = {0, 81}, animated = true,
        ui.skeleton {"Spark", data = items.rig "DialSpark", idle = "Idle"},
        ui.image {"Bolt", sprite = art "Bolt", scale = 0.8},
    },
    ui.skeleton {"Lightning", data = items.rig "DialLightning", active = false},
    ui.skeleton {"Activation", data = items.rig "DialActivation", active = false},
}

--- The room right of the widest board is as narrow as the gear at 16:9, so the dial shrinks to the gear's size, and
--- both keep to the middle of that room. The meter itself keeps a scale of 1 whenever it is shown.
local DIAL_SCALE = 0.6
local bonusRoom = ui.box {"BonusRoom", anchor = {RIGHT_SHARE, 1}, at = {RIGHT_OFFSET, -112}, scale = DIAL_SCALE, bonusMeter}

--- The strip's size is the one that its animation unfolds it to.
local GEAR, STRIP = {RIGHT_OFFSET, 96}, {139, 576}

local function stripButton(place, spec)
    local piece = spec.activeSprite and ui.toggleButton or ui.spriteButton
    return piece(extend({anchor = "Bottom", at = {0, 84 + 104 * place}, ui.skeleton {"Glint", data = items.rig "ButtonGlint"}}, spec))
end

local settingsPanel = ui.box {
    "GameSettingsPanel", fill = 0, active = false,
    with.UISettingsPanel {
        musicButton = "#Music", soundButton = "#Sound", sendReportButton = "#Report", exitButton = "#Exit",
        musicButtonAnimation = "#Music/Glint", soundButtonAnimation = "#Sound/Glint", reportButtonAnimation = "#Report/Glint",
        exitButtonAnimation = "#Exit/Glint", settingsButtonAnimated = "#TurningGear",
        collider = "Strip", raycastInterceptingArea = "Outside", panelTransform = "Strip", backgroundTransform = "Strip/Plaque",
    },
    ui.box {"Outside", fill = 0, with.UIRaycastInterceptingArea {enabled = false}},
    ui.box {
        "Strip", anchor = {RIGHT_SHARE, 0}, pivot = "Bottom", at = {GEAR[1], GEAR[2] - 75}, size = STRIP, animated = true,
        with.BoxCollider2D {size = STRIP, offset = {0, STRIP[2] / 2}},
        ui.image {"Plaque", sprite = art "Strip", sliced = true, blocks = true, anchor = "Bottom", pivot = "Bottom", size = STRIP, animated = true},
        stripButton(1, {"Music", sprite = art "MusicOff", activeSprite = art "MusicOn", auto = false}),
        stripButton(2, {"Sound", sprite = art "SoundOff", activeSprite = art "SoundOn", auto = false}),
        stripButton(3, {"Report", sprite = art "Report"}),
        stripButton(4, {"Exit", sprite = art "Exit"}),
    },
}

local settingsButton = ui.roundButton {
    "GameSettingsButton", icon = "Kit/Gear", anchor = {RIGHT_SHARE, 0}, at = GEAR, size = {140, 140}, active = false,
    with.UITutorialKeepClear {},
    ui.skeleton {"TurningGear", data = items.rig "SettingsGear", active = false},
}

return {
    fields = {
        gamePanelView = "GamePanel", accumulativeBonusView = "BonusRoom/AccumulativeBonusBar",
        settingsButton = "GameSettingsButton", settingsPanel = "GameSettingsPanel",
    },
    objects = {gamePanel, bonusRoom, settingsPanel, settingsButton},
}
