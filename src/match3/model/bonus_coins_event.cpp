/*
 * Keeps coin listeners as a list stored on state entities and calls them whenever an entity gains
 * a BonusCoins record. Adding or removing a listener edits a copy of the list and puts it back
 * with Replace. The event system reacts to BonusCoins and, for each gain, walks the group of
 * listener holders. StateEventSystems does nothing but install that system.
 */
#include "match3/model/bonus_coins_event.h"

#include <algorithm>

namespace calverin {

void StateEntity::AddAnyBonusCoinsListener(IAnyBonusCoinsListener* listener) {
    // Starts empty, so the first registration on an entity creates the component and later ones
    // extend the list.
    AnyBonusCoinsListenerComponent listeners;
    if (hasAnyBonusCoinsListener()) {
        listeners = anyBonusCoinsListener();
    }
    // Duplicates are not filtered: a listener added twice is called twice for each gain and needs
    // two removals, since removal erases one match.
    listeners.value.push_back(Require(listener, "listener"));
    ReplaceAnyBonusCoinsListener(listeners);
}

void StateEntity::RemoveAnyBonusCoinsListener(IAnyBonusCoinsListener* listener, bool removeComponentWhenEmpty) {
    // Reads the component without a check, so the entity must already hold a list. An unknown
    // listener is no error: the list goes back unchanged.
    auto listeners = anyBonusCoinsListener().value;
    if (const auto found = std::find(listeners.begin(), listeners.end(), listener); found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyBonusCoinsListener();
    } else {
        ReplaceAnyBonusCoinsListener(listeners);
    }
}

AnyBonusCoinsEventSystem::AnyBonusCoinsEventSystem(Contexts& contexts)
    : ReactiveSystem(contexts.state, StateMatcher::BonusCoins),
      _listeners(contexts.state.GetGroup(StateMatcher::AnyBonusCoinsListener)) {}

bool AnyBonusCoinsEventSystem::Filter(const StateEntity& entity) const {
    // The record may be gone again by the time the system runs, and DoExecute reads bonusCoins()
    // without asking.
    return entity.hasBonusCoins();
}

void AnyBonusCoinsEventSystem::DoExecute(const StateEntities& gains) {
    for (StateEntity& gain : gains) {
        const auto [coins, position] = gain.bonusCoins();
        for (const StateEntity& holder : _listeners) {
            // A listener called earlier may have unregistered this one.
            if (!holder.hasAnyBonusCoinsListener()) {
                continue;
            }
            // A copy, so that a callback may register or unregister without disturbing this loop.
            // A listener removed during the round is still called from the copy, so it must stay
            // alive until the round ends.
            const auto listeners = holder.anyBonusCoinsListener().value;
            for (IAnyBonusCoinsListener* listener : listeners) {
                listener->OnAnyBonusCoins(gain, coins, position);
            }
        }
    }
}

StateEventSystems::StateEventSystems(Contexts& contexts) {
    Add(Make<AnyBonusCoinsEventSystem>(contexts));
}

}  // namespace calverin
