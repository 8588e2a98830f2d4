/*
 * Derives what a mission reports about itself from its list of actions and the current one, so
 * implementers supply only those.
 */
#include "story/investigation/mission.h"

#include "resources/asset.h"

namespace calverin {

MissionActionType IMission::GetActionsType() const {
    if (const Ref<IMissionAction> current = currentAction()) {
        return current->type();
    }
    // Once all actions are completed, the first one decides; the check keeps front() off an empty
    // list.
    return actions().empty() ? MissionActionType::Simple : actions().front()->type();
}

int IMission::GetCurrentActionIndex() const {
    const Ref<IMissionAction> current = currentAction();
    return current ? GetActionIndex(current) : -1;
}

Asset IMission::GetIconAsset(SeasonChapter chapter) const {
    return GetActionsType() == MissionActionType::NextChapter ? Asset::NextChapterMissionIcon()
                                                              : Asset::MissionIcon(num(), chapter);
}

}  // namespace calverin
