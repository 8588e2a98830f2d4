-- Runs before every Lua source: the global functions that declare assets, and a few for working with lists.
-- The compiler itself provides:
--   declare(kind, name, content)  adds an asset and returns its path
--   assetPath(name)               "Crate.prefab" and "../Crate.prefab" from this source, "Prefabs/Crate.prefab" from the root
--   here()                        "file:line" of the innermost call outside the kit
--   digest(text)                  a short name for a text

-- The same source must give the same bytes on every run ------------------------------------------------------------

local function precedes(a, b)
    if type(a) ~= type(b) then
        return type(a) < type(b)
    end
    return (type(a) == "number" or type(a) == "string") and a < b
end

--- Visits keys in order, numbers before names.
function pairs(t)
    local keys, index = {}, 0
    for key in next, t do
        keys[#keys + 1] = key
    end
    table.sort(keys, precedes)
    return function()
        index = index + 1
        if keys[index] ~= nil then
            return keys[index], t[keys[index]]
        end
    end
end

local seed = 20240917

function math.randomseed(value) seed = (math.floor(value) * 7919 + 104729) % 2147483646 + 1 end

function math.random(low, high)
    seed = seed * 48271 % 2147483647
    local share = (seed - 1) / 2147483646
    if not low then
        return share
    elseif not high then
        low, high = 1, low
    end
    return low + math.floor(share * (high - low + 1))
end

-- Lists and tables -------------------------------------------------------------------------------------------------

--- Like ipairs, but passes over `false` and nil, so that `condition and thing` can stand in a list.
function items(list)
    local last, index = 0, 0
    for key in next, list do
        last = type(key) == "number" and key > last and key or last
    end
    return function()
        repeat
            index = index + 1
        until list[index] or index > last
        if index <= last then
            return index, list[index]
        end
    end
end

--- The list of transform(item, index).
function map(list, transform)
    local result = {}
    for index, item in items(list) do
        result[#result + 1] = transform(item, index)
    end
    return result
end

--- The list of make(1) ... make(count).
function times(count, make)
    local result = {}
    for index = 1, count do
        result[#result + 1] = make(index)
    end
    return result
end

--- A new table with the fields of all the arguments; later ones win and nil arguments are skipped.
function merge(...)
    local result = {}
    for _, source in items {...} do
        for key, value in next, source do
            result[key] = value
        end
    end
    return result
end

--- Makes reading a name that the table lacks an error, in place of a nil that surfaces far away.
function strict(t, what)
    return setmetatable(t, {__index = function(_, key) error(("there is no %s \"%s\""):format(what, tostring(key))) end})
end

-- Naming assets ----------------------------------------------------------------------------------------------------

--- The full path of a sprite: "Coin" lies beside this source, "Kit/Coin" is below the root of the bundles.
function spritePath(name) return assetPath(name:find("%.png") and name or name .. ".png") end

--- Stands for {width, height} of a sprite in a template; the compiler fills it in.
function spriteSize(name) return {["@size"] = spritePath(name)} end

--- Copies a document's data, turning the values of the fields `sprite`, `sprites` or `...Sprite` into full paths.
local function withSpritePaths(value, key)
    if type(value) == "string" and type(key) == "string" and (key == "sprite" or key:find("Sprite$")) then
        return spritePath(value)
    elseif type(value) == "table" and key == "sprites" and #value > 0 then
        return map(value, spritePath)
    elseif type(value) ~= "table" then
        return value
    end
    local copy = {}
    for childKey, child in next, value do
        copy[childKey] = withSpritePaths(child, childKey)
    end
    return copy
end

-- Declaring assets -------------------------------------------------------------------------------------------------

local svg = require "kit.svg"

--- sprite("Coin", {width, height, pivot = {0.5, 0.5}, border = 12 or {left, bottom, right, top}}, drawing)
--- The drawing's origin is the pivot, or with `corner = true` the upper left corner. `trim = false` keeps empty margins.
function sprite(name, options, drawing)
    local width, height = options[1], options[2]
    local function isPixels(n) return type(n) == "number" and n > 0 and n % 1 == 0 end
    assert(isPixels(width) and isPixels(height) and drawing,
        "expected sprite(name, {width, height}, drawing), with a size in whole pixels")
    local pivot = options.pivot or {0.5, 0.5}
    assert(type(pivot) == "table" and type(pivot[1]) == "number" and type(pivot[2]) == "number",
        "a sprite's pivot is two numbers, {x, y}")
    local border = options.border
    border = type(border) == "number" and {border, border, border, border} or border
    local box = options.corner and {0, 0, width, height} or {-pivot[1] * width, (pivot[2] - 1) * height, width, height}
    return declare("image", name:find("%.[jp][pn]g") and name or name .. ".png", svg.document(box, drawing, {
        data_pivot = table.concat(pivot, " "),
        data_border = border and table.concat(border, " "),
        data_trim = options.trim == false and 0,
        data_pixels_per_unit = options.pixelsPerUnit,
    }))
end

--- Any table as a JSON file; the name has its extension.
function document(name, data) return declare("document", name, withSpritePaths(data)) end

--- Any text or bytes as a file; the name has its extension.
function file(name, bytes) return declare("file", name, bytes) end

--- A file that is installed on the machine, such as a font.
function installedFile(name, path)
    local input = assert(io.open(path, "rb"))
    local bytes = input:read("*a")
    input:close()
    return file(name, bytes)
end

--- sound("Click", {layer, ..., gain = dB, effects = "sox effects", loop = false}); kit.audio makes the layers.
function sound(name, recipe)
    local layers = {}
    local function add(list)
        for _, layer in items(list) do
            if layer.synth or layer.abc then
                layers[#layers + 1] = layer
            else
                add(layer)
            end
        end
    end
    add(recipe)
    assert(#layers > 0, "a sound needs a layer")
    return declare("sound", name .. ".mp3", {layers = layers, gain = recipe.gain, effects = recipe.effects, loop = recipe.loop})
end

--- video("Intro", function(language) return {{drawing, caption = drawing, seconds = 3, zoom = {1, 1.1}}, ..., music = abc} end)
--- Shots are drawn on 1920 x 1080 from the upper left corner. Every language and picture height is produced. A shot's
--- caption stands still over it, and shows only while no other shot dissolves into it.
function video(name, storyboard)
    for _, language in ipairs {"en", "ru"} do
        local board = storyboard(language)
        local fade = board.fade or 0.6
        assert(type(fade) == "number" and fade >= 0, "a video's fade is seconds, 0 or more")
        local shots = map(board, function(shot)
            local zoom, focus = shot.zoom or {1, 1.06}, shot.focus or {960, 540}
            local seconds = shot.seconds or 3
            assert(type(seconds) == "number" and seconds >= fade and seconds <= 600,
                "a shot's seconds are at least the video's fade, and at most 600")
            assert(type(zoom) == "table" and type(zoom[1]) == "number" and type(zoom[2]) == "number"
                and zoom[1] > 0 and zoom[2] > 0, "a shot's zoom is two numbers above 0, {from, to}")
            assert(type(focus) == "table" and type(focus[1]) == "number" and type(focus[2]) == "number",
                "a shot's focus is two numbers, {x, y}")
            return {
                svg = svg.document({0, 0, 1920, 1080}, shot), caption = shot.caption and svg.document({0, 0, 1920, 1080}, shot.caption),
                seconds = seconds,
                zoomFrom = zoom[1], zoomTo = zoom[2], focusX = focus[1] / 1920, focusY = focus[2] / 1080,
            }
        end)
        assert(#shots > 0, "a video needs a shot")
        for suffix, height in pairs {[""] = 1080, _720p = 720, _480p = 480} do
            declare("video", ("%s%s_%s.mp4"):format(name, suffix, language), {
                shots = shots, height = height, fade = fade,
                sound = board.music and {layers = {{abc = board.music}}},
            })
        end
    end
end

for name, value in pairs(require "kit.objects") do
    _G[name] = value
end

skeleton = require "kit.skeleton"
machine = require "kit.machine"

strict(_G, "global")
