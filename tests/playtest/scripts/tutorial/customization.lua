-- The first choice of furniture, which the story asks for: the tutorial shows the cage and the variants, and the tap
-- that it asks for chooses one. The cage stands by the study's left wall, and at every shape of the screen the hint
-- beside it stays on the screen and leaves the cage in sight. The assistant, who has gone to the cage, stands beside it,
-- neither behind it nor before it.
local function expectHintOnScreen(key, size)
    local hint = Find("TutorialPopup/Hint")
    Shot(string.format("%s_%dx%d", key, size[1], size[2]))
    Expect(OnScreen(hint), string.format("the hint %s on the screen at %dx%d, not at %d to %d, %d to %d", key, size[1],
        size[2], hint.left, hint.right, hint.bottom, hint.top))
    Expect(not Overlap(Find("TutorialPopup/Hint/Panel"), Find("Cage")), "the hint " .. key .. " clear of the cage")
end

for _, size in ipairs {{1920, 1080}, {1024, 768}, {2520, 1080}} do
    PreparePlayer {level = 3, stars = 1}
    BeginChapterOne("", "Customization")
    Launch {width = size[1], height = size[2]}
    TapOnUntil(function() return State().window == "Notebook" end, "the casebook", "NotebookButton")
    Tap("Windows/ActionButton")
    ReadHint("customizable_1")
    expectHintOnScreen("customizable_1", size)
    local assistant, cage = Find("SceneView/Ruvora"), Find("Cage")
    Expect(not Overlap(assistant, cage), string.format("the assistant beside the cage at %dx%d, not at %d to %d by %d to %d",
        size[1], size[2], assistant.left, assistant.right, cage.left, cage.right))
    Tap(FindAll("CustomizationPanel/Area")[2])
    TapAsHinted("customizable_2", "CustomizationConfirmButton")
    expectHintOnScreen("customizable_2", size)
    WaitForTutorialEnd("Customization")
    WaitUntilGone("TutorialPopup")
    Kill()
    RemoveData("")
end
