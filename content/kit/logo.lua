-- The game's name in gold on a plum board in a brass frame: about 960 by 360, round its middle.
local c = require "kit.palette"
local d = require "kit.draw"

local BOARD = "M-400-96Q-200-100-110-124Q0-160 110-124Q200-100 400-96Q408-52 452-44Q470 0 452 44Q408 52 400 96"
    .. "Q200 100 110 112Q0 132-110 112Q-200 100-400 96Q-408 52-452 44Q-470 0-452-44Q-408-52-400-96Z"
local CRYSTALS = {{-92, c.blue, 6, 19}, {92, c.green, 8, 19}, {0, c.red, 5, 30}}

return function()
    local function name(dy, paint, outline) return d.text(0, 58 + dy, "Calverin", {size = 184, color = paint, outline = outline}) end
    return {
        d.mirrored(d.rod("M30-150C90-186 150-168 160-138C164-118 136-116 138-136M166-124C220-150 290-140 310-112", c.brass, 8, 3)),
        d.solid(BOARD, c.plum, {paint = d.radial({"#a04a90", c.plum, "#3c1642"}, 0.5, 0.3, 0.7), inside = d.inset(BOARD, 22)}),
        d.rod(BOARD, c.brass, 14), d.mirrored(d.rivet(430, 0, 9)),
        name(8, "#2b1026", "#2b1026"), name(0, "#2b1026", "#2b1026"), name(5, "#a8641a"),
        name(0, d.linear {{0.2, "#fffbe0"}, {0.5, "#ffd970"}, {0.8, "#f0a030"}}),
        map(CRYSTALS, function(gem) return d.at(gem[1], gem[1] == 0 and 126 or 116, d.gem(d.around(0, 0, gem[3], {gem[4]}), gem[2])) end),
        d.at(0, -152, {d.fill(d.circle(0, 0, 26), d.radial {c.white, c.lamplight, c.amber}), d.rod(d.circle(0, 0, 28), c.brass, 8, 3), d.sparkle(0, 0, 17, c.orange)}),
        d.sparkle(-318, -52, 24), d.sparkle(300, -20, 15),
    }
end
