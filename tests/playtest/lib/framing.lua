-- What the story's framing must keep in view: the cast, whole, and a speaker's head clear of the dialog's letterbox.

--- Every character of the story, by uid.
CAST = {"Calverin", "Ruvora", "Tock", "Orwen", "Fitch", "Pennywhistle"}

-- Edges may touch, to the rounding of a pixel.
local SLACK = 1
-- The head, with its hat, ears or spikes, takes the upper part of a figure, from its feet to its top: nearly half of it.
local HEAD_SHARE = 0.45
-- The share of a head that the panel may cover at its edge.
local HEAD_COVERED = 0.02
local PANEL = {"Balloon/Paper", "Left/NamePanel/Plate", "Right/NamePanel/Plate", "Left/Portraits/A", "Left/Portraits/B",
    "Right/Portraits/A", "Right/Portraits/B"}

--- What the location's camera shows on the screen, in pixels: all of it, or on a screen wider than the view, what lies
--- between the side bars.
function CameraView(camera)
    local size = ScreenSize()
    local width = math.min(size.x, size.y * camera.aspect)
    return {left = (size.x - width) / 2, right = (size.x + width) / 2, bottom = 0, top = size.y}
end

--- The characters who show in the view and reach past its top or a side: `{uid, edge, why}` each, with `edge` "top"
--- or "side", and for the top how far `above` it the figure reaches, in pixels.
function CutFigures(view)
    local cut = {}
    for _, uid in ipairs(CAST) do
        local figure = Find("SceneView/" .. uid)
        if figure and Overlap(figure, view) then
            local above = figure.top - view.top
            if above > SLACK then
                table.insert(cut, {uid = uid, edge = "top", above = above,
                    why = string.format("%.0f px above the top edge", above)})
            elseif figure.left < view.left - SLACK or figure.right > view.right + SLACK then
                table.insert(cut, {uid = uid, edge = "side", why = "past a side of the view"})
            end
        end
    end
    return cut
end

--- The characters among `uids` who show in the location camera's view between the lines of the dialog's letterbox
--- but not whole there, since a line or a side of the view cuts them: `{uid, why}` each, with `underTopBar` set where
--- the top bar cuts the head. One that lies wholly behind a line, or beyond a side, is not cut.
function CutByLetterbox(uids, camera)
    local view = CameraView(camera)
    view.top, view.bottom = Find("DialogPanel/TopLine").bottom, Find("DialogPanel/BottomLine").top
    local cut = {}
    for _, uid in ipairs(uids) do
        local figure = Find("SceneView/" .. uid)
        if figure and Overlap(figure, view) then
            local why, underTopBar
            if figure.top > view.top + SLACK then
                why, underTopBar = string.format("%.0f px under the top bar", figure.top - view.top), true
            elseif figure.bottom < view.bottom - SLACK then
                why = string.format("%.0f px behind the bottom bar", view.bottom - figure.bottom)
            elseif figure.left < view.left - SLACK or figure.right > view.right + SLACK then
                why = "past a side of the view"
            end
            if why then table.insert(cut, {uid = uid, why = why, underTopBar = underTopBar}) end
        end
    end
    return cut
end

-- The share of a figure, from its feet to its top, that the panel may cover, as the balloon's edge may cover its feet.
BEHIND_THE_PANEL = 0.1

--- The characters among `uids` who show in the location camera's view between the lines of the dialog's letterbox
--- but stand behind the balloon, a name plate or a portrait: more than the share `share` of the figure, from its feet
--- to its top, lies under what they draw. `{uid, why}` each.
function BehindThePanel(uids, camera, share)
    local view = CameraView(camera)
    view.top, view.bottom = Find("DialogPanel/TopLine").bottom, Find("DialogPanel/BottomLine").top
    local parts = {}
    for _, part in ipairs(PANEL) do table.insert(parts, "DialogPanel/" .. part) end
    local shown, figures = {}, {}
    for _, uid in ipairs(uids) do
        local figure = Find("SceneView/" .. uid)
        if figure and Overlap(figure, view) then
            table.insert(shown, uid)
            table.insert(figures, {left = figure.left, right = figure.right, bottom = figure.y, top = figure.top})
        end
    end
    local hidden = {}
    if #figures == 0 then return hidden end
    for index, covered in ipairs(CoveredShares(parts, figures)) do
        if covered > share then
            table.insert(hidden, {uid = shown[index], why = string.format("%.0f%% behind the panel", 100 * covered)})
        end
    end
    return hidden
end

--- Those among `uids` who stand mostly behind the panel: more than half of the figure lies under it.
function MostlyBehindThePanel(uids, camera) return BehindThePanel(uids, camera, 0.5) end

--- Where the letterbox's lines or the Skip button reach past a side of the location camera's picture, which on a
--- screen wider than the room's widest view lies between black side bars: the part that does, or nil.
function LetterboxPastThePicture(camera)
    local view = CameraView(camera)
    for _, path in ipairs {"DialogPanel/TopLine", "DialogPanel/BottomLine", "DialogPanel/SkipDialog"} do
        local part = Find(path)
        if part and (part.left < view.left - SLACK or part.right > view.right + SLACK) then
            return string.format("%s spans %.0f to %.0f px past the picture's %.0f to %.0f", path, part.left,
                part.right, view.left, view.right)
        end
    end
    return nil
end

--- Where the story stands, at a window of the shape `shape`, "WxH": as a fault tells it.
function StoryPlace(shape)
    local story = Story()
    return string.format("at %s in chapter %d after %d%% in %s", shape, story.chapter, story.progress, story.location)
