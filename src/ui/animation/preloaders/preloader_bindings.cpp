/*
 * Connects the preloaders to the rest of the program in two separate ways: task interfaces are
 * bound to their implementations in a dependency container, and view and behaviour classes are
 * registered under string names. Neither function creates a view or runs a task itself.
 */
#include "ui/animation/preloaders/preloader_bindings.h"

#include "platform/scene/behaviour_registry.h"
#include "ui/animation/preloaders/comics/investigation_launch_button.h"
#include "ui/animation/preloaders/comics/investigation_preloader_views.h"
#include "ui/animation/preloaders/level_preloader_background.h"
#include "ui/animation/preloaders/level_preloader_view.h"
#include "ui/animation/preloaders/main_launch_screen_view.h"
#include "ui/animation/preloaders/main_preloader_view.h"
#include "ui/animation/preloaders/tasks/comics_screen_tasks.h"

namespace calverin {

// Code that needs one of these tasks can ask for the interface and stay independent of the class
// behind it. A new task needs its own line here to be available in that way.
void BindPreloaders(IDependencyContrainer& container) {
    container.BindTo<IShowMainLaunchScreenTask, ShowMainLaunchScreenTask>();
    container.BindTo<IWaitForMainLaunchScreenShowStateTask, WaitForMainLaunchScreenShowStateTask>();
    container.BindTo<IShowMainPreloaderErrorTask, ShowMainPreloaderErrorTask>();
    container.BindTo<IShowGameTitlePreloaderTask, ShowGameTitlePreloaderTask>();
    container.BindTo<IShowInvestigationLaunchScreenTask, ShowInvestigationLaunchScreenTask>();
    container.BindTo<IShowLocationLaunchScreenTask, ShowLocationLaunchScreenTask>();
}

// The names are plain literals that equal the class names, so renaming a class does not rename its
// entry. The state behaviours have entries of their own, apart from the views that refer to them.
// PreloaderWithProgressView has none, being a base for views such as MainPreloaderView.
void RegisterPreloaderBehaviours(BehaviourRegistry& registry) {
    registry.Add<BlackPreloaderView>("BlackPreloaderView");
    registry.Add<GameTitlePreloaderView>("GameTitlePreloaderView");
    registry.Add<LocationChangePreloaderView>("LocationChangePreloaderView");
    registry.Add<MainPreloaderView>("MainPreloaderView");
    registry.Add<MainPreloaderViewStateBehaviour>("MainPreloaderViewStateBehaviour");
    registry.Add<MainLaunchScreenView>("MainLaunchScreenView");
    registry.Add<MainLaunchScreenViewStateBehaviour>("MainLaunchScreenViewStateBehaviour");
    registry.Add<LevelPreloaderView>("LevelPreloaderView");
    registry.Add<LevelPreloaderBackground>("LevelPreloaderBackground");
    registry.Add<LevelPreloaderStateBehaviour>("LevelPreloaderStateBehaviour");
    registry.Add<InvestigationLaunchPreloaderView>("InvestigationLaunchPreloaderView");
    registry.Add<LocationLaunchPreloaderView>("LocationLaunchPreloaderView");
    registry.Add<InvestigationLaunchPreloaderStateBehaviour>("InvestigationLaunchPreloaderStateBehaviour");
    registry.Add<InvestigationLaunchButton>("InvestigationLaunchButton");
    registry.Add<UIOriginComics>("UIOriginComics");
    registry.Add<UIKeyPointComics>("UIKeyPointComics");
    registry.Add<ComicsBalloonTextRenderer>("ComicsBalloonTextRenderer");
}

}  // namespace calverin
