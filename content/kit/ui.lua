-- The pieces that every window and panel is made of. Each takes all that node does, and is placed, in pixels of a
-- 1920 x 1080 screen with y up, by:
--   at = {x, y}, size = {width, height}    its centre from the anchor
--   anchor = "TopLeft", "Top", "Right"...  a point of the parent, or {x, y} in shares; by default the centre
--   pivot                                  the same for the point of itself that `at` places
--   fill = inset or {left, bottom, right, top}   in place of all these: it stretches with its parent
-- `as = "UIButtonWithCost"` puts a derived behaviour in place of a piece's main one.
local c = require "kit.palette"

local ui = {}

--- The behaviour that each kind of piece is made with.
local BEHAVIOURS = {
    image = "Image", label = "Label", button = "Button", toggle = "Toggle", slider = "Slider", input = "InputField",
    skeleton = "SkeletonGraphic",
}

local function main(kind, spec, fields) return with[spec.as or BEHAVIOURS[kind]](fields) end

-- Placing ----------------------------------------------------------------------------------------------------------

local POINTS = strict({
    TopLeft = {0, 1}, Top = {0.5, 1}, TopRight = {1, 1}, Left = {0, 0.5}, Center = {0.5, 0.5}, Right = {1, 0.5},
    BottomLeft = {0, 0}, Bottom = {0.5, 0}, BottomRight = {1, 0},
}, "anchor")

local function point(value) return type(value) == "string" and POINTS[value] or value end

local function rectangle(spec)
    if not spec.fill then
        local anchor = point(spec.anchor)
        return {anchorMin = anchor, anchorMax = anchor, pivot = point(spec.pivot), anchoredPosition = spec.at, sizeDelta = spec.size}
    end
    local left, bottom, right, top = table.unpack(type(spec.fill) == "table" and spec.fill or times(4, function() return spec.fill end))
    return {
        anchorMin = {0, 0}, anchorMax = {1, 1},
        anchoredPosition = {(left - right) / 2, (bottom - top) / 2}, sizeDelta = {-left - right, -bottom - top},
    }
end

--- An invisible rectangle that holds others.
function ui.box(spec) return node(extend({with.RectTransform(rectangle(spec))}, spec, "at size anchor pivot fill")) end

local function lineUp(behaviour, spec)
    local group = with[behaviour] {spacing = spec.spacing or 24, childAlignment = spec.align}
    return ui.box(extend({group}, spec, "spacing align"))
end

--- row {spacing =, align = "MiddleLeft", children...} lines its active children up from the left, column from the top.
function ui.row(spec) return lineUp("HorizontalLayoutGroup", spec) end

function ui.column(spec) return lineUp("VerticalLayoutGroup", spec) end

-- Pictures ---------------------------------------------------------------------------------------------------------

--- image {sprite =, color =, sliced = true, blocks = true}. It has the sprite's size unless given one, and lets the
--- pointer through unless it `blocks`.
function ui.image(spec)
    local image = main("image", spec, {
        sprite = spec.sprite, color = spec.color, type = spec.sliced and "Sliced" or nil, raycastTarget = spec.blocks or false,
    })
    return ui.box(extend({size = spec.sprite and spriteSize(spec.sprite), image}, spec, "sprite color sliced blocks as"))
end

--- An image that keeps its proportions in any box.
function ui.icon(spec) return ui.image(extend({"Icon", main("image", spec, {preserveAspect = true})}, spec)) end

--- skeleton {data = what skeleton() returned, skin =, idle = the animation that loops from the start}
function ui.skeleton(spec)
    local graphic = main("skeleton", spec, {
        skeletonData = spec.data, skin = spec.skin, animation = spec.idle, loop = spec.idle and true, raycastTarget = false,
    })
    return ui.box(extend({graphic}, spec, "data skin idle as"))
end

local function surface(name, sprite, blocks)
    return function(spec) return ui.image(extend({name, sprite = sprite, sliced = true, blocks = blocks}, spec)) end
end

--- Parchment in a brass frame. Keep what it holds 70 from its edges.
ui.panel = surface("Panel", "Kit/Panel", true)
ui.nightPanel = surface("Panel", "Kit/PanelNight", true)
--- The same in a slim frame, for panels under 400 across.
ui.plaque = surface("Plaque", "Kit/Plaque", true)
ui.nightPlaque = surface("Plaque", "Kit/PlaqueNight", true)
ui.frame = surface("Frame", "Kit/Frame")
--- Raised from parchment, and sunk into it.
ui.card = surface("Card", "Kit/Card")
ui.well = surface("Well", "Kit/Well")

function ui.divider(spec) return ui.image(extend({"Divider", sprite = "Kit/Divider"}, spec)) end

--- A speech bubble whose tail points down, `tail` pixels right of its middle.
function ui.bubble(spec)
    local tail = ui.image {"Tail", sprite = "Kit/BubbleTail", anchor = "Bottom", at = {spec.tail or 0, -4}}
    return ui.image(extend({"Bubble", sprite = "Kit/Bubble", sliced = true, tail}, spec, "tail"))
