VARIANT = [==[Cast(f), {f.Location(APARTMENT, {"NoSuchScene"})}]==]
local STORY = QuietChapterScript(0)
STORY = STORY:gsub("Cast%(f%), {Place%(f, APARTMENT%)}", VARIANT, 1)
AllowError("")
Substitute("Streaming/Scripts/s01c00_new/script.txt", STORY)
PreparePlayer {stars = 5}
Start()
local start = Frame()
local outcome = "nothing"
while Frame() - start < 60 * 60 do
    if FindTappable("UIAlertWindow/Ok") then outcome = "alert: " .. Text("UIAlertWindow"):gsub("\n", " / ") break end
    if State().idle and FindTappable("LivesPanel/Counter/Area") then outcome = "in the study" break end
    TapThroughStory()
    Step(6)
end
Print(VARIANT .. " -> " .. outcome .. " after " .. (Frame() - start) / 60 .. " s; screen " .. tostring(State().screen) .. " app " .. State().application)
local log = LogLines()
local n = 0
for i = 1, #log do if (log[i]:find("rror") or log[i]:find("ail") or log[i]:find("not found")) and not log[i]:find("Interrupt") and not log[i]:find("OnMainQueue") then n = n + 1 if n < 8 then Print("   " .. log[i]:sub(1, 250)) end end end
Shot("nosuchscene")
Print(Describe and Describe() or "")