end

--- Adds a fault to the list `faults`, told with where the story stands: prints it and saves a picture of it, named
--- `shot` ("fault" where none is given) with its number and the shape. Returns the fault's text.
function StoryFault(faults, shape, what, shot)
    local text = StoryPlace(shape) .. ", " .. what
    Print("fault: " .. text)
    table.insert(faults, text)
    Shot(string.format("%s_%d_%s", shot or "fault", #faults, shape))
    return text
end

--- Whether the dialog's letterbox has come to rest at the top of the screen.
function LetterboxSettled()
    local bar = Find("DialogPanel/TopLine")
    return bar and math.abs(bar.top - ScreenSize().y) <= SLACK
end

--- The uid of the character whose name the shown plate bears, or nil while no plate shows.
function Speaker()
    local plate = Find("DialogPanel/Left/NamePanel/Plate/Name") or Find("DialogPanel/Right/NamePanel/Plate/Name")
    if not plate then return nil end
    for _, uid in ipairs(CAST) do
        -- The assistant bears the player's name, or the default one while the player has given none.
        local mouse = Player().mouseName
        local name = uid ~= "Ruvora" and Localize("name_" .. uid:lower()) or mouse ~= "" and mouse or Localize("mouse_default_name")
        if plate.text == name then return uid end
    end
    error("no character is named " .. plate.text)
end

-- A speech cloud over the location, drawn over whoever it covers.
local CLOUD = "SpeechCloud/Cloud"

--- The head, with its hat, ears or spikes, of a figure found on the screen.
local function headOf(figure)
    return {left = figure.left, right = figure.right, top = figure.top,
        bottom = figure.top - HEAD_SHARE * (figure.top - figure.y)}
end

--- The face of a figure found on the screen: the lower half of its head, below the hat, ears or spikes, which a cloud
--- may touch as it rises from them.
local function faceOf(figure)
    local head = headOf(figure)
    head.top = (head.top + head.bottom) / 2
    return head
end

-- The share of a face, with the width of its figure, that a speech cloud beside it may cover at its edge.
local FACE_COVERED = 0.1

--- The characters among `uids` who show in the location camera's view and whose face a speech cloud on the location
--- draws over by more than a sliver: `{uid, why}` each.
function FacesUnderACloud(uids, camera)
    local view = CameraView(camera)
    local shown, heads = {}, {}
    for _, uid in ipairs(uids) do
        local figure = Find("SceneView/" .. uid)
        if figure and Overlap(figure, view) then
            table.insert(shown, uid)
            table.insert(heads, faceOf(figure))
        end
    end
    local covered = {}
    if #heads == 0 or not Find(CLOUD) then return covered end
    for index, share in ipairs(CoveredShares({CLOUD}, heads)) do
        if share > FACE_COVERED then
            local why = string.format("under a speech cloud, over %.0f%% of the face", 100 * share)
            table.insert(covered, {uid = shown[index], why = why})
        end
    end
    return covered
end

--- What keeps the head from being seen: the screen's edges, the letterbox's top bar, the balloon, the name plates or
--- the portraits; nil when nothing does.
local function hidden(head)
    local size = ScreenSize()
    if head.left < -SLACK or head.right > size.x + SLACK or head.bottom < -SLACK or head.top > size.y + SLACK then
        return "off the screen"
    end
    local bar = Find("DialogPanel/TopLine")
    if head.top > bar.bottom + SLACK then return string.format("%.0f px under the top bar", head.top - bar.bottom) end
    -- Where the balloon, a plate or a portrait draws over more than a sliver of it.
    for _, part in ipairs(PANEL) do
        local share = CoveredShares({"DialogPanel/" .. part}, {head})[1]
        if share > HEAD_COVERED then return string.format("%.0f%% behind %s", 100 * share, part) end
    end
    return nil
end

--- What keeps something drawn in the room from being seen whole while a line shows: a side of the location camera's
--- view, the screen's edges, either line of the letterbox, the balloon, the name plates or the portraits; nil when
--- nothing does.
function HiddenDuringLine(drawn, camera)
    local view = CameraView(camera)
    if drawn.left < view.left - SLACK or drawn.right > view.right + SLACK then return "past a side of the view" end
    local bar = Find("DialogPanel/BottomLine")
    if drawn.bottom < bar.top - SLACK then return string.format("%.0f px behind the bottom bar", bar.top - drawn.bottom) end
    return hidden(drawn)
end

--- For the line shown, the speaker who stands in the room and what keeps the head from being seen, or nil for a
--- speaker who is not in the room, or who talks without a cloud and shows nowhere in the location camera's view:
--- `{uid, why}`. A head under a cloud or not keeps clear of the same: the view's sides, the screen's edges, the
--- letterbox's top bar, the balloon, the name plates and the portraits, and the face keeps clear of the cloud itself.
function SpeakerHead()
    local uid = Speaker()
    local figure = uid and Find("SceneView/" .. uid)
    if not figure then return nil end
    local camera = LocationCamera()
    if not Find("SpeechCloud/Cloud") and not (camera and Overlap(figure, CameraView(camera))) then return nil end
    local head = headOf(figure)
    local why = camera and HiddenDuringLine(head, camera) or hidden(head)
    if not why and camera then
        local under = FacesUnderACloud({uid}, camera)[1]
        why = under and under.why
    end
    return {uid = uid, why = why}
end
