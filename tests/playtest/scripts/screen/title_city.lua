-- The city behind the title reaches every edge of the screen, from 4:3 to 32:9, so that no screen shows a flat band of
-- sky beside it. A picture of the title at each shape is saved.
for _, shape in ipairs {{1024, 768}, {1280, 720}, {2520, 1080}, {2560, 1080}, {3840, 1080}} do
    local width, height = shape[1], shape[2]
    Start {width = width, height = height}
    WaitForStartup()
    WaitFor("MainLaunchScreen/Play")
    local city = Find("MainLaunchScreen/City")
    Expect(city.left <= 0.5 and city.right >= width - 0.5 and city.bottom <= 0.5 and city.top >= height - 0.5,
        ("the city at %dx%d spans %.0f to %.0f by %.0f to %.0f"):format(width, height, city.left, city.right, city.bottom,
            city.top))
    Shot(("title_%dx%d"):format(width, height))
    Kill()
end
