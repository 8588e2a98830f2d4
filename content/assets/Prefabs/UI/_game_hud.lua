-- The HUD round the board, all of it inactive until a level starts. Fields of GameScreenUIView: gamePanelView,
-- accumulativeBonusView, settingsButton, settingsPanel.
return {fields = {}, objects = {}}