end

--- Turning rays over a glow, to stand behind a prize.
function ui.shine(spec)
    local color = spec.color or c.amber
    return ui.box(extend({
        "Shine",
        size = {480, 480},
        ui.image {"Rays", sprite = "Kit/Rays", color = color, fill = 0, motion = "Spin"},
        ui.image {"Glow", sprite = "Kit/Glow", color = c.light(color), fill = 0, motion = "Breathe"},
    }, spec, "color"))
end

-- Text -------------------------------------------------------------------------------------------------------------

local SERIF, SANS, SANS_BOLD = assetPath "Fonts/PTSerif-Bold.ttf", assetPath "Fonts/PTSans-Regular.ttf", assetPath "Fonts/PTSans-Bold.ttf"
local SMALLEST_TEXT = 28

local function outlined(color, width)
    return {outlineWidth = width, outlineColor = color, shadowColor = c.alpha(color, 0.7), shadowOffset = {0, -3}, shadowSoftness = 1}
end

ui.styles = strict({
    -- On ribbons, buttons and pictures
    banner = {font = SERIF, fontSize = 104, color = "#ffe9a8", fontMaterial = outlined("#3a1838", 8)},
    title = {font = SERIF, fontSize = 54, color = c.white, fontMaterial = outlined("#2b1630", 4)},
    button = {font = SERIF, fontSize = 48, color = c.white, fontMaterial = outlined(c.ink, 4)},
    number = {font = SANS_BOLD, fontSize = 44, color = c.white, fontMaterial = outlined(c.ink, 4)},
    -- On parchment
    heading = {font = SERIF, fontSize = 46, color = "#4d2050"},
    figure = {font = SANS_BOLD, fontSize = 112, color = "#4d2050"},
    body = {font = SANS, fontSize = 38, color = "#43291c"},
    caption = {font = SANS_BOLD, fontSize = 32, color = c.sepia},
    -- On the night
    light = {font = SANS_BOLD, fontSize = 38, color = c.cream},
}, "label style")

--- label {key = "text_key" or text = "12", style = "body", fontSize =, color =, outline = colour, align = "Left"}
--- Text that is too long shrinks to fit.
function ui.label(spec)
    local style = ui.styles[spec.style or "body"]
    local fontSize = spec.fontSize or style.fontSize
    local label = main("label", spec, merge(style, {
        text = spec.text, fontSize = fontSize, color = spec.color, alignment = spec.align,
        fontMaterial = spec.outline and outlined(spec.outline, 4), bestFit = true, minFontSize = math.min(SMALLEST_TEXT, fontSize),
    }))
    local translation = spec.key and with.UILocalizationText {key = spec.key, textDisplay = "."}
    local defaults = {"Label", size = {600, fontSize * 1.5}, label, translation}
    return ui.box(extend(defaults, spec, "key text style fontSize color outline align as"))
end

--- ribbon {key or text =, width =}: a title, in its child "Title".
function ui.ribbon(spec)
    local title = ui.label {"Title", style = "title", key = spec.key, text = spec.text, align = "Midline", fill = {110, 44, 110, 20}}
    return ui.image(extend({"Ribbon", sprite = "Kit/Ribbon", sliced = true, size = {spec.width or 720, 152}, title}, spec, "key text width"))
end

-- Controls ---------------------------------------------------------------------------------------------------------

local LETTER_OUTLINES = strict({Green = "#1a5228", Teal = "#0f4548", Plum = "#2b1630", Red = "#6b1230", Gold = "#6e3d0c", Grey = "#403d52"}, "button colour")

--- Any sprite as a button that sinks under the finger.
function ui.spriteButton(spec)
    return ui.image(extend({"Button", blocks = true, main("button", spec, {transition = "ColorTint", pressedScale = 0.94})}, spec, "as"))
end

--- button {key or text =, color = "Green" for the one main action, else "Teal", icon = sprite}
--- Its children are "Label" and, with an icon, "Icon".
function ui.button(spec)
    local color = spec.color or "Teal"
    return ui.spriteButton(extend({
        sprite = "Kit/Button" .. color, sliced = true, size = {380, 132},
        ui.label {
            style = "button", key = spec.key, text = spec.text, outline = LETTER_OUTLINES[color], align = "Midline",
            fill = {36, 32, spec.icon and 108 or 36, 16},
        },
        spec.icon and ui.icon {sprite = spec.icon, anchor = "Right", at = {-72, 7}, size = {76, 76}},
    }, spec, "key text color icon"))
end

local function medallionParts(spec)
    local inset = (spec.size and spec.size[1] or 176) * 0.2
    return {sprite = "Kit/Round" .. (spec.color or "Teal"), ui.icon {sprite = spec.icon, fill = {inset, inset + 2, inset, inset - 2}}}
end

