/*
 * Renders the script's data as text, from the whole environment down to a single restriction;
 * lists of script entries go through `DataListText`, so printing an outer level spells out the
 * nested ones too.
 */
#include "story/location/interactive/interactive_data.h"

#include "base/format.h"

namespace calverin {

std::string InteractiveActionRestrictionData::ToString() const {
    return Concat("InteractiveActionRestrictionData{type=", type, ", value=", value, ", relation=", relation, "}");
}

std::string InteractiveActionRestrictionUnionData::ToString() const {
    return Concat("InteractiveActionRestrictionUnionData{logicType=", logicType,
                  ", restrictions=", DataListText(restrictions), "}");
}

std::string InteractiveActionData::ToString() const {
    // A function has no readable text, so this tells just whether the script gave one; the
    // constructor of `InteractiveAction` refuses an action without it.
    return Concat("InteractiveActionData{value=", value ? "function" : "null", ", restrictionUnion=", restrictionUnion,
                  ", characterUids=", Join(characterUids, ", "), ", allowLocked=", allowLocked, "}");
}

std::string InteractiveObjectData::ToString() const {
    return Concat("InteractiveObjectData{name=", name, ", actions=", DataListText(actions), "}");
}

std::string InteractiveLocationData::ToString() const {
    return Concat("InteractiveLocationData{uid=", uid, ", interactiveObjects=", DataListText(interactiveObjects), "}");
}

std::string InteractiveEnvironmentData::ToString() const {
    return Concat("InteractiveEnvironmentData{", DataListText(locations), "}");
}

}  // namespace calverin
