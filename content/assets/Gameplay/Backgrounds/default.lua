-- Behind the levels that are played at Calverin's, or at no location.
require "kit.backdrop" ("0000_CalverinApartment")
require "kit.backdrop" ("0001_TockWorkshop", {sky = {"#101a38", "#27506e", "#7a6a7e"}, seed = 3})
require "kit.backdrop" ("0002_LanternSquare", {sky = {"#1c1034", "#5a2c62", "#b0645a"}, seed = 5})
