-- The preloaders, each inactive, over everything but windows. Fields of UserInterfaceView: mainPreloaderTemp,
-- blackPreloader, levelPreloader, gameTitlePreloader, locationChangePreloader, investigationLaunchPreloader,
-- locationLaunchPreloader.
return {fields = {}, objects = {}}
