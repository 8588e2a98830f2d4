-- First starts on an empty cache whose every download, the common bundles (14895 kB), the intro (699 kB) and the
-- prologue's bundles (6079 kB), comes at one rate: while the common bundles come, the intro and the prologue's bundles
-- are foreseen after them, 21673 kB in all, so a start that two minutes in would still need more than ten minutes for
-- those is told then; one whose whole start ends within that is left to finish. The edge is the rate r at which
-- 21673000 - 120 r = 600 r: r = 21673000 / 720 = 30101 B/s.
ExpectError("ConnectionErrorHandler")
local function commonFetches() return #Containing(ServerRequests(), "Bundles/62/Android/assets") end

-- The seconds from the common bundle's request to the alert, or to the launch screen.
local ROWS = {
    -- 21673000 - 120 * 21200 = 19129000 B, 902 s left at 120 s; with the common bundles alone, 583 s, the start,
    -- 1022 s in all, was never told.
    {rate = 21200, alert = 121},
    -- 21673000 - 120 * 24000 = 18793000 B, 783 s left at 120 s; with the intro alone foreseen, 15594000 - 2880000 =
    -- 12714000 B, 530 s, were left, and the start ended untold at 21673000 / 24000 = 903 s (905 s measured).
    {rate = 24000, alert = 121},
    -- Below the edge: 21673000 - 120 * 29000 = 18193000 B, 627 s left at 120 s.
    {rate = 29000, alert = 121},
    -- Above it: 21673000 - 120 * 31000 = 17953000 B, 579 s left at 120 s; 21673000 / 31000 = 699 s in all.
    {rate = 31000, launch = 701},
    -- 21673000 - 120 * 32000 = 17833000 B, 557 s left at 120 s; 21673000 / 32000 = 677 s in all. The intro's step
    -- judges 6778 kB at 345 s, 212 s of it left at 465 s.
    {rate = 32000, launch = 679},
}
-- After an alert, Try Again goes on, at full speed now.
PlayPacedStarts {
    paths = {"Bundles/", "Remote/"},
    rows = ROWS,
    tolerance = 3,
    requests = commonFetches,
    request = "the download of the common bundle",
    requestTimeout = 600,
}
