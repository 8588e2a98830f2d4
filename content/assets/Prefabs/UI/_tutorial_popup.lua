-- The tutorial's popup, over the windows too. Fields of UITutorialPopupLayer: tutorialPopup.
return {fields = {}, objects = {}}
