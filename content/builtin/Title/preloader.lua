-- The main preloader. Its "Disappear" outlasts the launch screen's fade in, which brings the same city and title.
local m = require "kit.motion"
local title = require "kit.title"

machine("MainPreloader", {triggers = {Disappear = {Loading = m.fadeOut(), duration = 0.5}}})
template("MainPreloader", title.mainPreloader {layer = "UI", with.Canvas {}})
