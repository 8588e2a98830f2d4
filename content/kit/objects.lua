-- Scene objects, templates and scenes. The prelude makes these functions global.
local objects = {}

local PROPERTIES = {name = true, active = true, layer = true, position = true, rotation = true, scale = true}

--- with.Lantern {brightness = 0.5} is the behaviour "Lantern" with those fields.
objects.with = setmetatable({}, {
    __index = function(_, name)
        return function(fields) return merge(fields, {behaviour = name, ["@"] = here()}) end
    end,
})

--- Makes a behaviour stand beside an earlier one of its kind, in place of changing that one's fields.
function objects.repeatable(behaviour) return {another = behaviour} end

local function addPart(object, part)
    if type(part) == "string" then
        object.name = part
    elseif type(part) ~= "table" then
        error("an object holds a name, behaviours and children, not a " .. type(part))
    elseif part.behaviour then
        for index, earlier in ipairs(object.behaviours) do
            if earlier.behaviour == part.behaviour then
                object.behaviours[index] = merge(earlier, part)
                return
            end
        end
        table.insert(object.behaviours, part)
    elseif part.another then
        table.insert(object.behaviours, part.another)
    elseif part.children then
        table.insert(object.children, part)
    else
        for _, inner in items(part) do
            addPart(object, inner)
        end
    end
end

--- node {"Name", position =, rotation =, scale =, active =, layer =, motion = "Pulse", behaviours and children...}
--- Lists among the parts are flattened, and a behaviour given again changes the fields of the first.
function objects.node(spec)
    local object = {behaviours = {}, children = {}, ["@"] = here()}
    addPart(object, map(spec, function(part) return part end))
    for key, value in pairs(spec) do
        if PROPERTIES[key] then
            object[key] = value
        elseif key == "motion" then
            addPart(object, objects.with.Animator {stateMachine = assetPath("Kit/" .. value .. ".machine")})
        elseif type(key) == "string" then
            error(("there is no option \"%s\" here"):format(key))
        end
    end
    return object
end

--- For functions that build on another: `spec` without the options named in `used`, with `defaults` for those that it
--- lacks, and with the parts of `defaults` before its own.
function objects.extend(defaults, spec, used)
    local result = merge(defaults, spec)
    for option in (used or ""):gmatch("%S+") do
        result[option] = nil
    end
    for key in pairs(result) do
        if type(key) == "number" then
            result[key] = nil
        end
    end
    result[1], result[2] = map(defaults, function(part) return part end), map(spec, function(part) return part end)
    return result
end

local function rootNamed(name, root)
    return merge(root.children and root or objects.node(root), {name = name:match("[^/]*$")})
end

--- template("Crate", object): the root takes the template's name. A plain table is passed through node.
function objects.template(name, root) return document(name .. ".prefab", rootNamed(name, root)) end

--- scene("Start", {object, ...})
function objects.scene(name, roots) return document(name .. ".scene", rootNamed(name, roots)) end

return objects
