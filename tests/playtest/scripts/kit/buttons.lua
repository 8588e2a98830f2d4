-- The kit's controls answer real taps, once for each, and a tap beside them reaches none.
StartTestScene("Kit/Sampler")
ExpectEqual(#Containing(Texts(), "The Kit"), 1, "the ribbon's title")

Tap("Sampler/Play")
Tap(Find("=A clue"))
Tap("Sampler/Later")
local row = "TestScene/Canvas/Sampler/Object/"
ExpectEqual(Triggered(), {row .. "Play", row .. "Later"}, "the triggers")
Shot("kit")
