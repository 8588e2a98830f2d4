-- The pieces that every window and panel is made of. Each takes all that node does, and is placed, in pixels of a
-- 1920 x 1080 screen with y up, by:
--   at = {x, y}, size = {width, height}    its centre from the anchor
--   anchor = "TopLeft", "Top", "Right"...  a point of the parent, or {x, y} in shares; by default the centre
--   pivot                                  the same for the point of itself that `at` places
--   fill = inset or {left, bottom, right, top}   in place of all these: it stretches with its parent
-- `animated = true` adds the UITransformComponent, with its canvas group, that animations move and fade.
-- `as = "UIButtonWithCost"` puts a derived behaviour in place of a piece's main one.
local c = require "kit.palette"

local ui = {}

--- The behaviour that each kind of piece is made with.
local BEHAVIOURS = {
    image = "UIImage", label = "UIRichText", button = "UIButton", toggle = "UIToggle", slider = "UISlider",
    input = "UITextInput", skeleton = "UISkeletalAnimated", list = "DataGroup",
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
function ui.box(spec)
    local transform = spec.animated and {with.CanvasGroup {}, with.UITransformComponent {canvasGroup = "."}}
    return node(extend({with.RectTransform(rectangle(spec)), transform}, spec, "at size anchor pivot fill animated"))
end

local function lineUp(behaviour, spec)
    local group = with[behaviour] {spacing = spec.spacing or 24, childAlignment = spec.align}
    return ui.box(extend({group}, spec, "spacing align"))
end

--- row {spacing =, align = "MiddleLeft", children...} lines its active children up from the left, column from the top.
function ui.row(spec) return lineUp("UIHorizontalLayoutGroup", spec) end

function ui.column(spec) return lineUp("VerticalLayoutGroup", spec) end

--- list {item = what template() returned, vertical = true, ready = renderers made in advance}: a row or column that is a
--- DataGroup. The item's root has the renderer.
function ui.list(spec)
    local group = main("list", spec, {dataRenderer = spec.item, countPreRenderers = spec.ready})
    return (spec.vertical and ui.column or ui.row)(extend({"List", group}, spec, "item vertical ready as"))
end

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

--- skeleton {data = what skeleton() returned, skin =, idle = the animation that loops from the start, tinted = true}:
--- a UISkeletalAnimated and, if tinted, a UISkeletalAnimatedColor.
function ui.skeleton(spec)
    return ui.box(extend({
        with.SkeletonGraphic {skeletonData = spec.data, skin = spec.skin, animation = spec.idle, loop = spec.idle and true, raycastTarget = false},
        with.SkeletalSkeletonProviderUI {skeletons = spec.data and {spec.data}, skeletonGraphic = "."},
        main("skeleton", spec, {skeletonProvider = "."}),
        spec.tinted and with.UISkeletalAnimatedColor {skeletonGraphic = "."},
    }, spec, "data skin idle tinted as"))
end

--- fill {color =, as = "FillCover"}: a SolidFill over the whole parent, which catches the pointer.
function ui.fill(spec)
    return ui.box(extend({"Fill", fill = 0, with[spec.as or "SolidFill"] {color = spec.color or c.ink}}, spec, "color as"))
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

--- label {key = "text_key" or text = "12", style = "body", fontSize =, color =, outline = colour, align = "Left",
---     wrap = false, minFontSize =}
--- Text that is too long shrinks to fit, down to `minFontSize`; it wraps onto more lines unless `wrap` is false.
function ui.label(spec)
    local style = ui.styles[spec.style or "body"]
    local fontSize = spec.fontSize or style.fontSize
    local label = main("label", spec, merge(style, {
        text = spec.text, fontSize = fontSize, color = spec.color, alignment = spec.align, wrap = spec.wrap,
        fontMaterial = spec.outline and outlined(spec.outline, 4), bestFit = true,
        minFontSize = spec.minFontSize or math.min(SMALLEST_TEXT, fontSize),
    }))
    local translation = spec.key and with.UILocalizationText {key = spec.key, textDisplay = "."}
    local defaults = {"Label", size = {600, fontSize * 1.5}, label, translation}
    return ui.box(extend(defaults, spec, "key text style fontSize color outline align as wrap minFontSize"))
end

--- ribbon {key or text =, width =}: a title, in its child "Title".
function ui.ribbon(spec)
    local title = ui.label {"Title", style = "title", key = spec.key, text = spec.text, align = "Midline", fill = {110, 44, 110, 20}}
    return ui.image(extend({"Ribbon", sprite = "Kit/Ribbon", sliced = true, size = {spec.width or 720, 152}, title}, spec, "key text width"))
end

local HEADER_SCHEME = {background = spritePath "Kit/Ribbon", textColor = c.white}

--- header {key or text =, width =}: a ribbon that is a UIWindowHeader, for a title that code sets.
function ui.header(spec)
    return ui.ribbon(extend({with.UIWindowHeader {
        titleDisplay = "Title", backgroundDisplay = ".", yellowHeaderSetup = HEADER_SCHEME, redHeaderSetup = HEADER_SCHEME,
        blueHeaderSetup = HEADER_SCHEME, greenHeaderSetup = HEADER_SCHEME,
    }}, spec))
end

--- A label that is a UICountDownTimer.
function ui.timer(spec) return ui.label(extend({"Timer", style = "light", with.UICountDownTimer {targetText = "."}}, spec)) end

-- Controls ---------------------------------------------------------------------------------------------------------

local LETTER_OUTLINES = strict({Green = "#1a5228", Teal = "#0f4548", Plum = "#2b1630", Red = "#6b1230", Gold = "#6e3d0c", Grey = "#403d52"}, "button colour")

--- Any sprite as a button that sinks under the finger.
function ui.spriteButton(spec)
    return ui.image(extend({"Button", blocks = true, main("button", spec, {transition = "ColorTint", pressedScale = 0.94})}, spec, "as"))
end

--- area {sound = "None"}: a ClickableArea, by default over the whole parent.
function ui.area(spec)
    return ui.box(extend({"Area", fill = not spec.size and 0, with[spec.as or "ClickableArea"] {clickSound = spec.sound}}, spec, "sound as"))
end

--- toggleButton {sprite =, activeSprite =, auto = false when its owner switches it}: a UIToggleButton.
function ui.toggleButton(spec)
    local toggling = with.UIToggleButton {activeButtonImage = spec.activeSprite and spritePath(spec.activeSprite), isAutoSwitch = spec.auto}
    return ui.spriteButton(extend({as = "UIToggleButton", toggling}, spec, "activeSprite auto"))
end

--- button {key or text =, color = "Green" for the one main action, else "Teal", icon = sprite}
--- Its children are "Label" and, with an icon, "Icon".
function ui.button(spec)
    local color = spec.color or "Teal"
    return ui.spriteButton(extend({
        sprite = "Kit/Button" .. color, sliced = true, size = {380, 132},
        main("button", spec, {labelDisplay = "Label"}),
        ui.label {
            style = "button", key = spec.key, text = spec.text, outline = LETTER_OUTLINES[color], align = "Midline",
            fill = {36, 32, spec.icon and 108 or 36, 16},
        },
        spec.icon and ui.icon {sprite = spec.icon, anchor = "Right", at = {-72, 7}, size = {76, 76}},
    }, spec, "key text color icon"))
end

--- costButton {key or text = a word before the price, icon = false for real money}: a UIButtonWithCost, whose price is
--- in its child "Cost".
function ui.costButton(spec)
    local color, icon = spec.color or "Green", spec.icon == nil and "Kit/Coin" or spec.icon
    local hasWord = spec.key or spec.text
    local width, right = (spec.size or {hasWord and 480 or 340})[1], icon and 108 or 36
    local costStart = hasWord and width - right - 130 or 36
    local function lettering(name, options)
        return ui.label(merge({name, style = "button", outline = LETTER_OUTLINES[color], align = "Midline"}, options))
    end
    return ui.spriteButton(extend({
        as = "UIButtonWithCost", sprite = "Kit/Button" .. color, sliced = true, size = {width, 132},
        with.UIButtonWithCost {costDisplay = "Cost", labelDisplay = hasWord and "Label"},
        hasWord and lettering("Label", {key = spec.key, text = spec.text, fill = {36, 32, width - costStart, 16}}),
        lettering("Cost", {text = spec.cost, fill = {costStart, 32, right, 16}}),
        icon and ui.icon {sprite = icon, anchor = "Right", at = {-72, 7}, size = {76, 76}},
    }, spec, "key text cost color icon"))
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

--- The parts of a UIInfinityCounter: the label "Count" and the sign that takes its place.
local function infinityCounter(text, style, fontSize, fill)
    return {
        with.UIInfinityCounter {textDisplay = "Count", infinityDisplay = "Infinity"},
        ui.label {"Count", style = style, fontSize = fontSize, color = c.white, text = text, align = "Midline", fill = fill},
        ui.icon {"Infinity", sprite = "Kit/Infinity", size = {fontSize * 1.5, fontSize}, active = false},
    }
end

--- badge {text =, color = "Green" or "Teal"}: a UIInfinityCounter on the lower right corner of its parent.
function ui.badge(spec)
    return ui.image(extend({
        "Badge", sprite = "Kit/Badge" .. (spec.color or ""), sliced = true, anchor = "BottomRight", at = {-32, 36},
        infinityCounter(spec.text, "light", 34, {10, 8, 10, 6}),
    }, spec, "text color"))
end

--- counter {icon = sprite, text =, count = a number on the icon, plus = true}: a PropertyIconPanel. Its text is in the
--- child "Value"; with a plus, all of it fires its trigger.
function ui.counter(spec)
    local panel = with[spec.as or "PropertyIconPanel"] {
        textDisplay = "Value", iconCounterDisplay = spec.count and "Icon", clickableArea = spec.plus and "Area",
    }
    return ui.image(extend({
        "Counter", sprite = "Kit/Counter", sliced = true, size = {spec.plus and 300 or 240, 92}, panel,
        ui.label {"Value", style = "light", fontSize = 42, text = spec.text, align = "Midline", fill = {78, 14, spec.plus and 76 or 28, 10}},
        ui.icon {sprite = spec.icon, anchor = "Left", at = {26, 2}, size = {108, 108}, spec.count and infinityCounter(spec.count, "number", 44, 16)},
        spec.plus and {ui.image {"Plus", sprite = "Kit/Plus", anchor = "Right", at = {-42, 2}}, ui.area {}},
    }, spec, "icon text count plus as"))
end

local function track(spec)
    local fill = ui.image {
        "Fill", sprite = "Kit/BarFill" .. (spec.color or "Green"), sliced = true, fill = 0,
        with.RectTransform {anchorMax = {spec.value or 0, 1}},
    }
    return ui.image(extend({
        sprite = "Kit/BarTrack", sliced = true, size = {spec.width or 520, 72},
        main("slider", spec, {transition = "None", fillRect = "FillArea/Fill"}),
        ui.box {"FillArea", fill = {18, 20, 18, 18}, fill},
    }, spec, "value color width as"))
end

--- bar {value = 0 to 1, color = "Green", "Gold" or "Teal", width =}: a UIProgressBar.
function ui.bar(spec)
    local slider = main("slider", spec, {interactable = false, maxValue = 100})
    return track(extend({"Bar", slider, with.UIProgressBar {sliderDisplay = ".", progress = spec.value}}, spec))
end

function ui.slider(spec)
    return track(extend({
        "Slider", color = "Teal", blocks = true,
        main("slider", spec, {value = spec.value, handleRect = "HandleArea/Handle"}),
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

--- input {key or text = the placeholder, limit = characters, multiline = true, submit = "../Ok"}: `submit` is the path
--- from the field to the button that Enter in a single line clicks.
function ui.input(spec)
    local function line(name, options)
        return ui.label(merge({name, align = spec.multiline and "TopLeft" or "Left", fill = {28, 14, 28, 14}}, options))
    end
    return ui.image(extend({
        "Input", sprite = "Kit/Field", sliced = true, blocks = true, size = {560, 96},
        main("input", spec, {
            textLabel = "Text", placeholder = "Placeholder", characterLimit = spec.limit, multiline = spec.multiline,
            submitButton = spec.submit,
        }),
        line("Placeholder", {key = spec.key, text = spec.text, color = "#a98f68"}),
        line("Text"),
    }, spec, "key text limit multiline submit as"))
end

-- States -----------------------------------------------------------------------------------------------------------

--- The part that shows its object only in the states whose bits are in the mask.
function ui.shownIn(mask) return with.StateElement {stateMask = mask} end

local function collectStateElements(object, path, found)
    for _, behaviour in ipairs(object.behaviours) do
        if behaviour.behaviour:find("StateElement$") then
            table.insert(found, path .. ":" .. behaviour.behaviour)
        end
    end
    for _, child in ipairs(object.children) do
        collectStateElements(child, path .. "/" .. (child.name or ""), found)
    end
    return found
end

--- states("DoorStateBehaviour", object, "Shut"): gives the object that state behaviour, which drives every state element
--- at and below it. Those, and the objects on the way to them, need names that their siblings don't have.
function ui.states(behaviour, object, initial)
    table.insert(object.behaviours, with[behaviour] {currentState = initial, elements = collectStateElements(object, ".", {})})
    return object
end

-- Windows ----------------------------------------------------------------------------------------------------------

--- window {size =, key or text = the title, close = false, night = true, contents...}: a panel under its "Ribbon", with
--- the button "Close". With `header = true` the ribbon is a header. Keep what it holds 130 from its top.
--- `as = "UIBankWindow"` gives it that UIWindow, with its closeButton and its opening `sound` set.
function ui.window(spec)
    local size = spec.size or {1000, 720}
    local hasTitle = spec.key or spec.text or spec.header
    return (spec.night and ui.nightPanel or ui.panel)(extend({
        size = size,
        with.CanvasGroup {},
        spec.as and with[spec.as] {closeButton = spec.close ~= false and "Close" or nil, sound = spec.sound},
        hasTitle and (spec.header and ui.header or ui.ribbon) {key = spec.key, text = spec.text, width = math.min(size[1] - 220, 860), anchor = "Top", at = {0, -42}},
        spec.close ~= false and ui.closeButton {},
    }, spec, "key text header close night as sound"))
end

return strict(ui, "piece of the UI")
