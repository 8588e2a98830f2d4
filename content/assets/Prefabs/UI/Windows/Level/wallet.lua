-- The purse of the level-complete popup, in two halves between which coins fall, and all that glitters round it.
local c = require "kit.palette"
local d = require "kit.draw"
local m = require "kit.motion"

local LEATHER = "#b8562f"

sprite("PurseBack", {300, 260}, {
    d.solid(d.ellipse(0, -58, 104, 38), c.dark(LEATHER, 0.6), {bevel = 0}),
    map({-56, 52, -22, 20}, function(x) return d.solid(d.ellipse(x, -52 - (60 - math.abs(x)) * 0.3, 25, 20), c.gold, {line = 2.5, bevel = 3}) end),
    d.rod("M-104-56C-100-112 100-112 104-56", c.brass, 11),
    d.ball(10, -112, 13, c.brass, 3),
})

local POUCH = "M-104-54Q0-22 104-54C128-10 146 40 126 78C104 118-104 118-126 78C-146 40-128-10-104-54Z"
sprite("PurseFront", {340, 300}, d.shadow({
    d.solid(POUCH, LEATHER, {line = 5, bevel = 9, inside = {
        d.grain(POUCH, c.dark(LEATHER, 0.6), 0.25),
        d.mirrored(d.stroke("M72-40Q84-14 88 8M36-34Q42-16 42-4", c.dark(LEATHER, 0.5), 5, 0.6)),
        '<path d="M-116 14C-126 44-120 64-108 76C-84 102 84 102 108 76C120 64 126 44 116 14" fill="none" stroke="#ffd9a0" stroke-width="3" stroke-dasharray="9 8" opacity="0.8"/>',
    }}),
    d.gleam(-92, 6, 22, 8, -68, 0.45),
    d.rod("M-106-56Q0-20 106-56", c.brass, 13),
    d.mirrored(d.rivet(106, -56, 10)),
    d.ball(-10, -46, 13, c.brass, 3),
}, 6))

local function gulp() return m.squash {at = 0.25, time = 0.4, amount = 0.1} end

skeleton("PurseBack", {{"purse", sprite = "PurseBack"}, animations = {CoinInBack = {purse = gulp()}}})

skeleton("PurseFront", {
    {"purse", sprite = "PurseFront"},
    animations = {
        Appear = {purse = m.pop {time = 0.3}},
        IdleFront = {duration = 1},
        CoinInFront = {purse = gulp(), events = {{0.22, "CoinInEffectReady"}, {0.3, "CounterEffectReady"}}},
        Disappear = {purse = m.vanish {time = 0.3}},
    },
})

local function spinning(seconds) return {scaleX = {{0, 1}, {seconds / 2, 0.15, "InSine"}, {seconds, 1, "OutSine"}}} end

skeleton("FlyingCoin", {
    {"glow", sprite = "Kit/Glow", color = c.amber, additive = true, scale = 0.6},
    {"coin", sprite = "Kit/Coin", scale = 0.7},
    animations = {CoinFly = {coin = spinning(0.4)}},
})

--- A rig of sparks that fly from a glow over the arc `from` to `to`, with an animation for each {seconds, reach}.
local function sparks(name, count, from, to, plays)
    local rig = {{"glow", sprite = "Kit/Glow", color = c.amber, additive = true, alpha = 0}, animations = {}}
    for index = 1, count do
        table.insert(rig, {"spark" .. index, sprite = "Kit/Sparkle", color = index % 2 == 0 and c.lamplight or c.white, alpha = 0})
    end
    for animation, play in pairs(plays) do
        local seconds, reach = table.unpack(play)
        local motions = {glow = m.burst {time = seconds, to = reach / 110}}
        for index = 1, count do
            local x, y = d.polar(reach * (0.7 + 0.3 * (index % 2)), from + (to - from) * (index - 0.5) / count)
            motions["spark" .. index] = {
                x = {{0, 0}, {seconds, x, "OutCubic"}}, y = {{0, 0}, {seconds, y, "OutCubic"}},
                m.burst {time = seconds, from = 1.1, to = 0.4}, m.spin {time = seconds, degrees = 120},
            }
        end
        rig.animations[animation] = motions
    end
    skeleton(name, rig)
end

sparks("CoinInEffect", 6, 20, 160, {CoinInEffect = {0.45, 130}})
sparks("CounterEffect", 8, 0, 360, {CounterEffect = {0.35, 100}, CounterEffectLong = {0.55, 150}})
sparks("PlateEffect", 18, 0, 360, {StartCoinsEffect = {0.9, 520}})
sparks("StarEffect", 14, 0, 360, {DisappearEffect = {0.7, 360}})

--- A rig of coins that set out one after another from round (x, y) and arc to the origin, `lift` above the way.
local function stream(name, animation, spec)
    local motions = {events = spec.events}
    local rig = {animations = {[animation] = motions}}
    for index = 1, 8 do
        local part, start, seconds = "coin" .. index, (index - 1) * 0.045, spec.seconds
        local x, y = spec.x + math.random(-spec.spread, spec.spread), spec.y + math.random(-20, 20)
        table.insert(rig, {part, sprite = "Kit/Coin", scale = 0.7, alpha = 0})
        motions[part] = m.delay(start, {
            x = {{0, x}, {seconds, 0, "OutSine"}},
            y = {{0, y}, {seconds * 0.3, y + spec.lift, "OutQuad"}, {seconds, 0, "InQuad"}},
            alpha = {{0, 0}, {0.05, 1}, {seconds - 0.03, 1}, {seconds, 0}},
            m.repeated(2, spinning(seconds / 2)),
        })
    end
    skeleton(name, rig)
end

stream("StartCoins", "StartCoinsIn", {x = 540, y = 400, spread = 160, lift = 50, seconds = 0.7, events = {{0.55, "CoinsFlown"}}})

local layout = require "_result_layout"
stream("PrizeCoins", "CoinsInPanel", {
    x = layout.prizeCoin[1] - layout.hudCoin[1], y = layout.prizeCoin[2] - layout.hudCoin[2], spread = 50, lift = -50, seconds = 0.65,
})
