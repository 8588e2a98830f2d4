/*
 * Narrows a given matcher of state entities by a value inside a component, which component
 * presence alone cannot express. Each condition checks that the component is there before reading
 * it.
 */
#include "match3/rules/base/state_matchers.h"

namespace calverin {

ecs::Matcher<StateEntity> SelectTargetMatcher(const ecs::Matcher<StateEntity>& matcher, SelectTargetType targetType) {
    if (targetType == SelectTargetType::None) {
        ThrowInvalidEnum("targetType", targetType);
    }
    // The type is captured by value, since the condition runs after this call has returned.
    return matcher.Where([targetType](const StateEntity& entity) {
        return entity.hasSelectTarget() && entity.selectTarget().type == targetType;
    });
}

ecs::Matcher<StateEntity> ActionTypeMatcher(ActionType actionType, const ecs::Matcher<StateEntity>& matcher) {
    if (actionType == ActionType::None) {
        ThrowInvalidEnum("actionType", actionType);
    }
    return matcher.Where(
        [actionType](const StateEntity& entity) { return entity.hasAction() && entity.action().type == actionType; });
}

ecs::Matcher<StateEntity> TargetIdMatcher(const ecs::Matcher<StateEntity>& matcher) {
    // An id of 0 is accepted; a negative one counts as no target.
    return matcher.Where([](const StateEntity& entity) { return entity.hasTarget() && entity.target().entityId >= 0; });
}

}  // namespace calverin
