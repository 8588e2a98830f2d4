// Matchers that narrow state entities down by the value of a component. A group tests that value again only when one
// of the components of the inner matcher changes.
#pragma once

#include "match3/model/entities.h"

namespace calverin {

ecs::Matcher<StateEntity> SelectTargetMatcher(const ecs::Matcher<StateEntity>& matcher, SelectTargetType targetType);
ecs::Matcher<StateEntity> ActionTypeMatcher(ActionType actionType,
                                            const ecs::Matcher<StateEntity>& matcher = StateMatcher::Action);
/// Those whose `Target` names an element.
ecs::Matcher<StateEntity> TargetIdMatcher(const ecs::Matcher<StateEntity>& matcher);

}  // namespace calverin
