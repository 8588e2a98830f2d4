-- The first choice of furniture, which the story asks for: the tutorial shows the cage and the variants, and the tap
-- that it asks for chooses one.
PreparePlayer()
LaunchBeforeTutorials({level = 3, stars = 1}, "", "Customization")
TapOnUntil(function() return State().window == "Notebook" end, "the casebook", "NotebookButton")
Tap("Windows/ActionButton")
ReadHint("customizable_1")
Tap(FindAll("CustomizationPanel/Area")[2])
TapAsHinted("customizable_2", "CustomizationConfirmButton")
WaitForTutorialEnd("Customization")
WaitUntilGone("TutorialPopup")
