/*
 * Joins the tutorial to the rest of the game: bindings first, then the setup of the two
 * controllers, with the registration of scene behaviours apart from both. The setup functions draw
 * their arguments from the container and fetch the controllers by concrete type, since the
 * tutorial interfaces declare no `Setup` with these arguments.
 */
#include "tutorial/tutorial_bindings.h"

#include "platform/scene/behaviour_registry.h"
#include "tutorial/popup/enigma_intro_popup.h"
#include "tutorial/popup/popup_controller_impl.h"
#include "tutorial/popup/ui_tutorial_popup.h"
#include "tutorial/steps/location_target.h"
#include "tutorial/steps/requirement_checker.h"
#include "tutorial/tutorial_controller_impl.h"
#include "tutorial/tutorial_model_factory.h"
#include "ui/framework/components/ui_animated.h"

namespace calverin {

// `TutorialPopupController` is bound under three interfaces, as `ITutorialPopupController` extends
// both `ITutorialStatus` and `IInputBlocker`. Code that needs one narrow side can ask for that
// alone.
void BindTutorial(IDependencyContrainer& container) {
    container.BindSingleton<ITutorialController, TutorialController>()
        .BindSingleton<ITutorialPopupController, TutorialPopupController>()
        .BindSingleton<ITutorialStatus, TutorialPopupController>()
        .BindSingleton<IInputBlocker, TutorialPopupController>()
        .BindSingleton<ITutorialModelFactory, TutorialModelFactory>()
        .BindSingleton<ITutorialTaskFactory, TutorialTaskFactory>()
        .BindSingleton<IEnigmaIntroPopup, EnigmaIntroPopup>();
}

// The checker is passed as a `Ref`, which the controller holds on to. The other six are plain
// references, so they have to outlive the controller, which still uses some of them while it is
// disposed.
void SetupTutorialController(IDependencyContrainer& container) {
    container.Shared<TutorialController>().Setup({
        container.Shared<IPlayerController>(),
        container.Shared<IInvestigationController>(),
        container.Shared<IWindowController>(),
        container.Shared<IUIController>(),
        container.Shared<IUpdateManager>(),
        container.Shared<ITutorialTaskFactory>(),
        container.Resolve<TutorialRequirementChecker>(),
    });
}

void SetupTutorialPopupController(IDependencyContrainer& container) {
    container.Shared<TutorialPopupController>().Setup(container.Shared<IUIController>(),
                                                      container.Shared<ITutorialTaskFactory>(),
                                                      container.Shared<IUIAnimationFactory>());
}

// Each string repeats the name of its type by hand, so renaming a class does not change the name
// it is registered under.
void RegisterTutorialBehaviours(BehaviourRegistry& registry) {
    registry.Add<UITutorialPopup>("UITutorialPopup");
    registry.Add<TutorialPopupStateBehaviour>("TutorialPopupStateBehaviour");
    registry.Add<TutorialPopupSkipStateBehaviour>("TutorialPopupSkipStateBehaviour");
    registry.Add<TutorialPopupCharacterAnimationStateElement>("TutorialPopupCharacterAnimationStateElement");
    registry.Add<TutorialTargetMeshRenderer>("TutorialTargetMeshRenderer");
}

}  // namespace calverin
