-- A new player, from an empty data folder, plays at random from the seed, as lib/random_play.lua tells: through the
-- launch screen, the origin comic, the intro, the first tutorials, the prologue's levels and the naming of the assistant,
-- with kills at any moment and at random moments of start-up, while the bundles are fetched from a served pack (every
-- other seed), the save is first written and the intro is fetched. Now and then the player does what the screen asks, so
-- that the way goes on. At the end the player goes on as the screen asks until the first level of the first chapter.
-- long

if Seed() % 2 == 0 then ServePack() end

--- Does what the screen asks next, with the level's settings and any line of the story put away first; a board that
--- waits gets its best move. A hint that is still there a while after it was followed, or that comes back after the
--- level was left, is followed again; so is a step of the casebook's tutorial that waits for the task which random taps
--- kept from being done.
local function goOn()
    if Find("GameSettingsPanel/Strip") then return TryTap("GameSettingsButton") end
    if TryTap("DialogPanel/SkipLine") then return end
    -- One move at a time, so that the random taps go on during a level too.
    if Board() and Board().waiting and not State().window and not Find("TutorialPopup") and RankMoves()[1] then
        return PlayMove(RankMoves()[1])
    end
    if Find("TutorialPopup") then
        ForgetHints(20)
    else
        ForgetHints()
        local state = State()
        if state.screen == "Location" and not state.window and not state.idle and TryTap("NotebookButton") then return end
    end
    PlayOn()
end

-- A tap on an object of the study before the story has placed Calverin finds no character to speak, as the game says.
AllowError("Current player character not found.")
-- A tap that makes a character of the study act cuts short the gesture that it was making at random, which is logged.
AllowError("Animation interrupting by OnTriggerAnimationCompleted")
-- Windows that several quick taps open over the end of a level: the one that comes twice is refused, as by a window.
AllowError("Default error handler received an error: Error{domain=Tolvo.Calverin.Window, code=3, description=Window has been opened already!")
-- Leaving a level whose goals have just been met asks the board to fail, which it refuses; the win goes on.
AllowError("Attempt to set Failed game state from GoalsCompleted state")

local kills = PlayAtRandom {actions = 600, startKills = true, newPlayer = true, more = {{weight = 12, act = goOn}}}
SetBackground(false)
WaitUntil(function()
    if Story() and Story().chapter == 1 and Board() and Board().waiting then return true end
    goOn()
end, "the first level of the first chapter", 600)
ExpectSaveAgrees("at the end")
Print("kills: " .. kills)
