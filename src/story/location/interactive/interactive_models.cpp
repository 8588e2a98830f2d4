/*
 * Holds the constructors' checks and the texts of the models that stand for the script's tap
 * actions.
 */
#include "story/location/interactive/interactive_models.h"

namespace calverin {

std::string InteractiveActionRestriction::ToString() const {
    return Concat("InteractiveActionRestriction{type=", type(), ", value=", value(), ", relation=", relation(), "}");
}

InteractiveActionRestrictionUnion::InteractiveActionRestrictionUnion(
    LogicOperator logicType, std::vector<Ref<InteractiveActionRestriction>> restrictions)
    : _logicType(logicType), _restrictions(std::move(restrictions)) {
    // `None` is also the default of the script data, so a union whose logic was left unset is
    // refused here, even one without restrictions.
    if (logicType == LogicOperator::None) {
        throw InvalidEnumArgumentException("logicType", ToNumber(logicType), "LogicOperator");
    }
}

std::string InteractiveActionRestrictionUnion::ToString() const {
    return Concat("InteractiveActionRestrictionUnion{logicType=", _logicType,
                  ", restrictions=", Join(_restrictions, ", "), "}");
}

// An action needs a function and the name of its object. An empty `restrictionUnion` makes no
// demand on progress, and empty `characterUids` mean that the player's character alone must be
// free.
InteractiveAction::InteractiveAction(std::string objectName, Action value,
                                     Ref<InteractiveActionRestrictionUnion> restrictionUnion,
                                     std::vector<std::string> characterUids, bool allowLocked)
    : _value(Require(std::move(value), "value")),
      _objectName(RequireNotEmpty(std::move(objectName), "objectName")),
      _restrictionUnion(std::move(restrictionUnion)),
      _characterUids(std::move(characterUids)),
      _allowLocked(allowLocked) {}

std::string InteractiveAction::ToString() const {
    return "InteractiveAction{objectName=" + _objectName + "}";
}

}  // namespace calverin
