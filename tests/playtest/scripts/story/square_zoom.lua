-- Once the crate on the square has been opened, close up, and the conversation after it is over, the camera is back at
-- the square's usual view, at 16:9 and 4:3 as at 21:9.
-- long

for _, shape in ipairs({{1280, 720}, {1024, 768}, {2520, 1080}}) do
    local name = shape[1] .. "x" .. shape[2]
    ForgetHints()
    Launch {width = shape[1], height = shape[2]}
    -- The crate is opened by the eighth of the chapter's nine tasks.
    local function afterCrate()
        local story = Story()
        return story.chapter == 2 and story.progress >= 88 and not State().cutScene and State().idle
    end
    WaitUntil(function()
        if afterCrate() then return true end
        PlayOn()
    end, "the crate opened at " .. name, 3600)
    Wait(1)
    local camera = LocationCamera()
    Expect(math.abs(camera.zoom - 1) < 0.01, string.format("the usual view at %s, not a zoom of %.3f", name, camera.zoom))
    Kill()
    RemoveData("")
end
