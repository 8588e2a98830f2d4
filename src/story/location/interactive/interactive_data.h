// What a chapter script says of the objects that answer taps. Nothing here has been checked: an entry of a list is
// empty where the script put nil, and so is a list that it left out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "story/script/script_data_list.h"
#include "support/conditions.h"

namespace calverin {

NAMED_ENUM(InteractiveActionRestrictionType, None, InvestigationProgress);

struct InteractiveActionRestrictionData {
    InteractiveActionRestrictionType type = InteractiveActionRestrictionType::None;
    /// The number of a mission.
    int value = 0;
    MathRelation relation = MathRelation::Equal;

    std::string ToString() const;
};

struct InteractiveActionRestrictionUnionData {
    LogicOperator logicType = LogicOperator::None;
    ScriptDataList<InteractiveActionRestrictionData> restrictions;

    std::string ToString() const;
};

struct InteractiveActionData {
    /// A function of the script, to be run through its runner.
    Action value;
    std::optional<InteractiveActionRestrictionUnionData> restrictionUnion;
    std::vector<std::string> characterUids;
    bool allowLocked = false;

    std::string ToString() const;
};

struct InteractiveObjectData {
    std::string name;
    ScriptDataList<InteractiveActionData> actions;

    std::string ToString() const;
};

struct InteractiveLocationData {
    std::string uid;
    ScriptDataList<InteractiveObjectData> interactiveObjects;

    std::string ToString() const;
};

struct InteractiveEnvironmentData {
    ScriptDataList<InteractiveLocationData> locations;

    std::string ToString() const;
};

}  // namespace calverin