--- medallion {icon = sprite, color =}: its child "Icon" in a brass ring. roundButton is one that can be pressed.
function ui.medallion(spec) return ui.image(extend(medallionParts(spec), spec, "icon color")) end

function ui.roundButton(spec) return ui.spriteButton(extend(medallionParts(spec), spec, "icon color")) end

function ui.closeButton(spec)
    return ui.spriteButton(extend({"Close", sprite = "Kit/Close", anchor = "TopRight", at = {-52, -52}}, spec))
end

--- badge {text =, color = "Green" or "Teal"}: a count, in its child "Count", on the lower right corner of its parent.
function ui.badge(spec)
    return ui.image(extend({
        "Badge", sprite = "Kit/Badge" .. (spec.color or ""), sliced = true, anchor = "BottomRight", at = {-32, 36},
        ui.label {"Count", style = "light", fontSize = 34, color = c.white, text = spec.text, align = "Midline", fill = {10, 8, 10, 6}},
    }, spec, "text color"))
end

--- counter {icon = sprite, text =, plus = true}: children "Icon", "Value" and the button "Plus".
function ui.counter(spec)
    return ui.image(extend({
        "Counter", sprite = "Kit/Counter", sliced = true, size = {spec.plus and 300 or 240, 92},
        ui.label {"Value", style = "light", fontSize = 42, text = spec.text, align = "Midline", fill = {78, 14, spec.plus and 76 or 28, 10}},
        ui.icon {sprite = spec.icon, anchor = "Left", at = {26, 2}, size = {108, 108}},
        spec.plus and ui.spriteButton {"Plus", sprite = "Kit/Plus", anchor = "Right", at = {-42, 2}},
    }, spec, "icon text plus"))
end

local function barParts(spec)
    local fill = ui.image {
        "Fill", sprite = "Kit/BarFill" .. (spec.color or "Green"), sliced = true, fill = 0,
        with.RectTransform {anchorMax = {spec.value or 0, 1}},
    }
    return {sprite = "Kit/BarTrack", sliced = true, size = {spec.width or 520, 72}, ui.box {"FillArea", fill = {18, 20, 18, 18}, fill}}
end

--- bar {value = 0 to 1, color = "Green", "Gold" or "Teal", width =}: a slider that only shows.
function ui.bar(spec)
    local slider = main("slider", spec, {interactable = false, transition = "None", value = spec.value, fillRect = "FillArea/Fill"})
    return ui.image(extend(extend({"Bar", slider}, barParts(spec)), spec, "value color width as"))
end

function ui.slider(spec)
    return ui.bar(extend({
        "Slider", color = "Teal", blocks = true,
        main("slider", spec, {interactable = true, handleRect = "HandleArea/Handle"}),
        ui.box {"HandleArea", fill = {36, 36, 36, 36}, ui.image {"Handle", sprite = "Kit/Knob", anchor = {spec.value or 0, 0.5}}},
    }, spec))
end

local function toggle(spec, off, on)
    return ui.image(extend({
        "Toggle", sprite = off, blocks = true,
        main("toggle", spec, {isOn = spec.on or false, graphic = "On", pressedScale = 0.94}),
        on,
    }, spec, "on as"))
end

--- switch {on = true} and checkbox {on = true}
function ui.switch(spec) return toggle(spec, "Kit/SwitchOff", ui.image {"On", sprite = "Kit/SwitchOn"}) end

function ui.checkbox(spec) return toggle(spec, "Kit/Checkbox", ui.image {"On", sprite = "Kit/Check", size = {88, 88}, at = {8, 8}}) end

--- input {key or text = the placeholder, limit = characters, multiline = true}
function ui.input(spec)
    local function line(name, options)
        return ui.label(merge({name, align = spec.multiline and "TopLeft" or "Left", fill = {28, 14, 28, 14}}, options))
    end
    return ui.image(extend({
        "Input", sprite = "Kit/Field", sliced = true, blocks = true, size = {560, 96},
        main("input", spec, {textLabel = "Text", placeholder = "Placeholder", characterLimit = spec.limit, multiline = spec.multiline}),
        line("Placeholder", {key = spec.key, text = spec.text, color = "#a98f68"}),
        line("Text"),
    }, spec, "key text limit multiline as"))
end

-- Windows ----------------------------------------------------------------------------------------------------------

--- window {size =, key or text = the title, close = false, night = true, contents...}: a panel under its "Ribbon", with
--- the button "Close". Keep what it holds 130 from its top.
function ui.window(spec)
    local size = spec.size or {1000, 720}
    local hasTitle = spec.key or spec.text
    return (spec.night and ui.nightPanel or ui.panel)(extend({
        size = size,
        with.CanvasGroup {},
        hasTitle and ui.ribbon {key = spec.key, text = spec.text, width = math.min(size[1] - 220, 860), anchor = "Top", at = {0, -42}},
        spec.close ~= false and ui.closeButton {},
    }, spec, "key text close night"))
end

return strict(ui, "piece of the UI")
