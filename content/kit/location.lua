-- A location's scene, from the things that stand in it. Places and sizes are in tiles, as in kit.iso.
--
--   location.scene("0003_Cellar", {
--       size = {8, 6},
--       location.floor {"Flags", "CrackedFlags"},
--       location.walls(iso.wall("Bricks", 2, 4, bricks)),
--       location.thing {"Barrel", at = {5, 4}, size = {1, 1, 1.4}, look = "Barrel", tappable = true},
--       location.point {"Centre", at = {3, 3}, facing = "S"},
--   })
--
-- A look is a sprite's name, or a rig for skeleton() whose `animations` may have a looping "Idle".
local c = require "kit.palette"
local d = require "kit.draw"
local iso = require "kit.iso"
local m = require "kit.motion"
local view = require "kit.view"
local world = require "kit.world"

local location = {}

local PIXELS_PER_UNIT = 100
local CELLS_PER_TILE = 2
local WALL_THICKNESS = 0.1
-- In tiles: how far a walker's middle is from its point, and how far it keeps from furniture.
local WALKER_MIDDLE, CLEARANCE = 0.25, 0.2
-- The compass of the screen, with north up: the game's name for each direction, and its iso angle.
local COMPASS = strict({
    N = {"LeftForward", 0}, NE = {"Forward", 45}, E = {"RightForward", 90}, SE = {"Right", 135},
    S = {"RightBack", 180}, SW = {"Back", 225}, W = {"LeftBack", 270}, NW = {"Left", 315},
}, "compass point")

local function worldPoint(x, y, z)
    local right, down = iso.point(x, y, z)
    return {right / PIXELS_PER_UNIT, -down / PIXELS_PER_UNIT}
end

local function isoBox(at, size) return with.IsoObject {position = {at[1], at[2], at[3] or 0}, size = size} end

local function mesh(sortingLayer) return {with.MeshFilter {}, with.MeshRenderer {sortingLayer = sortingLayer}} end

-- A piece of a location has `build`, which makes its objects once the room's size is known, and may have a `footprint`
-- that blocks walking, a `standingPlace` that must not be blocked, or a `top`, which gives from the room's size how high
-- up the screen, in world units, it reaches.
local function piece(object, more) return merge({build = function() return object end}, more) end

-- The top back corner of a box is the highest point of it on the screen.
local function boxTop(at, size) return worldPoint(at[1] + size[1], at[2] + size[2], (at[3] or 0) + size[3])[2] end

-- Floor and walls --------------------------------------------------------------------------------------------------

--- floor {sprites from iso.tile..., pick = function(x, y)}: `pick` gives the number of the sprite for the tile at x, y
--- (from 0), or 0 for none. Without it they alternate.
function location.floor(spec)
    local sprites = {table.unpack(spec)}
    local pick = spec.pick or function(x, y) return (x + y) % #sprites + 1 end
    return {build = function(width, height)
        local tiles = {}
        for cell = 0, width * height - 1 do
            tiles[cell + 1] = pick(cell % width, math.floor(cell / width))
        end
        local layer = {width = width, height = height, tiles = tiles}
        return node {"Floor", mesh("Location - Floor"), with.TileFloor {sprites = sprites, layers = {layer}}}
    end}
end

--- The two far walls, from what iso.wall gave.
function location.walls(wall)
    local function side(name, at, size, picture)
        return node {name, isoBox(at, size), mesh("Location - Walls"), with.TileWall {sprite = picture}}
    end
    return {
        top = function(width, height) return boxTop({0, 0}, {width, height, wall.height}) end,
        build = function(width, height)
            return {
                side("WallX", {0, height}, {width, WALL_THICKNESS, wall.height}, wall.x),
                side("WallY", {width, 0}, {WALL_THICKNESS, height, wall.height}, wall.y),
            }
        end,
    }
end

--- backdrop {"Name", sprite =, at =, under = true}: scenery behind everything that stands, such as house fronts; with
--- `under`, behind the floor too. It takes all that world.sprite does.
function location.backdrop(spec)
    local placed = {
        position = worldPoint(table.unpack(spec.at or {0, 0})),
        sortingLayer = spec.under and "Background" or "Location - Walls", order = 1,
    }
    return piece(world.sprite(extend(placed, spec, "at under")))
end

