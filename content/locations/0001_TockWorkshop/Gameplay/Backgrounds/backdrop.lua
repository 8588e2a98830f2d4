-- Behind the levels that are played at the workshop.
require "kit.backdrop" ("0001_TockWorkshop", {sky = {"#101a38", "#27506e", "#7a6a7e"}, seed = 3})
