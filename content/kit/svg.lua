-- SVG as text. A drawing is a string of elements or a list of drawings; `false` in a list draws nothing.
-- Gradients, filters and clips are named after their content and gathered by `document`, so a drawing can be
-- passed around and reused freely.
local svg = {}

local definitions = {}

function svg.number(value)
    if type(value) ~= "number" or value ~= value then
        error("expected a number, got " .. tostring(value))
    end
    return ("%.7g"):format(math.floor(value * 1000 + 0.5) / 1000)
end

--- Fills each "%s" of the pattern with a number.
function svg.format(pattern, ...)
    local values = table.pack(...)
    for i = 1, values.n do
        values[i] = svg.number(values[i])
    end
    return pattern:format(table.unpack(values))
end

local function append(parts, drawing)
    if type(drawing) == "table" then
        for _, child in items(drawing) do
            append(parts, child)
        end
    elseif type(drawing) == "string" and drawing:find("^%s*[Mm][%s%d.-]") then
        error("a bare shape draws nothing; paint it with fill, stroke or solid")
    elseif drawing then
        parts[#parts + 1] = drawing
    end
    return parts
end

function svg.text(drawing) return table.concat(append({}, drawing)) end

function svg.escape(text) return (tostring(text):gsub("[<>&\"]", {["<"] = "&lt;", [">"] = "&gt;", ["&"] = "&amp;", ['"'] = "&quot;"})) end

--- Any element; "_" in an attribute's name stands for "-".
function svg.element(name, attributes, content)
    local parts = {"<", name}
    for key, value in pairs(attributes) do
        if value then
            parts[#parts + 1] = (' %s="%s"'):format(key:gsub("_", "-"), type(value) == "number" and svg.number(value) or value)
        end
    end
    parts[#parts + 1] = content and (">" .. svg.text(content) .. "</" .. name .. ">") or "/>"
    return table.concat(parts)
end

--- Defines a gradient, filter, clip, mask or pattern and returns the "url(#...)" that refers to it.
function svg.define(name, attributes, content)
    local element = svg.element(name, attributes, content)
    local id = "d" .. digest(element)
    definitions[id] = ('<%s id="%s"%s'):format(name, id, element:sub(#name + 2))
    return "url(#" .. id .. ")"
end

local function gather(text, seen, found)
    for id in text:gmatch("url%(#(d%x+)%)") do
        if definitions[id] and not seen[id] then
            seen[id] = true
            found[#found + 1] = definitions[id]
            gather(definitions[id], seen, found)
        end
    end
    return found
end

--- A whole file that shows the box {left, top, width, height} of the drawing, a pixel a unit.
function svg.document(box, drawing, attributes)
    local body = svg.text(drawing)
    local root = merge(attributes, {
        xmlns = "http://www.w3.org/2000/svg",
        width = box[3],
        height = box[4],
        viewBox = svg.format("%s %s %s %s", table.unpack(box)),
    })
    return svg.element("svg", root, {"<defs>", gather(body, {}, {}), "</defs>", body})
end

return svg
