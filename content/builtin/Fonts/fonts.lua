-- PT Sans and PT Serif, with the licence that must travel with them.
for name, installed in pairs {["PTSans-Regular"] = "PTS55F", ["PTSans-Bold"] = "PTS75F", ["PTSerif-Bold"] = "PTF75F"} do
    installedFile(name .. ".ttf", "/usr/share/fonts/truetype/paratype/" .. installed .. ".ttf")
end
installedFile("Licence.txt", "/usr/share/doc/fonts-paratype/copyright")
