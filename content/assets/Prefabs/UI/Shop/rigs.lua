-- The skeletons of the shop's, the prizes' and the riddle's windows.
local c = require "kit.palette"
local m = require "kit.motion"

local function sparks(count, radius)
    return times(count, function(i)
        local angle = 2 * math.pi * i / count + 0.4
        return {"spark" .. i, sprite = "Kit/Sparkle", color = c.lamplight, x = radius * math.cos(angle), y = radius * math.sin(angle), alpha = 0}
    end)
end

--- The sparks light up one after another.
local function twinkling(count, at, step)
    local motions = {}
    for i = 1, count do
        motions["spark" .. i] = m.burst {at = at + step * (i * 3 % count), time = 0.6, to = 1.2}
    end
    return motions
end

--- A parcel that arrives, trembles, throws its lid off at `opensAt` and, unless it `stays`, is gone soon after.
local function parcel(name, color, animation, spec)
    local opensAt = spec.opensAt
    skeleton(name, {
        {"parcel", y = -110, scale = spec.scale, {"box", sprite = "Box" .. color}, {"lid", sprite = "Lid" .. color, y = 150}},
        {"flash", sprite = "Kit/Glow", color = c.lamplight, additive = true, alpha = 0, y = 40},
        sparks(7, 190),
        animations = {[animation] = merge(twinkling(7, opensAt, 0.03), {
            parcel = {spec.entrance or false, m.wobble {at = opensAt - 0.5, time = 0.45, degrees = 7}},
            box = {m.squash {at = opensAt - 0.1}, not spec.stays and m.fadeOut {at = opensAt + 0.1}},
            lid = {
                m.slideOut {at = opensAt, time = 0.45, x = 130, y = 190, ease = "OutQuad"},
                m.spin {at = opensAt, time = 0.45, degrees = -50}, m.fadeOut {at = opensAt + 0.15, time = 0.3},
            },
            flash = m.burst {at = opensAt, time = 0.6, to = 3},
            events = spec.events,
        })},
    })
end

parcel("Present", "Plum", "Appearance", {
    opensAt = 1.1, scale = 1.4, entrance = {m.slideIn {time = 0.5, y = 700}, m.fadeIn()},
    events = {{0.45, "Flyed"}, {1.1, "Opening"}, {1.6, "Opened"}},
})
parcel("DailyParcel", "Teal", "GiftAppear", {opensAt = 0.6, stays = true, events = {{0.65, "Ready"}}})
parcel("WinParcel", "Plum", "Appear", {opensAt = 0.6, events = {{0.65, "Opening"}}})
parcel("LoseParcel", "Brown", "Appear", {opensAt = 0.6, scale = 0.8, events = {{0.65, "Opening"}}})

--- Rays that open and then turn. An eighth of a turn brings them onto themselves.
local function rays(name, appear, idle)
    skeleton(name, {
        {"rays", sprite = "Kit/Rays", color = c.amber}, {"glow", sprite = "Kit/Glow", color = c.lamplight, scale = 1.8},
        animations = {
            [appear] = {rays = m.pop {time = 0.6}, glow = m.fadeIn {time = 0.6}},
            [idle] = {rays = m.spin {time = 3, degrees = -45}, glow = m.breathe {time = 3, amount = 0.06}},
        },
    })
end
rays("RewardRays", "Appearance", "Idle")
rays("DailyRays", "LighttAppear", "LighttIdle")
rays("PurchaseRays", "LightAppear", "LightIdle")
rays("LivesRays", "Appear", "LivesGlow")

-- It is played once, so it turns for longer than anybody looks.
skeleton("RiddleRays", {
    {"rays", sprite = "Kit/Rays", color = c.amber, alpha = 0},
    animations = {Glow = {rays = {m.fadeIn {at = 0.6}, m.spin {time = 240, degrees = -3600}}}},
})

skeleton("DailyPrize", {{"prize"}, animations = {PrizeAppear = {prize = {m.pop {time = 0.5}, m.slideIn {time = 0.5, y = -150}}}}})
skeleton("Product", {{"product"}, sparks(7, 210), animations = {ProductAppear = merge(twinkling(7, 0, 0.03), {product = m.pulse {time = 0.6, to = 1.25}})}})

skeleton("OfferPlate", {
    {"glow", sprite = "Kit/Glow", color = c.white, scale = 1.4, alpha = 0.7},
    animations = {PromoSlotAppear = {glow = m.pop {time = 0.7}}},
})
skeleton("OfferRays", {
    {"rays", sprite = "Kit/Rays", color = c.cream, scale = 0.62},
    animations = {BackgroundGlow = {rays = m.spin {time = 3, degrees = -45}}},
})
skeleton("OfferGlare", {
    sparks(4, 90), {"glint", sprite = "Kit/Sparkle", alpha = 0},
    animations = {
        Glare = merge(twinkling(4, 0, 0.7), {duration = 3.2}),
        StickerGlare = {glint = m.burst {at = 1, time = 0.6, to = 1}, duration = 2.4},
        ButtonAppear = {glint = {m.burst {at = 0.3, time = 0.6}, m.slideIn {time = 0.9, x = -200, ease = "Linear"}}},
    },
})

skeleton("Verdict", {
    {"glow", sprite = "Kit/Glow", color = c.lamplight, alpha = 0},
    {"lens", sprite = "Kit/Magnifier", scale = 0.8, alpha = 0}, {"check", sprite = "Kit/Check", scale = 0.8, alpha = 0},
    {"cross", sprite = "Kit/Cross", scale = 0.7, alpha = 0}, sparks(5, 80),
    animations = {
        SelectedAnswerWait = {lens = {{alpha = 1}, m.sway {time = 1, degrees = 14}, m.bob {time = 1}}},
        CorrectAnswerNotSelected = {check = {m.pop {at = 0.3}, m.fadeIn {at = 0.3}}},
        CorrectAnswerSelected = merge(twinkling(5, 0, 0.05), {check = {{alpha = 1}, m.pop()}, glow = m.burst(), events = {m.sound(0, "MissionApply")}}),
        InvalidAnswerSelected = {cross = {{alpha = 1}, m.pop(), m.shake {at = 0.2}}, events = {m.sound(0, "UnavailableAction")}},
    },
})

skeleton("RiddleIcon", {
    {"glow", sprite = "Kit/Glow", color = c.amber, scale = 1.1, alpha = 0}, {"scroll", sprite = "Riddle"}, sparks(4, 76),
    animations = {
        Available = merge(twinkling(4, 0, 0.5), {glow = m.glimmer {time = 2.6}, scroll = {m.bob {time = 2.6, height = 4}, m.wobble {time = 0.7}}}),
        Unavailable = {scroll = {color = {{0, c.white}, {0.3, "#b4aec8"}}, scale = {{0, 1}, {0.3, 0.9, "OutQuad"}}}},
    },
})
