-- The icons of what is sold and won, and of the communities.
local c = require "kit.palette"
local d = require "kit.draw"
local t = require "kit.treasure"

local function placed(x, y, scale, drawing) return d.group {x = x, y = y, scale = scale, drawing} end

local PACKS = {
    {t.stack(34, -4, 3), t.coin(-22, -42, 42, -12)},
    {t.stack(0, -16, 8), t.stack(-60, -4, 4), t.stack(60, -6, 6), t.coin(-4, -34, 36, 10)},
    {t.stack(-84, -4, 4), t.purse(c.teal), t.coin(76, -26, 30, 14)},
    {placed(-56, -16, 0.85, t.purse(c.teal)), placed(38, -4, 1.1, t.purse(c.plum)), t.heap(-70, 4, 3, 2), t.coin(112, -22, 28, 14)},
    {t.chest(c.wood), t.stack(-112, 10, 3), t.coin(108, -20, 28, 14)},
    {
        placed(-108, -12, 0.62, t.purse(c.teal)), t.stack(122, -8, 9), placed(0, -10, 1.02, t.chest(c.plum)), t.heap(-72, 10, 4, 2), t.heap(92, 10, 3, 2),
        d.at(-34, -136, d.gem(d.around(0, 0, 6, {21}), c.red)), d.at(38, -126, d.gem(d.around(0, 0, 8, {18}), c.aqua)), t.coin(14, -16, 26),
    },
}
for number, pack in ipairs(PACKS) do
    local zoom = number <= 2 and 1.75 or number == 3 and 1.35 or 1.22
    sprite("Products/CoinPack/CoinPack_" .. number, {440, 340}, {
        d.shadow(placed(0, number <= 2 and 110 or 124, zoom, pack)), d.sparkle(-84, -30, 17), d.sparkle(92, -56, 12),
    })
end

sprite("Products/UnlimitedLives/UnlimitedLives", {340, 340}, d.shadow(placed(0, 0, 2.6, t.endlessHeart())))
sprite("Prizes/UnlimitedLives", {224, 224}, d.shadow(placed(0, 0, 1.65, t.endlessHeart()), 3))
sprite("Prizes/Coins", {224, 224}, {d.shadow(placed(0, 72, 1.05, PACKS[2]), 3), d.sparkle(-40, -30, 14)})

local shield = "M0-88Q36-68 74-72C80 10 52 66 0 92C-52 66-80 10-74-72Q-36-68 0-88Z"
sprite("Community/1", {224, 224}, d.shadow {
    d.brassPlate(shield), placed(0, 0, 0.84, d.solid(shield, c.plum, {line = 3})),
    d.solid("M-34-4C-38-58 38-58 34-4Z", c.teal, {line = 3, inside = {d.fill(d.box(0, -10, 80, 12), c.gold), d.gleam(-14, -32, 9, 4)}}),
    d.solid("M-50-8Q0 6 50-8Q48 12 0 12T-50-8Z", c.teal, {line = 3, bevel = 2}),
    d.rod("M22 42Q30 60 8 64", c.brass, 2.5, 1.5), d.fill(d.circle(6, 36, 16), "#bfeaf5"), d.rod(d.circle(6, 36, 16), c.brass, 5, 2),
})
sprite("Community/2", {224, 224}, d.shadow {
    d.group {rotate = 8, d.solid(d.box(6, 4, 146, 164, 6), c.tan)},
    d.group {
        rotate = -6,
        d.solid(d.box(0, 0, 146, 168, 6), c.tan, {paint = d.paper}),
        d.stroke("M-54-62H54", c.plum, 14), d.stroke("M-58-44H58", c.sepia, 2.5),
        times(7, function(i) return d.stroke(d.line {14, 14 * i - 40, 56 - i % 3 * 6, 14 * i - 40}, c.sepia, 4, 0.6) end),
        d.fill(d.box(-28, 16, 62, 92, 4), c.indigo), d.glow(-28, 14, 34),
        d.solid("M-42-2H-14L-18 34H-38Z", c.amber, {line = 2, bevel = 0}), d.brassPlate("M-46-2L-28-20L-10-2Z" .. d.box(-28, 38, 26, 7, 2), {line = 2, bevel = 1}),
    },
})
