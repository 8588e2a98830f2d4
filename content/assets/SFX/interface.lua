-- Controls, windows, and the little fanfares of the story and of a level's end.
local a = require "kit.audio"

local HALL = "reverb 30 50 70"

local function page(at, gain)
    return a.noise {low = 1200, high = 6000, length = 0.28, attack = 0.12, at = at, gain = gain}
end

sound("ButtonClick", {a.tone {"A5", to = "D5", length = 0.05}, a.notes {"d", instrument = "marimba", gain = -2}})
sound("UnavailableAction", {a.notes {"E,D,", instrument = "marimba", step = 0.11}, a.tone {"E3", to = "D3", length = 0.2, gain = -5}})

sound("CoinToWallet", {a.tone {"A6", length = 0.08}, a.tone {"D7", length = 0.22, at = 0.05}, gain = -5})
sound("PurchaseByCoins", {
    a.notes {"ac'd'ag'a'2", instrument = "glockenspiel", step = 0.05},
    a.noise {color = "white", low = 5000, length = 0.3, gain = -10, effects = "tremolo 20 90"},
    a.tone {"D4", to = "A3", length = 0.08, gain = -4},
    effects = HALL,
    gain = -5,
})
sound("LiveRestored", {a.notes {"DAd2", instrument = "harp", step = 0.11}, a.notes {"z2a2", instrument = "celesta", step = 0.11, gain = -5}, effects = HALL, gain = -2})

sound("MissionApply", {page(0, -8), a.notes {"Ad[ea]3", instrument = "celesta", step = 0.1, at = 0.1}, effects = HALL, gain = -3})
sound("ShowNewMissionHint", {a.notes {"dzAda2", instrument = "pizzicato", step = 0.1}, a.notes {"z4a'2", instrument = "glockenspiel", step = 0.1, gain = -8}, effects = HALL, gain = -2})
sound("ShowChapterTitle", {
    a.notes {"[D,A,D]8", instrument = "strings", step = 0.2, gain = -4},
    a.notes {"A,DEA d4", instrument = "harp", step = 0.16},
    a.notes {"z4d4", instrument = "bells", step = 0.16, gain = -7},
    effects = HALL,
})
sound("ShowInvestigationPrize", {
    a.notes {"[CG]2[CG][DA]z[EA][DAd]6", instrument = "horn", step = 0.12},
    a.notes {"z6degad'4", instrument = "glockenspiel", step = 0.12, gain = -6},
    a.notes {"A,,2z4D,6", instrument = "timpani", step = 0.12, gain = -4},
    effects = HALL,
})

sound("ShowLevelGoals", {page(0, -5), a.notes {"DGA2", instrument = "vibraphone", step = 0.09, at = 0.08}, effects = HALL, gain = -1})
sound("HideLevelGoals", {page(0), a.tone {"A4", to = "A5", length = 0.2, attack = 0.1, gain = -9}, gain = -5})

sound("OutOfMoves", {a.notes {"AGE3", instrument = "clarinet", step = 0.17}, a.notes {"C,2A,,3", instrument = "pizzicato", step = 0.17, gain = -4}, effects = HALL, gain = -2})
sound("LevelFailed", {a.notes {"G,E,C,A,,4", instrument = "bassoon", step = 0.2}, a.notes {"z3[A,CE]4", instrument = "harp", step = 0.2, gain = -6}, effects = HALL, gain = -2})

sound("ShowLevelComplete", {
    a.notes {"GGG[Gc]3[Ad][ceg]6", instrument = "trumpet", step = 0.09},
    a.notes {"z3C,3G,,C,6", instrument = "timpani", step = 0.09, gain = -4},
    a.notes {"z7cegc'e'g'2", instrument = "glockenspiel", step = 0.09, gain = -7},
    effects = HALL,
    gain = -1,
})
-- The popup opens for as long as this plays, so the harp is cut before the popup has finished moving.
sound("HideLevelComplete", {page(0), a.notes {"gedc", instrument = "harp", step = 0.05}, effects = "fade 0 1.5 0.7", gain = -5})
sound("ShowLevelCompleteReward", {a.notes {"CEGcegc'3", instrument = "harp", step = 0.06}, a.notes {"z6[c'g']3", instrument = "celesta", step = 0.06, gain = -2}, effects = HALL})
sound("LevelCompleteRewardCalverinEmotions", {a.notes {"G,zCE>DC2", instrument = "bassoon", step = 0.1}})
sound("LevelCompleteRewardConsume", {a.tone {"G5", to = "G6", length = 0.3, attack = 0.2, gain = -8}, a.notes {"[gc'e']2", instrument = "celesta", at = 0.28}, effects = HALL, gain = -1})
