-- The title screen: the two detectives rise before the city, and the buttons follow.
local m = require "kit.motion"
local title = require "kit.title"
local ui = require "kit.ui"

local NOT_CONNECTED, SHOWING_NOT_CONNECTED, UNTIL_COVERED = 1, 4, 15

local function detective(name, x, scale)
    local rig = assetPath("Title/" .. name .. "_SkeletonData.asset")
    return title.layer {name, ui.skeleton {"Rig", data = rig, idle = "Idle", anchor = "Bottom", at = {x, -14}, scale = {scale, scale, 1}}}
end

local function rise(at) return m.slideIn {at = at, time = 0.7, y = -860, ease = "OutCubic"} end

local appear = machine("MainLaunchScreen", {
    triggers = {
        Appear = {["."] = m.fadeIn(), Calverin = rise(0.1), Assistant = rise(0.25), ["Buttons/Launch"] = m.pop {at = 0.6}, ["Buttons/Login"] = m.pop {at = 0.75}},
    },
})

template("MainLaunchScreen", ui.states("MainLaunchScreenViewStateBehaviour", title.layer {
    layer = "UI",
    with.MainLaunchScreenView {launchButton = "#Play", facebookLoginButton = "#SignIn", stateBehaviour = ".", animation = "Screen", fill = "Fill"},
    title.animated {
        "Screen", machine = appear, ui.shownIn(UNTIL_COVERED),
        title.city(), title.shade(), title.logo(), detective("Calverin", -660, 1), detective("Assistant", 670, 1.05),
        ui.box {
            "Buttons", anchor = "Bottom",
            ui.box {"Launch", at = {0, 260}, ui.button {"Play", key = "main_launch_screen_launch_btn_label", color = "Green", size = {420, 132}, motion = "Pulse"}},
            ui.box {
                "Login", at = {0, 110}, ui.shownIn(NOT_CONNECTED + SHOWING_NOT_CONNECTED),
                ui.button {"SignIn", key = "main_launch_screen_facebook_btn_label", scale = {0.78, 0.78, 1}},
            },
        },
    },
    ui.fill {active = false, color = "#000000"},
}, "FacebookNotConnected"))
