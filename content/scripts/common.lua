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
