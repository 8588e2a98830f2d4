/*
 * Judges a tap action's restrictions against the missions of the investigation. Each restriction
 * names a mission; progress is placed before, at or past it and matched with the wanted relation.
 * The answers are joined by And or Or, and a restriction that cannot be judged is logged and
 * refuses the whole.
 */
#include "story/location/interactive/action_restrictions.h"

#include "story/investigation/investigation.h"
#include "story/location/interactive/interactive_models.h"
#include "support/log/log_util.h"

namespace calverin {
namespace {

MathRelation ProgressRelativeTo(const Ref<IMission>& mission, const IInvestigation& investigation) {
    const Missions& available = investigation.GetAvailableMissions();
    // Availability is tested first, so a mission that is both available and completed counts as
    // `Equal`.
    if (std::find(available.begin(), available.end(), mission) != available.end()) {
        return MathRelation::Equal;
    }
    return mission->isCompleted() ? MathRelation::Greater : MathRelation::Less;
}

bool RefuseRestrictions(std::string_view complaint) {
    LogUtil::Error(complaint, "InteractiveObjectController", "IsActionAvailable");
    return false;
}

}  // namespace

bool AreRestrictionsMet(const InteractiveActionRestrictionUnion& restrictionUnion,
                        const IInvestigation* investigation) {
    const LogicOperator logic = restrictionUnion.logicType();
    // Tested before the logic, so an empty list holds even with an unsupported operator.
    if (restrictionUnion.restrictions().empty()) {
        return true;
    }
    if (logic != LogicOperator::And && logic != LogicOperator::Or) {
        return RefuseRestrictions(Concat("Current type of logic operation {", logic, "} for restriction ",
                                         restrictionUnion, " not available"));
    }
    // Or is settled by the first true, And by the first false. With Or, false then true stops at
    // the second and holds; a restriction that cannot be judged refuses everything if it is
    // reached before that, and goes unnoticed after it.
    const bool decidingResult = logic == LogicOperator::Or;
    bool holds = true;
    for (const Ref<InteractiveActionRestriction>& restriction : restrictionUnion.restrictions()) {
        if (restriction->type() != InteractiveActionRestrictionType::InvestigationProgress) {
            return RefuseRestrictions(
                Concat("Unexpected restriction type: ", restriction->type(), ". Restrictions: ", restrictionUnion));
        }
        if (!investigation) {
            return RefuseRestrictions("Investigation for check restriction not found!");
        }
        const Ref<IMission> mission = investigation->GetMissionByNum(restriction->value());
        if (!mission) {
            return RefuseRestrictions(Concat("Mission for check restriction not found! Mission num: ",
                                             restriction->value(), ". Restrictions: ", restrictionUnion));
        }
        holds = HasFlag(restriction->relation(), ProgressRelativeTo(mission, *investigation));
        if (holds == decidingResult) {
            break;
        }
    }
    return holds;
}

}  // namespace calverin
