/*
 * Connects the level's windows to the rest of the game: one function binds the services that make
 * windows and animations, the other registers the behaviours under the names that templates use.
 */
#include "game/level/windows/level_window_bindings.h"

#include "game/level/windows/add_moves_window.h"
#include "game/level/windows/booster_unlocked_window.h"
#include "game/level/windows/complete/end_level_popup_window.h"
#include "game/level/windows/exit_level_window.h"
#include "game/level/windows/level_animation_factory.h"
#include "game/level/windows/level_goals_window.h"
#include "game/level/windows/level_windows_impl.h"
#include "game/level/windows/start_level_window.h"
#include "platform/scene/behaviour_registry.h"

namespace calverin {

void BindLevelWindows(IDependencyContrainer& container) {
    // Both must be singletons: `LevelWindows` keeps the created views, and the animation factory
    // keeps the idle coins, so a second instance would have its own set of each.
    container.BindSingleton<ILevelWindows, LevelWindows>().BindSingleton<LevelAnimationFactory>();
}

void RegisterLevelWindowBehaviours(BehaviourRegistry& registry) {
    // The string is a key of its own: renaming the class does not change it, and the templates
    // must use the same spelling. Besides the six windows that `LevelWindows` creates, the list
    // holds the behaviours of their parts.
    registry.Add<UIStartLevelWindow>("UIStartLevelWindow");
    registry.Add<StartLevelWindowStateBehaviour>("StartLevelWindowStateBehaviour");
    registry.Add<UILevelGoalsWindow>("UILevelGoalsWindow");
    registry.Add<UIExitLevelWindow>("UIExitLevelWindow");
    registry.Add<UIAddMovesWindow>("UIAddMovesWindow");
    registry.Add<AddMovesWindowStateBehaviour>("AddMovesWindowStateBehaviour");
    registry.Add<MovesKitProductIconView>("MovesKitProductIconView");
    registry.Add<UIEndLevelPopupWindow>("UIEndLevelPopupWindow");
    registry.Add<EndLevelPopupStateBehavior>("EndLevelPopupStateBehavior");
    registry.Add<UIBoosterUnlockedWindow>("UIBoosterUnlockedWindow");
}

}  // namespace calverin
