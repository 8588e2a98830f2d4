-- The settings with their two tabs, the request to allow reminders, and the form for reporting a problem.
local parts = require "_shop_parts"
local ui = require "kit.ui"

local OFF, ON = 1, 2

local function toggling(button) return ui.states("UIToggleButtonStateBehaviour", button, "Common") end

local function switch(name, sign, key, x, isAuto)
    return ui.box {
        name .. "Switch", at = {x, 190}, size = {176, 176},
        toggling(ui.toggleButton {
            name, sprite = "Kit/RoundGrey", activeSprite = "Kit/RoundTeal", auto = isAuto,
            with.UIToggleButton {stateSwitcher = "."},
            ui.icon {sprite = parts.art(sign), at = {0, 2}, size = {100, 100}},
            ui.icon {"Strike", sprite = parts.art "Strike", at = {0, 2}, ui.shownIn(OFF)},
        }),
        ui.label {key = key, style = "caption", fontSize = 36, at = {0, -112}, size = {310, 54}},
    }
end

local function caption(name, key, state)
    return ui.label {name, key = key, style = "button", outline = "#2b1630", align = "Midline", fill = {36, 32, 36, 16}, ui.shownIn(state)}
end

local function page(spec) return ui.box(extend({fill = {70, 70, 70, 150}, with.UITabContent {}}, spec)) end

local settingsPage = page {
    "SettingsPage",
    with.UISettingsWindowSettingsTab {
        supportButtonDisplay = "Support", markButtonDisplay = "Rate", fbButtonDisplay = "#Connect", notifyButtonDisplay = "#Reminders",
        musicButtonDisplay = "#Music", soundButtonDisplay = "#Sound", fbMotivationTextDisplay = "#Motivation", versionDisplay = "Version",
    },
    switch("Sound", "Sound", "settings_window_sound", -330, true), switch("Music", "Music", "settings_window_music", 0, true),
    switch("Reminders", "Bell", "enable_notify_window_title", 330, false),
    ui.well {
        "Club", at = {0, -50}, size = {1060, 170},
        ui.icon {sprite = "Icons/Community/1", anchor = "Left", at = {96, 0}, size = {150, 150}},
        ui.label {"Motivation", text = "Sign in", align = "Left", fill = {190, 16, 380, 16}},
        toggling(ui.toggleButton {
            "Connect", sprite = "Kit/ButtonGreen", activeSprite = "Kit/ButtonPlum", auto = false, sliced = true, size = {340, 132}, anchor = "Right", at = {-196, -2},
            with.UIToggleButton {stateSwitcher = "."},
            caption("SignIn", "settings_window_facebook_disconected", OFF), caption("SignOut", "settings_window_facebook_exit", ON),
        }),
    },
    ui.button {"Support", key = "settings_window_support", at = {-230, -220}, size = {420, 132}},
    ui.button {"Rate", key = "settings_window_mark", at = {230, -220}, size = {420, 132}},
    ui.label {"Version", text = "Version 1.0", style = "caption", fontSize = 28, anchor = "Bottom", at = {0, 12}},
}

local SLOT = {360, 580}

local community = template("CommunityRenderer", ui.card {
    "Community", size = SLOT,
    with.UISettingsWindowCommunityRenderer {iconDisplay = "Icon", titleDisplay = "Title", labelDisplay = "Text", actionButton = "Visit"},
    ui.icon {at = {0, 156}, size = {210, 210}},
    ui.label {"Title", style = "heading", fontSize = 36, at = {0, 10}, size = {310, 90}},
    ui.label {"Text", fontSize = 32, at = {0, -88}, size = {300, 110}},
    ui.button {"Visit", key = "settings_window_community_action_button", anchor = "Bottom", at = {0, 84}, size = {300, 120}},
})

local emptyPlate = template("EmptyCommunityPlate", ui.well {
    "EmptyPlate", size = {SLOT[1] - 16, SLOT[2] - 16},
    ui.icon {sprite = "Kit/Magnifier", color = "#ffffff60", size = {150, 150}},
})

local function tab(name, key, x, isOn)
    local function face(faceName, color) return ui.image {faceName, sprite = "Kit/Button" .. color, sliced = true, fill = 0} end
    return ui.image {
        name, sprite = "Kit/ButtonGrey", sliced = true, blocks = true, size = {440, 132}, anchor = "Top", at = {x, -50},
        with.UITabButton {isOn = isOn, graphic = "On", group = "..", pressedScale = 0.96},
        face("On", "Plum"),
        ui.label {key = key, style = "title", fontSize = 50, align = "Midline", fill = {36, 32, 36, 16}},
    }
end

template("SettingsWindow", ui.window {
    as = "UISettingsWindow", size = {1280, 860},
    with.UISettingsWindow {settingsTabDisplay = "SettingsPage", communityTabDisplay = "CommunityPage"},
    with.ToggleGroup {},
    with.UITabBar {buttons = {"SettingsTab", "CommunityTab"}, contents = {"SettingsPage", "CommunityPage"}},
    tab("SettingsTab", "settings_window_tab_settings", -230, true), tab("CommunityTab", "settings_window_tab_community", 230, false),
    settingsPage,
    page {
        "CommunityPage", active = false,
        with.UISettingsWindowCommunityTab {communityDataGroup = "List", emptyCommunityPlate = emptyPlate},
        ui.list {item = community, fill = 0, spacing = 16},
    },
})

template("EnableNotifyWindow", ui.window {
    as = "UIEnableNotifyWindow", size = {1200, 720}, key = "enable_notify_window_title",
    with.UIEnableNotifyWindow {laterButtonDisplay = "Later", enableButtonDisplay = "Enable"},
    parts.portrait {who = "Assistant", at = {-340, 44}, ui.medallion {icon = parts.art "Bell", at = {130, -120}, size = {140, 140}, motion = "Wiggle"}},
    ui.well {at = {200, 44}, size = {620, 310}, ui.label {key = "enable_notify_window_message", fontSize = 44, fill = 30}},
    ui.button {"Later", key = "enable_notify_window_later_button", anchor = "Bottom", at = {-210, 134}},
    ui.button {"Enable", key = "enable_notify_window_enable_button", color = "Green", anchor = "Bottom", at = {210, 134}},
})

local function heading(key, y) return ui.label {key = key, style = "caption", fontSize = 38, align = "Left", at = {0, y}, size = {960, 56}} end

template("BugReportingWindow", ui.window {
    as = "UIBugReportingWindow", size = {1160, 880}, key = "bug_report_window_title",
    with.UIBugReportingWindow {descriptionInput = "Description", emailInput = "Email", sendTrigger = "Send"},
    heading("bug_report_window_description_label", 276),
    ui.input {"Description", key = "bug_report_input_description", multiline = true, limit = 500, at = {0, 104}, size = {990, 280}},
    heading("bug_report_window_email_label", -80),
    ui.input {"Email", key = "bug_report_window_email_placeholder", limit = 80, submit = "../Send", at = {0, -160}, size = {990, 96}},
    ui.button {"Send", key = "bug_report_window_button_label", color = "Green", anchor = "Bottom", at = {0, 134}, size = {420, 132}},
})
