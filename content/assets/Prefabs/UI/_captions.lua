-- The chapter title and the location's caption, over the screen's fade. Fields of UserInterfaceView: chapterTitle,
-- locationTimeLabel.
return {fields = {}, objects = {}}
