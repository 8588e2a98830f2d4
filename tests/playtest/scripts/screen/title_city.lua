-- The city behind the title reaches every edge of the screen, from 4:3 to 32:9 and on a phone held upright, with the
-- sky above it and the river below it on a screen taller than 4:3, so that no screen shows a flat band of night beside
-- it: of rows sampled down the screen, hardly any are one colour across. A picture of the title at each shape is saved.
local ROWS, FLAT, FLAT_SHARE = 192, 2, 0.08
for _, shape in ipairs {{1024, 768}, {1280, 720}, {2520, 1080}, {2560, 1080}, {3840, 1080}, {768, 1024}, {1080, 1920},
    {1080, 2400}} do
    local width, height = shape[1], shape[2]
    local name = ("%dx%d"):format(width, height)
    Start {width = width, height = height}
    WaitForStartup()
    WaitFor("MainLaunchScreen/Play")
    local city, above, below = Find("MainLaunchScreen/City"), Find("MainLaunchScreen/City/Above"),
        Find("MainLaunchScreen/City/Below")
    local left, right = Find("MainLaunchScreen/City/Left").left, Find("MainLaunchScreen/City/Right").right
    local bottom, top = math.min(city.bottom, below.bottom), math.max(city.top, above.top)
    Expect(left <= 0.5 and right >= width - 0.5 and bottom <= 0.5 and top >= height - 0.5,
        ("the city at %s spans %.0f to %.0f by %.0f to %.0f"):format(name, left, right, bottom, top))
    local flat = 0
    for _, spread in ipairs(RowSpreads(ROWS)) do
        if spread <= FLAT then flat = flat + 1 end
    end
    Expect(flat <= FLAT_SHARE * ROWS, ("%d of %d rows of the title at %s are one colour across"):format(flat, ROWS, name))
    Shot("title_" .. name)
    Kill()
end
