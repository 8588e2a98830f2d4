-- Behind the levels that are played on the square.
require "kit.backdrop" ("0002_LanternSquare", {sky = {"#1c1034", "#5a2c62", "#b0645a"}, seed = 5})