--- underside {"Name", wall = colour, trim = colour, openings = "windows" or "arches"}: the house or the quay below the
--- room, cut away under the floor's two front edges as deep as any view reaches and fading into the night there, so that
--- a view sent down to the front, as for a choice of furniture, shows the room standing in its street rather than the
--- bare night below it.
local UNDER_DEPTH = 9
function location.underside(spec)
    return {build = function(width, height)
        local unit, depth = iso.unit, UNDER_DEPTH * iso.unit
        local left = iso.point(0, height)
        local right = iso.point(width, 0)
        local _, top = iso.point(0, math.max(width, height))
        local size = {right - left, depth - top}
        local function face(length, tone, shade)
            local joints, courses = {}, {}
            for row = 0, 13 do
                local y = 44 + row * 26
                table.insert(courses, ("M0 %gH%g"):format(y, length))
                for x = (row % 2) * 27, length, 54 do table.insert(joints, ("M%g %gv26"):format(x, y)) end
            end
            local openings = {}
            for index = 1, math.floor(length / 150) do
                local x, lit = index * 150 - 75, (index * 7 + length) % 3 ~= 0
                if spec.openings == "arches" then
                    local arch = ("M%g %gv-70a46 46 0 0 1 92 0v70Z"):format(x - 46, 250)
                    table.insert(openings, {d.fill(arch, d.linear {c.dark(tone, 0.7), c.midnight}), d.stroke(arch, c.light(tone, 0.15), 6)})
                else
                    local pane = ("M%g %gv-44a30 30 0 0 1 60 0v44Z"):format(x - 30, 170)
                    table.insert(openings, {
                        lit and d.glow(x, 140, 90, c.amber, 0.35),
                        d.fill(pane, lit and d.linear {c.lamplight, "#f29b3a"} or c.dark(tone, 0.45)),
                        d.stroke(("M%g 116V170M%g 146H%g"):format(x, x - 30, x + 30), c.dark(tone, 0.2), 5),
                        d.stroke(pane, spec.trim, 6), d.fill(d.rect(x - 40, 170, 80, 12, 3), c.light(tone, 0.2)),
                    })
                end
            end
            return {
                d.fill(d.rect(0, 0, length, depth), d.linear {c.light(tone, 0.08), c.dark(tone, 0.25)}),
                d.stroke(table.concat(courses) .. table.concat(joints), c.dark(tone, 0.35), 3, 0.6),
                d.fill(d.rect(0, 0, length, depth), d.linear {{0, c.alpha(c.midnight, shade)}, {0.45, c.alpha(c.midnight, 0.55)}, {0.8, c.midnight}}),
                -- The windows of the storey below glow through the dusk that gathers on its wall.
                openings,
                d.fill(d.rect(0, 0, length, 30), d.linear {c.light(spec.trim, 0.1), c.dark(spec.trim, 0.3)}),
                d.stroke("M0 30H" .. length, c.outline(spec.trim), 4),
            }
        end
        local drawing = {
            iso.left({0, height, 0}, face(height * unit, spec.wall, 0)),
            iso.right({0, 0, 0}, face(width * unit, c.dark(spec.wall, 0.28), 0.1)),
            d.stroke(iso.polygon {{0, height, 0}, {0, 0, 0}, {width, 0, 0}}, c.outline(spec.trim), 5),
        }
        -- Dark and soft as it is, it is drawn at half the pixels of the room and shown at twice the size. Taller than
        -- anything else of the room, it would leave most of its shelf on the room's sheet empty, and that sheet is up
        -- behind the title from the start: it keeps a small sheet of its own.
        local half = {math.ceil(size[1] / 2), math.ceil(size[2] / 2)}
        local name = "Underside/" .. spec[1]
        sprite(name, {half[1], half[2], pivot = {-left / size[1], depth / size[2]}}, d.group {scale = 0.5, drawing})
        return world.sprite {
            spec[1], sprite = "./" .. name, position = {0, 0}, scale = {2, 2, 1}, sortingLayer = "Background", order = 1,
        }
    end}
end

-- Things -----------------------------------------------------------------------------------------------------------

--- An animated view of the look. Its parts hang on the part "look", which the standard animations move.
local function animatedLook(rigName, look, animations, spec)
    local rig = type(look) == "string" and {{"picture", sprite = look}} or look
    local data = skeleton(rigName, {
        {"look", {table.unpack(rig)}},
        skins = rig.skins, mix = rig.mix, animations = merge({Idle = {}}, animations, rig.animations),
    })
    return view.animated(extend({data = data, idle = "Idle"}, spec))
end

local function shownLook(name, rigName, look)
    return type(look) == "string" and world.sprite {name, sprite = look} or animatedLook(rigName, look, {}, {name})
end

