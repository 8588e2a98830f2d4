-- Where the parts of the tutorial's hint stand, from its middle: its rig has a bone at each, and its template an object.
-- The size is that of what the panel and the character draw, with a few pixels to spare, since the hint keeps that box
-- clear of the HUD and of what its step shows. The text's box ends short of the round next button in the panel's lower
-- right corner, as far as the button pulses.
return {
    size = {740, 300}, panel = {0, -25}, panelSize = {716, 240}, character = {-236, -123}, text = {73, -23},
    textSize = {382, 176}, next = {324, -110},
}
