// One entry of the casebook: a series of actions, which are done in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/icon_model.h"
#include "story/chapter/season_chapter.h"
#include "story/investigation/mission_action.h"

namespace calverin {

class Asset;
class ISpeech;
struct ActiveMissionData;

/// Announces "currentAction" and "isCompleted". Its parent is the investigation, and its icon is filled in by whoever
/// shows it.
class IMission : public virtual IBindableModel, public virtual IIconModel {
public:
    virtual std::uint16_t num() const = 0;
    virtual const std::string& localizedTitle() const = 0;
    /// The numbers of the missions to be completed first; 0 stands for none.
    virtual const std::vector<std::uint16_t>& dependencies() const = 0;
    virtual const std::vector<Ref<IMissionAction>>& actions() const = 0;
    /// Stars for each action.
    virtual std::uint16_t actionCost() const = 0;
    virtual const std::vector<Ref<ISpeech>>& speeches() const = 0;

    /// The first that is not completed; none when all are.
    virtual Ref<IMissionAction> currentAction() const = 0;
    virtual bool isCompleted() const = 0;

    /// Throws `ArgumentException` for an action of another mission.
    virtual std::uint16_t GetActionIndex(const Ref<IMissionAction>& action) const = 0;

    /// Restores the actions from the save. Without a record, a mission that is not completed stays as it is.
    virtual void Update(const ActiveMissionData* data, bool isCompleted) = 0;

    /// That of the current action, or else of the first.
    MissionActionType GetActionsType() const;
    /// -1 when every action is completed.
    int GetCurrentActionIndex() const;
    Asset GetIconAsset(SeasonChapter chapter) const;
};

using Missions = std::vector<Ref<IMission>>;

}  // namespace calverin
