// A mission, which follows its actions to their completion.
#pragma once

#include "story/investigation/investigation.h"

namespace calverin {

// Keeps no progress of its own: the current action and the completion follow from the actions at
// each call.
class Mission final : public ChildModel<IInvestigation>, public IMission {
public:
    // The number and the action cost must be at least 1, and the title, dependencies and actions
    // must not be empty. Speeches may be.
    Mission(std::uint16_t num, std::string localizedTitle, std::vector<std::uint16_t> dependencies,
            std::vector<Ref<IMissionAction>> actions, std::uint16_t actionCost, std::vector<Ref<ISpeech>> speeches);

    std::uint16_t num() const override { return _num; }
    const std::string& localizedTitle() const override { return _localizedTitle; }
    const std::vector<std::uint16_t>& dependencies() const override { return _dependencies; }
    const std::vector<Ref<IMissionAction>>& actions() const override { return _actions; }
    std::uint16_t actionCost() const override { return _actionCost; }
    const std::vector<Ref<ISpeech>>& speeches() const override { return _speeches; }
    Ref<IResource<Sprite>> iconRes() const override { return _iconRes; }
    void setIconRes(Ref<IResource<Sprite>> resource) override { _iconRes = std::move(resource); }

    Ref<IMissionAction> currentAction() const override;
    // True when no uncompleted action is found, which also holds for the empty list left after
    // disposal.
    bool isCompleted() const override { return !currentAction(); }
    std::uint16_t GetActionIndex(const Ref<IMissionAction>& action) const override;
    // Null data with a false flag changes nothing, so it does not reset a mission.
    void Update(const ActiveMissionData* data, bool isCompleted) override;

    std::string ToString() const override;

private:
    void OnCreated() override;
    void OnActionPropertyChanged(IBindableModel& action, const PropertyChangedEventArgs& change);
    void DoManagedDispose() override;

    std::uint16_t _num;
    std::string _localizedTitle;
    std::vector<std::uint16_t> _dependencies;
    // The order matters: it decides which action is current and gives the indexes that the save
    // and targetUid use.
    std::vector<Ref<IMissionAction>> _actions;
    std::uint16_t _actionCost;
    std::vector<Ref<ISpeech>> _speeches;
    // Set from outside after construction and may be null, so readers must check it.
    Ref<IResource<Sprite>> _iconRes;
};

}  // namespace calverin
