/*
 * Turns the text into a step without waits or a complete condition, so skipping ends it, and
 * returns the popup's task for it.
 */
#include "tutorial/popup/enigma_intro_popup.h"

#include "tutorial/tutorial_model_factory.h"
#include "tutorial/tutorial_popup_controller.h"

namespace calverin {

Ref<ITask> EnigmaIntroPopup::CreateShowIntro(std::string text) {
    const TutorialStepData intro{
        .pieces = {TutorialText{std::move(text)}},
        .tutorialPopupState = TutorialPopupState::Enigma,
    };
    return _popup.CreateShowTutorialWindowTask(_steps.CreateStep(intro));
}

}  // namespace calverin
