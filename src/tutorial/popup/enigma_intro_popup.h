// The riddle's intro as a step of the tutorial's popup.
#pragma once

#include "core/injection/container.h"
#include "story/location/enigma/enigma_intro.h"

namespace calverin {

class ITutorialModelFactory;
class ITutorialPopupController;

class EnigmaIntroPopup final : public IEnigmaIntroPopup {
public:
    using Inject = Deps<ITutorialPopupController, ITutorialModelFactory>;
    EnigmaIntroPopup(ITutorialPopupController& popup, ITutorialModelFactory& steps) : _popup(popup), _steps(steps) {}

    Ref<ITask> CreateShowIntro(std::string text) override;

private:
    ITutorialPopupController& _popup;
    ITutorialModelFactory& _steps;
};

}  // namespace calverin
