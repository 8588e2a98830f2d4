-- The dialog panel, under the location's HUD and the cover. Fields of LocationScreenView: dialogPanel.
return {fields = {}, objects = {}}
