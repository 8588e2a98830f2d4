-- Checking, waiting and touching. Every file of this folder runs before each script.

--- The game's frames in a second of its time, as a script steps it.
FRAMES_A_SECOND = 60
local USUAL_TIMEOUT = 30
--- A wait looks at the screen this often, in frames.
local GLANCE = 3

--- A value as text, tables with their contents.
function Show(value)
    if type(value) ~= "table" then return type(value) == "string" and string.format("%q", value) or tostring(value) end
    local parts, fields = {}, {}
    for i, item in ipairs(value) do parts[i] = Show(item) end
    for key, item in pairs(value) do
        if type(key) == "string" then table.insert(fields, key .. " = " .. Show(item)) end
    end
    table.sort(fields)
    for _, field in ipairs(fields) do table.insert(parts, field) end
    return "{" .. table.concat(parts, ", ") .. "}"
end

function Expect(condition, what)
    if not condition then error("expected " .. (what or "this to hold"), 2) end
    return condition
end

--- Tables are compared by their contents.
function ExpectEqual(actual, expected, what)
    if Show(actual) ~= Show(expected) then error((what or "the value") .. " is " .. Show(actual) .. ", not " .. Show(expected), 2) end
end

function Filter(list, predicate)
    local kept = {}
    for _, item in ipairs(list) do
        if predicate(item) then table.insert(kept, item) end
    end
    return kept
end

function Map(list, transform)
    local results = {}
    for i, item in ipairs(list) do results[i] = transform(item) end
    return results
end

--- How two tables of places by path differ: a line a path that moved, went or came, in sorted order.
function Differences(before, after)
    local found = {}
    for path, place in pairs(before) do
        if after[path] ~= place then table.insert(found, path .. ": " .. place .. " became " .. tostring(after[path])) end
    end
    for path, place in pairs(after) do
        if not before[path] then table.insert(found, path .. ": new at " .. place) end
    end
    table.sort(found)
    return found
end

--- The texts of the list that contain `part`.
function Containing(texts, part) return Filter(texts, function(text) return text:find(part, 1, true) end) end

--- The records of a service's journal that are of one event.
function Events(service, event) return Filter(Journal(service), function(record) return record.event == event end) end

function Wait(seconds) Step(math.ceil(seconds * FRAMES_A_SECOND)) end

--- Returns what the condition gave. The condition may act, too.
function WaitUntil(condition, what, timeout)
    timeout = timeout or USUAL_TIMEOUT
    local deadline = Frame() + timeout * FRAMES_A_SECOND
    repeat
        local result = condition()
        if result then return result end
        Step(GLANCE)
    until Frame() > deadline
    error("waited " .. timeout .. " s in vain for " .. (what or "a condition"), 2)
end

--- The first shown object at the path, or nil.
function Find(path) return FindAll(path)[1] end

--- The first that a tap would reach now, or nil.
function FindTappable(path) return Filter(FindAll(path), function(object) return object.tappable end)[1] end

--- Whether two found objects cover the same pixels; edges that only touch do not.
function Overlap(a, b)
    return a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top
end

--- Whether a found object lies wholly on the screen, to within the rounding of a pixel.
function OnScreen(object)
    local size, slack = ScreenSize(), 0.5
    return object.left >= -slack and object.bottom >= -slack and object.right <= size.x + slack
        and object.top <= size.y + slack
end

function WaitFor(path, timeout) return WaitUntil(function() return Find(path) end, path, timeout) end

function WaitUntilGone(path, timeout) WaitUntil(function() return not Find(path) end, path .. " to go", timeout) end

--- Until the window is on top and has finished opening.
function WaitForWindow(window, timeout) WaitUntil(function() return State().window == window end, "the window " .. window, timeout) end

--- What the labels on and below the object read, one a line.
function Text(path) return WaitFor(path).text end

function Middle() return {x = ScreenSize().x / 2, y = ScreenSize().y / 2} end

--- A target is a point, or the path of an object, for which this waits until it is within reach.
local function pointOf(target, timeout)
    if type(target) == "table" then return target end
    return WaitUntil(function() return FindTappable(target) end, target .. " to come within reach", timeout)
end

function Tap(target, timeout)
    local point = pointOf(target, timeout)
    Press(point)
    Release(point)
end

--- Taps only if the object is within reach now, and tells whether it did.
function TryTap(path)
    local object = FindTappable(path)
    if object then Tap(object) end
    return object ~= nil
end

function Hold(target, seconds)
    local point = pointOf(target)
    Press(point)
    Wait(seconds)
    Release(point)
end

function Drag(from, to, frames)
    from, to, frames = pointOf(from), pointOf(to), frames or 5
    Press(from)
    for i = 1, frames do
        MoveTo {x = from.x + (to.x - from.x) * i / frames, y = from.y + (to.y - from.y) * i / frames}
    end
    Release(to)
end

--- Sends the game to the background, and brings it back that much later.
function StayAway(seconds)
    SetBackground(true)
    PassTime(seconds)
    SetBackground(false)
    Step()
end
