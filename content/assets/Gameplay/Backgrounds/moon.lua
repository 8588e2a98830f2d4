-- The moon of every level's backdrop, which the level's scene keeps by the screen's upper right corner: 600 pixels of a
-- screen 1080 high, with its light and the cloud across its foot.
sprite("/Gameplay/Backgrounds/Moon", {600, 600}, require "kit.backdrop".moon(0, 0, "#8a5484"))
