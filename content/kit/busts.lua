-- The cast from the waist up, for portraits, title art, windows and comics.
--
--   busts.calverin {mood = "Happy", look = {1, 0}, tilt = -4}    about 600 wide and 720 high
--   busts.assistant {mood = "Surprised", turn = 30}              about 400 wide and 520 high
--
-- So too `tock`, `orwen`, `fitch` and `pennywhistle`. All stand on the origin. Moods: Default, Happy, Surprised, Worried,
-- Thinking, Angry, Blink, Yawn. `look` turns the eyes (-1 to 1, y down) and `turn` the head, to the right, in degrees.
-- For a rig, take the `Body` and the `Head` apart: a head is drawn round its middle, which lies `busts.headHeight[name]`
-- above the body's origin. `magnifier` and `lantern` are a raised arm, drawn from its elbow.
local body = require "kit.cast.body"
local c = require "kit.palette"
local cast = require "kit.cast"
local d = require "kit.draw"
local viewFrom = require "kit.cast.view"

local busts = {headHeight = {}}

local function define(name, character)
    local function head(options)
        options = options or {}
        return character.head(viewFrom(options.turn or 0), cast.expression(options))
    end
    local function trunk()
        local view = viewFrom(0)
        local tail = character.tail and d.group {x = character.body.width * 0.26, y = -16, scale = {-1, 1}, character.tail(view)}
        return d.clip(d.rect(-600, -900, 1200, 904), {character.showsTail and tail, body.bust(view, character.body)})
    end
    local function bust(options) return {trunk(), d.group {y = -character.headHeight, rotate = options and options.tilt, head(options)}} end
    if name then
        busts.headHeight[name], busts[name .. "Head"], busts[name .. "Body"], busts[name] = character.headHeight, head, trunk, bust
    end
    return bust
end

for _, uid in ipairs(cast.uids) do
    define(uid:lower(), cast.character(uid))
end
define("assistant", cast.character("Ruvora"))

--- The bust of a character in one of its `variants`: busts.dressed("Ruvora", "Festival") {mood = "Happy"}.
function busts.dressed(uid, variant)
    local character = cast.character(uid)
    return define(nil, character.variants[variant](character))
end

local badger, mouse = cast.character("Calverin").arms, cast.character("Ruvora").arms

function busts.magnifier()
    return {
        d.solid("M-58 30C-62-40-50-110-40-150H44C58-100 66-30 58 30Q0 70-58 30Z", badger.sleeve, {line = 5, bevel = 7}),
        d.solid(d.box(2, -150, 100, 34, 12), badger.cuff), d.rivet(30, -150, 7),
        d.rod("M2-176V-270", c.walnut, 22), d.brassPlate(d.box(2, -270, 32, 24, 6)),
        d.fill(d.circle(2, -356, 76), d.radial({c.alpha("#eaffff", 0.6), c.alpha("#7fd0e8", 0.22), c.alpha("#4f8fd0", 0.5)}, 0.35, 0.3, 0.8)),
        d.rod(d.circle(2, -356, 78), c.brass, 15), d.stroke(d.arc(2, -356, 56, 195, 255), c.white, 9, 0.8),
        d.at(2, -202, body.paw(badger.paw, 1.08)),
    }
end

function busts.lantern()
    return {
        d.solid("M-34 20C-52-40-74-100-96-150L-44-174C-10-120 22-60 36-6Q14 44-34 20Z", mouse.sleeve, {line = 4.5, bevel = 6}),
        d.group {x = -72, y = -164, rotate = -24, d.solid(d.box(0, 0, 66, 24, 9), mouse.cuff, {line = 3.5})},
        d.at(-152, -104, {
            d.glow(0, 0, 170), d.rod("M0-56C-10-100 40-112 62-94", c.brass, 6, 3),
            d.solid("M-36-36H36L28 44H-28Z", c.amber, {paint = d.radial {c.white, c.lamplight, c.amber}, bevel = 0}),
            d.fill("M0-16Q20 14 0 26Q-20 14 0-16Z", c.orange), d.fill("M0 0Q10 16 0 23Q-10 16 0 0Z", c.white),
            d.brassPlate("M-46-34L-16-62H16L46-34Z"), d.brassPlate(d.box(0, 50, 72, 16, 6)),
        }),
        d.group {x = -86, y = -196, rotate = -24, body.paw(mouse.paw, 0.7)},
    }
end

return strict(busts, "bust")
