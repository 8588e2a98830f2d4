/*
 * Opens the goals window when play or the passive boosters are about to begin, and hangs two
 * things on it. The intent that triggered it carries `LevelGoalsWindowOpened` until the window
 * closes, and a wait animation runs until the window says "Ready". Closing the window clears up
 * both, unless the level was torn down first.
 */
#include "match3/rules/course/show_level_goals_window_system.h"

#include "match3/level/game_view_controller.h"
#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/view/animation/gameplay_animation_factory.h"

namespace calverin {

ShowLevelGoalsWindowSystem::ShowLevelGoalsWindowSystem(const LevelScope& level)
    : ReactiveSystemBase(level.state,
                         AnyOf(StateMatcher::PlayingGameStateIntent, StateMatcher::PassiveBoostersGameStateIntent)),
      _level(level) {}

bool ShowLevelGoalsWindowSystem::Filter(const StateEntity& entity) const {
    return entity.isPlayingGameStateIntent() || entity.isPassiveBoostersGameStateIntent();
}

void ShowLevelGoalsWindowSystem::DoExecute(const StateEntities& intents) {
    // Both intents may also be raised later in the level, for example after extra moves, and the
    // check for `Ready` keeps the goals from being shown again then.
    if (!IsGameStateOneOf(_level.state, GameState::Ready) || _level.playLevelParams.skipGoals) {
        return;
    }
    const auto window = _level.Shared<IGameViewController>().CreateShowLevelGoalsWindow(_level.params.goals());
    intents[0].AddLevelGoalsWindowOpened({window});

    const Ref<IAnimation> wait = _level.Shared<IGameplayAnimationFactory>().CreateWaitForEvent(window, "Ready");
    // `OnWindowClosed` may have to interrupt this wait, so it is marked as open to that.
    wait->MarkAsCanInterrupted();
    // Stored before the window is executed: if it closed at once, `OnWindowClosed` would find null
    // and leave the wait and the component in place.
    _waitForReady = &CreateStateAnimation(_level.animation, AnimationId::WaitForGoalsWindowReady, wait,
                                          {GetId(*_level.state.gameStateEntity())});
    window->Execute(Bind<&ShowLevelGoalsWindowSystem::OnWindowClosed>(this));
}

void ShowLevelGoalsWindowSystem::OnWindowClosed() {
    // Emptied before the interrupt below, so a repeated call does nothing. Null here also means
    // that `TearDown` has run.
    AnimationEntity* wait = std::exchange(_waitForReady, nullptr);
    if (!wait) {
        return;
    }
    // A window that failed has never said "Ready".
    if (wait->isEnabled() && !wait->isDestroyed()) {
        TaskHandle(wait->animation().value).Interrupt();
        wait->setDestroyed(true);
    }
    // Looked up afresh through its component, as the intent may be gone by the time the window
    // closes.
    if (StateEntity* intent = _level.state.levelGoalsWindowOpenedEntity()) {
        intent->RemoveLevelGoalsWindowOpened();
    }
}

}  // namespace calverin
