-- What every chapter script may use; see docs/scripting.md. It only defines: calls of the game do nothing up here.

CALVERIN = "Calverin"
RUVORA = "Ruvora"
--- Among the characters of an interactive action: whoever the player plays now.
PLAYER = "Default"

--- Plays the lines that `lines` says as one dialog.
function Dialog(lines)
    StartDialog()
    lines()
    EndDialog()
end

--- Starts the functions together; the calls within each follow one another.
function Together(...)
    local branches = {...}
    Parallel(function()
        for _, branch in ipairs(branches) do Sequence(branch) end
    end)
end

--- Changes to a location, which `setup` arranges before it is seen.
function GoTo(locationUid, setup)
    if setup then SetupLocation(setup) end
    ChangeLocation(locationUid)
end

function Show(...)
    for _, name in ipairs({...}) do SetActive(name, true) end
end

function Hide(...)
    for _, name in ipairs({...}) do SetActive(name, false) end
end

--- Makes the character's next line play a gesture once, in place of talking.
function Gesture(characterUid, animationUid)
    SetupAnim(characterUid, animationUid, {notLoop = true})
end

--- Loops an animation on the character until `ResetAnim`.
function Pose(characterUid, animationUid)
    SetupAnim(characterUid, animationUid)
    ApplyAnim(characterUid)
end

--- The restriction of an interactive action to one condition on a mission: When(f, ">", 3).
function When(f, relation, mission)
    return f.InvestigationRestrictionUnion("AND", {f.InvestigationRestriction(mission, relation)})
end

-- The people and places of the first season.

TOCK = "Tock"
ORWEN = "Orwen"
FITCH = "Fitch"
PENNYWHISTLE = "Pennywhistle"

APARTMENT = "0000_CalverinApartment"
WORKSHOP = "0001_TockWorkshop"
SQUARE = "0002_LanternSquare"

local EVERYONE = {CALVERIN, RUVORA, TOCK, ORWEN, FITCH, PENNYWHISTLE}

--- Every scene holds all the characters, so every chapter casts them all.
function Cast(f)
    local cast = {}
    for i, uid in ipairs(EVERYONE) do
        cast[i] = f.Character(uid, uid == RUVORA and "name_assistant" or "name_" .. uid:lower())
    end
    return cast
end

function Place(f, locationUid)
    return f.Location(locationUid, {locationUid})
end

--- Puts the characters {uid, point} on the scene, hides the others, and turns the camera to the first.
function Stage(...)
    local marks, present = {...}, {}
    for _, mark in ipairs(marks) do present[mark[1]] = true end
    for _, uid in ipairs(EVERYONE) do SetActive(uid, present[uid] or false) end
    for _, mark in ipairs(marks) do SetTo(mark[1], mark[2]) end
    MoveCamera(marks[1][1], 0)
end

--- Sets the objects {name, state}.
function States(...)
    for _, pair in ipairs({...}) do SetState(pair[1], pair[2]) end
end

--- An object that Calverin walks up to and remarks on, while the restriction holds.
function Remark(f, object, textKey, restriction)
    local action = f.InteractiveAction(function()
        WalkToObject(CALVERIN, object)
        Speech(CALVERIN, {{textKey}})
    end, restriction)
    return f.InteractiveObject(object, {{action}})
end

function StudyRemarks(f)
    return f.InteractiveLocation(APARTMENT, {
        Remark(f, "Bookcase", "study_bookcase"),
        Remark(f, "Globe", "study_globe"),
        Remark(f, "Window", "study_window"),
        Remark(f, "TeaTray", "study_tea_tray"),
        Remark(f, "Fireplace", "study_fireplace"),
    })
end
