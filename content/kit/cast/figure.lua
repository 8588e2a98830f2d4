-- figure(uid) declares the sprites and the five skeletons of a character as it stands in a location, and five more for each
-- of its variants, "<Uid><Variant>_<direction>"; and a skeleton "<Uid><Prop>" for each of its `props`, drawn to the same
-- scale, which kit.cast hangs on the bone "leadPaw" or "offPaw" while a gesture shows it.
local body = require "kit.cast.body"
local c = require "kit.palette"
local cast = require "kit.cast"
local d = require "kit.draw"
local gestures = require "kit.cast.gestures"
local iso = require "kit.iso"
local viewFrom = require "kit.cast.view"

-- Pixels of a sprite for each of a bust's; the rig shrinks them further, so that they stay sharp when the camera closes in.
local DETAIL = 0.42
local LINE = 8
-- A figure's trunk is smaller for its head than a bust's.
local TRUNK_SCALE = 0.8
-- From a head's middle to the top of its hat or ears, and down to where it turns on the neck.
local CROWN, NECK = 215, 90

local MOODS = {"Blink", "Happy", "Surprised", "Thinking", "Yawn"}
local SCRIPTED = {"Idle", "Walk", "Talk", "Think", "Point", "Nod", "Surprise", "Cheer", "Yawn"}
local APPROVALS = {"ThumbsUp", "Applause"}

-- What the pictures of the variant being drawn are named before their own names.
local variantName = ""

local function picture(name, drawing)
    name = variantName .. name
    sprite(name, {300, 520}, d.group {scale = DETAIL, drawing})
    return name
end

--- A rounded limb that hangs from the origin.
local function limb(width, length) return d.rect(-width / 2, -width / 2, width, length + width, width / 2) end

local function armPictures(view, arms, width, length)
    local size = width / 64 * (arms.pawSize or 1)
    local sleeve = d.linear({c.light(arms.sleeve, 0.15), arms.sleeve, c.dark(arms.sleeve, 0.25)}, 0)
    local function forearm(finger)
        return {
            d.stroke(("M0 %fV%f"):format(width * 0.45, length - 12), c.outline(arms.sleeve), width + 2 * LINE),
            d.fill(limb(width, length - 12), sleeve),
            d.group {
                y = length + 22 * size, scale = size,
                finger and view.solid(finger, arms.paw, {bevel = 3}),
                view.solid(d.ellipse(0, 0, 33, 35), arms.paw, {inside = d.stroke("M-10 16V36M10 16V36", c.outline(arms.paw), 5)}),
            },
            d.solid(d.box(0, length - 8, width + 6, 24, 9), arms.cuff, {line = LINE * 0.7}),
        }
    end
    return {
        upper = picture("Arm", view.solid(limb(width, length), arms.sleeve, {bevel = 0, paint = sleeve})),
        lower = picture("Forearm", forearm()),
        signs = {pointing = picture("Pointing", forearm(d.box(19, 40, 22, 60, 11))), thumb = picture("Thumb", forearm(d.ellipse(26, 30, 14, 26)))},
        held = arms.holds and picture("Held", arms.holds(view)),
    }
end

local function leg(view, legs, width)
    local toe = 22 * view.sin
    local shoe = d.blob {-34, 14, -30, -16, toe * 0.3, -26, 32 + toe, -12 + 6 * view.sin, 36 + toe * 1.6, 14, toe, 20 + 6 * view.cos}
    return {
        view.solid(limb(legs.thickness or width, legs.length - 50), legs.color),
        d.group {y = legs.length - 18, scale = math.max(width, 56) / 64, view.solid(shoe, legs.foot), not view.isBack and d.gleam(toe, -8, 14, 5, -5, 0.4)},
    }
end

local function headPart(key, view, character)
    local function head(mood) return picture(mood .. "_" .. key, d.at(0, -NECK, character.head(view, cast.expression {mood = mood}))) end
    local default, attachments = head("Default"), {}
    for _, mood in ipairs(MOODS) do
        attachments[mood] = view.isBack and default or head(mood)
    end
    return {"head", sprite = default, attachments = attachments}
end

local function animations(key, view, character)
    local byUid = {}
    for _, name in ipairs(SCRIPTED) do
        byUid[name .. "_" .. key] = gestures[name](view)
    end
    for _, name in ipairs(character.habits) do
        byUid["Rand/" .. name .. "_" .. key] = gestures[name](view)
    end
    for _, list in ipairs({APPROVALS, character.approvals or {}}) do
        for _, name in ipairs(list) do
            byUid["Appr/" .. name .. "_" .. key] = gestures[name](view)
        end
    end
    return byUid
