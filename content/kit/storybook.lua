-- The pictures of a chapter: comics pages, the notebook's cover, the newspaper's picture and the missions' icons.
-- A scene is a drawing on 1920 x 1080 from the upper left corner; every picture is cut from one.
local busts = require "kit.busts"
local c = require "kit.palette"
local city = require "kit.city"
local d = require "kit.draw"
local f = require "kit.furniture"
local props = require "kit.props"

local storybook = {}
local STAGE = d.rect(0, 0, 1920, 1080)

local function placed(x, y, scale, drawing) return d.group {x = x, y = y, scale = scale, drawing} end

--- A member of the cast, by the name of the bust, at the foot of the scene.
function storybook.actor(name, x, options) return placed(x, 1090, options.scale or 1.1, d.shadow(busts[name](options), 10)) end

--- A prop in a pool of light.
function storybook.prop(drawing, x, y, scale) return {d.glow(x, y, 170 * scale, c.amber, 0.55), placed(x, y, scale, d.shadow(drawing, 3))} end

local function room(paper, furnishings)
    return {
        d.fill(STAGE, d.linear({c.dark(paper, 0.5), paper}, 90)),
        times(16, function(index) return d.fill(d.rect(index * 128 - 110, 0, 50, 800), c.light(paper), 0.12) end),
        d.wood(d.rect(-20, 790, 1960, 320), c.walnut), times(8, function(index) return d.stroke(d.rect(index * 240 - 210, 850, 180, 190, 8), c.ink, 6, 0.35) end),
        d.wood(d.rect(-20, 770, 1960, 36, 6)), furnishings, placed(90, 520, 3, f.sconce()), placed(1640, 520, 3, f.sconce()),
    }
end

function storybook.study()
    local pane = "M760 700V340A200 200 0 0 1 1160 340V700Z"
    return room(c.mix(c.plum, c.indigo, 0.45), {
        d.clip(pane, placed(960, 380, 0.5, city.night())), d.rod(pane .. "M960 140V700M760 420H1160", c.wood, 18),
    })
end

function storybook.workshop()
    local clocks = {{470, 330, 80}, {700, 190, 60}, {960, 300, 110}, {1230, 170, 66}, {1450, 340, 84}, {720, 540, 56}, {1210, 540, 60}}
    return room(c.dark(c.teal, 0.5), map(clocks, function(clock, index) return d.shadow(f.clockFace(clock[1], clock[2], clock[3], c.brass, index * 5), 8) end))
end

--- `gloom` (0 to 1) puts the lamps out.
function storybook.street(gloom) return {placed(960, 330, 1.15, city.night()), d.fill(STAGE, c.midnight, gloom or 0.2)} end

--- The middle of the scene, filling a picture of that size.
local function cut(name, width, height, scene)
    local scale = math.max(width / 1920, height / 1080)
    local vignette = d.fill(STAGE, d.radial({{0.55, c.alpha(c.midnight, 0)}, {1, c.alpha(c.midnight, 0.7)}}, 0.5, 0.5, 0.75))
    sprite(name, {width, height, trim = false}, d.group {scale = scale, d.at(-960, -540, {scene, vignette})})
end

--- In remote/Comics/<chapter>/: `pages("Origin", scenes)` or `pages("KeyPoint", scenes)`.
function storybook.pages(kind, scenes)
    for number, scene in ipairs(scenes) do
        cut(("%s_%d.jpg"):format(kind, number), 1440, 810, scene)
    end
end

--- In chapters/<chapter>/. `art` has `cover` and `newspaper` (scenes), `missions` (the name of a prop for each) and
--- `timers` (by mission, the name of the bust that waits in its timer window).
function storybook.chapter(folder, art)
    local icons, images = ("/Icons/Chapters/%s/"):format(folder), ("/UI/Images/Chapters/%s/"):format(folder)
    cut(icons .. "ChapterCover", 640, 480, art.cover)
    for number, prop in ipairs(art.missions) do
        sprite(icons .. "Mission_" .. number, {224, 224}, d.shadow(props[prop](), 3))
    end
    if art.newspaper then
        cut(images .. "NewspaperImg", 720, 480, art.newspaper)
    end
    for number, name in pairs(art.timers or {}) do
        sprite(images .. "TimerWindowCharacter_" .. number, {560, 640}, placed(0, 320, 0.76, busts[name] {mood = "Happy", turn = 15}))
    end
end

return strict(storybook, "storybook function")