--- The skeleton without pictures on whose bones other objects ride.
local function carrier(name, rig, regulators)
    return view.animated {name, data = rig, with.SkeletalBoneAnimated {animated = ".:AnimatedView", regulators = regulators}}
end

local function rider(carrierName, boneName)
    return view.follower {
        skeletonRenderer = "../" .. carrierName, boneName = boneName,
        followLocalScale = true, followZPosition = false, followSlotAlpha = false,
    }
end

local function stateParts(name, states, size)
    local names = map(states, function(state) return state[1] end)
    local own, looks = {with.StateObject {states = names, currentState = names[1]}}, {}
    local sizes = map(states, function(state) return state.size or size end)
    local places = map(states, function(state)
        local place = worldPoint(table.unpack(state.shift or {0, 0, 0}))
        return {place[1], place[2], 0}
    end)
    local body = {}
    for _, state in ipairs(states) do
        if state.size then
            table.insert(own, with.IsoViewSizeState {stateObject = ".", isoView = ".", isoSizes = sizes})
            break
        end
    end
    for _, state in ipairs(states) do
        if state.shift then
            table.insert(body, with.LocalPositionState {stateObject = "..", positions = places})
            break
        end
    end
    for _, state in ipairs(states) do
        local stateName, look = state[1], state[2]
        if look then
            local fields = {stateObject = ".", targetObject = "Body/" .. stateName, activeStates = {stateName}}
            table.insert(own, repeatable(with.ActiveChangeState(fields)))
            table.insert(looks, merge(shownLook(stateName, name .. stateName, look), {active = stateName == names[1]}))
        end
    end
    return own, looks, body
end