end

local function draw(uid, variant, character)
    variantName = variant
    local trunk, legs = character.body, character.legs
    local halfWidth, height = trunk.width / 2 * body.trunkShare * TRUNK_SCALE, trunk.height * TRUNK_SCALE
    local limbWidth, armLength = 26 + halfWidth * 0.24, height * 0.33
    local waist = legs.length + height * 0.1
    local neck = height + (character.headHeight - trunk.height) - NECK - 8
    local scale = character.stature * iso.unit / ((waist + neck + NECK + CROWN) * DETAIL)

    local plain = viewFrom(0, LINE)
    local arm = armPictures(plain, character.arms, limbWidth, armLength)
    local tail = character.tail and picture("Tail", character.tail(plain))
    local shadow = picture("Shadow", d.fill(d.ellipse(0, 0, halfWidth * 1.7, halfWidth * 0.8), d.radial {c.alpha(c.midnight, 0.55), {0.6, c.alpha(c.midnight, 0.4)}, c.alpha(c.midnight, 0)}))

    local function at(x, y, part) return merge(part, {x = x * DETAIL, y = y * DETAIL}) end

    for _, direction in ipairs(cast.directions) do
        local key, view = direction.key, merge(viewFrom(direction.turn, LINE), {isFigure = true})
        local isSide = view.sin > 0.9
        -- The lead side is on the right of the picture. It is the far one from the front, and otherwise the near one.
        local leadDepth = (view.isBack or isSide) and view.sin or -view.sin
        local legPicture = picture("Leg_" .. key, leg(view, legs, limbWidth * 1.1))

        local function limbs(side, sign)
            local across, depth = sign * (isSide and -view.cos or math.abs(view.cos)), sign * leadDepth
            local isHidden = depth < -0.6
            local splay = across * 13
            local forearmZ = isHidden and -2 or view.isBack and 1 or 4
            local held = sign < 0 and arm.held and at(0, -armLength - 22, {"held", sprite = arm.held, rotation = -splay * 1.3, z = forearmZ - 0.5})
            return at(across * halfWidth * 0.45, legs.length - waist - depth * 12, {side .. "Leg", sprite = legPicture, z = -3 + depth * 0.1}),
                at(across * halfWidth * (0.88 - 0.3 * math.min(depth, 0)), height * 0.7 - depth * 10, {
                    side .. "Arm", sprite = arm.upper, rotation = splay * 1.3, z = isHidden and -2 or 1,
                    at(0, -armLength, {
                        side .. "Forearm", sprite = arm.lower, attachments = arm.signs, z = forearmZ, held,
                        at(0, -armLength - 22, {side .. "Paw"}),
                    }),
                })
        end
        local leadLeg, leadArm = limbs("lead", 1)
        local offLeg, offArm = limbs("off", -1)

        skeleton(uid .. variant .. "_" .. key, {
            {
                "figure", y = cast.footing * iso.unit / 2, scaleX = direction.facesLeft and -scale or scale, scaleY = scale,
                {"shadow", sprite = shadow, z = -9},
                at(0, waist, {"hips", leadLeg, offLeg, {
                    "trunk", sprite = picture("Trunk_" .. key, d.group {scale = TRUNK_SCALE, body.trunk(view, trunk)}),
                    at(-halfWidth * (view.isBack and 0.6 * view.sin or 0.45 + 0.25 * view.sin), -height * 0.08, {"tail", sprite = tail, z = view.isBack and 2 or -4}),
                    offArm, leadArm, at(10 * view.sin, neck, merge(headPart(key, view, character), {z = view.isBack and 1.5 or 3})),
                }}),
            },
            mix = 0.12, animations = animations(key, view, character),
        })
    end

    if variant == "" then
        for name, prop in pairs(character.props or {}) do
            skeleton(uid .. name, {
                {"prop", scaleX = scale, scaleY = scale, prop.rig(function(part, drawing) return picture(name .. part, drawing) end, at)},
                animations = prop.animation and {[prop.animation] = prop.motion},
            })
        end
    end
end

return function(uid)
    local character = cast.character(uid)
    draw(uid, "", character)
    for variant, change in pairs(character.variants or {}) do
        draw(uid, variant, change(character))
    end
end
