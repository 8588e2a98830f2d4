/*
 * Ends the life of marked entities and carries the mark from an element to its view. Game and
 * state entities go once they are Destroyed and no DestroyLocked holds them; input entities have
 * no such lock here and need only the mark.
 */
#include "match3/rules/cleanup/removal.h"

#include "base/format.h"

namespace calverin {

GameEntityCleanupSystem::GameEntityCleanupSystem(const LevelScope& level)
    : EntityCleanupSystem(level.game, AllOf(GameMatcher::Destroyed).NoneOf(GameMatcher::DestroyLocked)) {}

StateEntityCleanupSystem::StateEntityCleanupSystem(const LevelScope& level)
    : EntityCleanupSystem(level.state, AllOf(StateMatcher::Destroyed).NoneOf(StateMatcher::DestroyLocked)) {}

InputEntityCleanupSystem::InputEntityCleanupSystem(const LevelScope& level)
    : EntityCleanupSystem(level.input, InputMatcher::Destroyed) {}

RemoveElementWithViewSystem::RemoveElementWithViewSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game,
                           AllOf(GameMatcher::ViewElement, GameMatcher::Destroyed).NoneOf(GameMatcher::DestroyLocked)),
      _views(level.view) {}

// The matcher leaves out DestroyLocked, so the view is marked only once the element's lock is off.
void RemoveElementWithViewSystem::React(GameEntity& element) {
    if (ViewEntity* view = _views.GetEntityWithId(element.viewElement().viewElementId)) {
        view->setDestroyed(true);
    }
}

RemoveViewLockSystem::RemoveViewLockSystem(const LevelScope& level)
    : LockSystem(level.game, AllOf(GameMatcher::DestroyLocked, GameMatcher::ViewElement)), _views(level.view) {}

void RemoveViewLockSystem::SetLocked(GameEntity& element, const ecs::Component&, bool value) {
    // On release the element may already be disabled or without a view, and then there is no view
    // id to look up.
    if (!element.isEnabled() || !element.hasViewElement()) {
        return;
    }
    if (ViewEntity* view = _views.GetEntityWithId(element.viewElement().viewElementId)) {
        SetLockFlag(*view, ViewMatcher::RemoveViewLocked, value);
    } else {
        LogWarn(Concat("View for entity ", element, " not found."));
    }
}

}  // namespace calverin