local function customizableParts(name, spec)
    assert(#spec.variants == 3, name .. " needs three variants")
    local function variant(lookName, look, animations)
        return animatedLook(name .. lookName, look, animations, {
            lookName, active = lookName == "Default", rider("Switch"),
            with.CustomizableObjectVariant {animatedView = ".", boneFollower = ".", boneRegulator = "."},
        })
    end
    local switch = skeleton(name .. "Switch", {
        {"prev"}, {"next"},
        animations = {Switch = {prev = m.vanish {time = 0.2}, next = m.pop {at = 0.15}}},
    })
    local looks = {carrier("Switch", switch), variant("Default", spec.look or {}, {Clean = {look = {m.wobble {degrees = 3}, m.vanish {at = 0.4}}}})}
    local paths = {}
    for index, look in ipairs(spec.variants) do
        paths[index] = "Body/Variant" .. index
        table.insert(looks, variant("Variant" .. index, look, {Appear = {look = {m.pop {time = 0.5}, m.slideIn {y = 60}}}}))
    end
    local fields = {defaultView = "Body/Default", customViews = paths, switchBoneAnimation = "Body/Switch", customized = spec.customized}
    return {with.CustomizableObject(fields)}, looks
end

-- The carrier bears the thing's name, under which the story plays "Tap" on it.
local function tapParts(name)
    local rig = skeleton(name .. "Tap", {{"body"}, animations = {Tap = {body = m.squash {amount = 0.06, time = 0.45}}}})
    return {
        with.LockableInteractiveComponent {},
        with.InteractiveObjectComponent {animation = name .. ":SkeletalBoneAnimated", lockableComponent = "."},
        carrier(name, rig, {"../Body"}),
    }
end

local function outline(x, y, z)
    local corners = {{0, 0, 0}, {x, 0, 0}, {x, 0, z}, {x, y, z}, {0, y, z}, {0, y, 0}}
    local points = {}
    for index, corner in ipairs(corners) do
        points[index] = worldPoint(table.unpack(corner))
    end
    return with.PolygonCollider2D {points = points}
end

-- A tappable thing with states answers a tap on the box of the state that it shows, and not at all while it shows
-- nothing; such states come last, since a state past the end of the list has no collider.
local function stateTapAreas(states, size)
    local areas, colliders = {}, {}
    for index, state in ipairs(states) do
        if state[2] then
            assert(#colliders == index - 1, "a state without a look comes after those with one: " .. state[1])
            local area = "Tap" .. state[1]
            table.insert(areas, node {area, outline(table.unpack(state.size or size))})
            table.insert(colliders, area)
        end
    end
    return {with.Collider2DState {stateObject = ".", colliders = colliders}, areas}
end

--- thing {"Name", at = {x, y, z}, size = {x, y, z}, look =, further behaviours and children...}: a rig for a look is
--- played by the thing's name. The options:
---   states = {{"Cold", look}, {"Lit", look}}  a state object, which starts in the first; a state may have no look, and
---                                             may have a `size` of its own, by which it is sorted among the others,
---                                             and a `shift` = {x, y, z} in tiles, by which its look is moved
---   variants = {look, look, look}             a customizable object; with `customized` it starts as the first of them
---   tappable = true                           it answers a tap anywhere on its box, or on the box of its state
---   blocks = false or true                    by default it blocks walking if it stands on the floor and is not flat
--- A box of height 0 lies flat under everybody's feet.
function location.thing(spec)
    local name, at, size = spec[1], spec.at, spec.size
    local own, looks, body
    if spec.variants then
        own, looks = customizableParts(name, spec)
    elseif spec.states then
        own, looks, body = stateParts(name, spec.states, size)
    else
        -- A rig answers Play and SetEnd by the thing's name.
        own = type(spec.look) == "table" and {with.AnimatedView {skeletonProvider = "Body/Look"}} or {}
        looks = {shownLook("Look", name, spec.look)}
    end
    local isFlat = size[3] == 0
    local parts = {
        isoBox(at, size), with.IsoView {}, own,
        spec.tappable and spec.states and stateTapAreas(spec.states, size)
            or (spec.tappable or spec.variants) and outline(table.unpack(size)) or false,
        spec.tappable and tapParts(name) or false,
        node {"Body", spec.tappable and rider(name, "body") or false, body or false, looks},
        sortingLayer = isFlat and "Location - Floor" or nil, order = isFlat and 1 or nil,
    }
    local blocks = spec.blocks or spec.blocks == nil and not isFlat and (at[3] or 0) == 0
    local object = world.group(extend(parts, spec, "at size look states variants customized tappable blocks"))
    local top = boxTop(at, size)
    return piece(object, {footprint = blocks and {at[1], at[2], size[1], size[2]}, top = function() return top end})
end

--- blocked {at =, size =}: floor on which nobody walks.
function location.blocked(spec) return piece(false, {footprint = {spec.at[1], spec.at[2], spec.size[1], spec.size[2]}}) end

-- Points -----------------------------------------------------------------------------------------------------------

--- point {"Name", at =, facing = "N" (up the screen), "NE"... "NW", path = names of points to pass on the way}
function location.point(spec)
    local direction, angle = table.unpack(COMPASS[spec.facing or "S"])
    local point = with.MovePoint {
        isoDirection = direction, destAngle = angle,
        path = spec.path and map(spec.path, function(name) return "../" .. name end),
    }
    local object = node(extend({isoBox(spec.at, {0, 0, 0}), point}, spec, "at facing path"))
    return piece(object, {name = spec[1], standingPlace = spec.at})
end

--- marker {"Name", at =}: a place that the camera can be sent to, and where a timer can be shown.
function location.marker(spec) return piece(node(extend({isoBox(spec.at, {0, 0, 0}), with.TimeMarkerPoint {}}, spec, "at"))) end

-- The scene --------------------------------------------------------------------------------------------------------

local function cellOf(place) return math.floor((place + WALKER_MIDDLE) * CELLS_PER_TILE) end

local function navigation(width, height, pieces)
    local columns, grid = width * CELLS_PER_TILE, {}
    local function covers(from, extent, cell)
        local middle = (cell + 0.5) / CELLS_PER_TILE
        return middle > from - CLEARANCE and middle < from + extent + CLEARANCE
    end
    for cell = 0, columns * height * CELLS_PER_TILE - 1 do
        grid[cell + 1] = 1
        for _, part in ipairs(pieces) do
            local box = part.footprint
            if box and covers(box[1], box[3], cell % columns) and covers(box[2], box[4], math.floor(cell / columns)) then
                grid[cell + 1] = 0
            end
        end
    end
    for _, part in ipairs(pieces) do
        if part.standingPlace then
            local x, y = cellOf(part.standingPlace[1]), cellOf(part.standingPlace[2])
            assert(x >= 0 and x < columns and grid[y * columns + x + 1] == 1, "nobody can stand at " .. part.name)
        end
    end
    return with.NavigationComponent {data = {sizeX = width, sizeY = height, divider = CELLS_PER_TILE, gridArray = grid}}
end

--- Across, the border reaches from the side corner of the floor on the left to that on the right, and the views are
--- sized to it, so that none shows the night beside the room: every screen sees the width of a 16:9 view of its size
--- (no more on a wider one, and more height on a narrower one down to 4:3, whose height a taller one sees), and the
--- largest view, spread as far as a pinch may, is as wide as the room. That is also the usual view, unless the scene
--- asks for a closer one or the room is so wide that the usual size of 4.8 leaves room to zoom out; the band that a
--- camera let go drifts out of is what is left beside the largest, so that such a camera comes back to the middle. Its
--- bottom lies the band and a strip of night below the floor's front corner: a camera that the player pans to the front
--- then rests with the floor's edge at the foot of the view, and one that the story sends there shows only the band
--- more, so that it spends its height on the houses, which matters most on a wide screen, whose view is the shortest.
--- Its top lies the band and such a strip above the highest wall or thing in the room, so that a camera panned to the
--- back shows them whole. A room lower than the largest view would want lets the camera zoom out only as far as fits
--- between the two, though never less far than its usual size; only where even that does not fit does the border reach
--- higher. The camera starts in the middle of the border that its views need, clear of the band.
local FRONT_MARGIN = 0.4
local HELD_ASPECT, WIDEST_ASPECT, PINCH_SPREAD, LARGEST_BAND = 16 / 9, 21 / 9, 1.11, 0.75
-- Where a view with its band would be exactly as tall or as wide as the border, a rounding error would keep it from
-- fitting, so that a camera let go in the band could not drift back out of it: the border keeps a hair more.
local HAIR = 0.05
local function roomCamera(width, height, top, options)
    local x = worldPoint(width / 2, height / 2)[1]
    local span = worldPoint(width + height, 0)
    local reachX = span[1] / 2
    -- The largest view, which a pinch spreads to the width of the border. A scene may ask for a closer usual view, but
    -- not for one that the room cannot hold; a border that the scene draws itself is its own affair.
    local largest = options.border and math.huge or (reachX - HAIR) / HELD_ASPECT / PINCH_SPREAD
    local size = math.min(options.size or 4.8, largest)
    local widest = math.min(size * 1.15, largest)
    -- The band, which the camera keeps as wide beside the view on every screen, is what the largest view would leave
    -- beside it on the widest: narrow enough that a camera let go in it drifts back at any size, and that one let go
    -- by a side still sees nearly to the floor's corner.
    local band = options.border and LARGEST_BAND
        or math.max(0, math.min(LARGEST_BAND, (reachX - HAIR - widest * HELD_ASPECT) / WIDEST_ASPECT))
    local bottom = -band - FRONT_MARGIN
    local roof = math.max(top, span[2]) + band + FRONT_MARGIN
    local wanted = math.max(span[2] / 2 + 3, size * 1.15 + 1.5)
    local reachY = math.max(math.min(wanted, (roof - bottom) / 2), size + band + HAIR)
    -- The closest view is as tall on every screen up to 21:9, while a screen wider than 16:9 starts closer, by its
    -- width: at 21:9 it can still come a third closer. A wider screen, whose usual view comes closer still, brings the
    -- closest in with it, and comes as much closer.
    local minSize, maxSize = size / 1.8, math.max(size, math.min(widest, reachY - band - HAIR))
    local y = bottom + reachY
    local ceiling = math.max(y + reachY, roof)
    local border = {{x - reachX, bottom}, {x - reachX, ceiling}, {x + reachX, ceiling}, {x + reachX, bottom}}
    return node {
        "Camera", position = {x, y},
        with.Camera {orthographicSize = size, depth = -1, layers = {"Default"}, backgroundColor = options.color or c.midnight},
        with.LocationCameraBehaviour {
            camera = ".", isoWorld = "..", defaultSize = size, minSize = minSize, maxSize = maxSize, secondaryBordersSize = band,
            moveBorders = options.border or border,
        },
    }
end

--- scene(uid, {size = {x, y}, camera = {size = half its height in units, color =, border =}, pieces and objects...})
--- Plain objects, such as the characters, join the iso world as they are.
function location.scene(uid, spec)
    local width, height = table.unpack(spec.size)
    local pieces = {}
    local function collect(list)
        for _, entry in items(list) do
            if entry.build or entry.children then
                table.insert(pieces, entry.build and entry or piece(entry))
            else
                collect(entry)
            end
        end
    end
    collect(spec)
    local top = 0
    for _, part in ipairs(pieces) do
        top = math.max(top, part.top and part.top(width, height) or 0)
    end
    -- The room's camera, which makes room above its highest point.
    local function camera(width, height, options) return roomCamera(width, height, top, options) end
    return scene(uid, {node {
        "SceneView", with.IsoWorld {}, with.SceneView {locationCamera = "Camera"}, navigation(width, height, pieces),
        camera(width, height, spec.camera or {}),
        map(pieces, function(part) return part.build(width, height) end),
    }})
end

return strict(location, "piece of a location")
