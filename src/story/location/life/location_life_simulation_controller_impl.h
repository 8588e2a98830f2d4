// Keeps one random action going for each character of the location, for as long as nobody holds the life still.
#pragma once

#include <set>

#include "app/activity/user_activity_controller.h"
#include "story/investigation/cut_scene.h"
#include "story/location/life/life_simulation_task.h"
#include "story/location/life/location_life_simulation_controller.h"

namespace calverin {

class IAnimationController;
class ICharacter;
class ICharacterController;
class IInputController;
class IInvestigationController;
class IGameStatController;
class IRandomGenerator;
class ISceneViewController;
class LocationLifeSimulationTaskFactory;

class LocationLifeSimulationController final : public Controller, public ILocationLifeSimulationController {
public:
    /// The pause before an action lasts the first, and less than the second more.
    static constexpr int AFTER_ACTION_TIME_SECONDS = 3;
    static constexpr int AFTER_ACTION_TIME_RAND_SECONDS = 7;

    struct Collaborators {
        ICharacterController& characterController;
        IInputController& inputController;
        IInvestigationController& investigationController;
        IUserActivityController& userActivityController;
        ISceneViewController& sceneViewController;
        IAnimationController& animationController;
        IGameStatController& gameStatController;
        LocationLifeSimulationTaskFactory& taskFactory;
        IRandomGenerator& randomGenerator;
        Ref<SpeechClouds> speechClouds;
    };

    void Setup(Collaborators collaborators);

    void StopSimulation(const HoldKey& owner) override;
    void ResumeSimulation(const HoldKey& owner) override;
    void LockCharacters(const std::vector<std::string>& characterUids, const HoldKey& owner) override;
    void ReleaseCharacters(const std::vector<std::string>& characterUids, const HoldKey& owner) override;
    void ReleaseCharacters(const HoldKey& owner) override;

    void ShowApproveAnimation(std::string animationName) override;
    Ref<IPrepareApproveAnimationTask> CreatePrepareApproveAnimation() override;
    Ref<ITask> CreateInitApproveAnimation(Ref<IShowApproveDelegate> approveDelegate) override;

    Ref<IShowCharacterSpeechTask> CreateShowRandomSpeech(
        std::string_view characterUid, const std::vector<std::vector<std::string>>& localizedSpeeches) override;
    Ref<IShowCharacterSpeechTask> CreateShowSpeechOnCastScene(std::string_view characterUid,
                                                              std::vector<std::string> localizedSpeech,
                                                              bool isShowAnimationApply,
                                                              bool ignoreTalkToCamera) override;

private:
    LogSection defaultLogSection() const override { return LogSection::LocationLifeSimulation; }
    void DoManagedDispose() override;
    const Collaborators& with() const;

    bool isStoppedSimulation() const { return !_stopHolder.IsEmpty(); }
    void OnActivityStateChanged(UserActivityState state);
    void OnCutSceneStateChanged(CutSceneState state);
    Ref<ICharacter> playerCharacter() const;
    Ref<ICharacter> RequireCharacter(std::string_view characterUid) const;

    void AddRandomActionsOfScene();
    void AddRandomAction(const std::string& characterUid);
    void RemoveRandomAction(const std::string& characterUid);
    void RemoveRandomActions();
    void OnRandomActionComplete(const TaskResult& result);
    /// Unless the life stands still or the character is locked.
    void ContinueLifeOf(const std::string& characterUid);

    bool DrawWhetherToApprove() const;
    void PlayApproveAnimation(const std::string& animationName);
    void OnShowApproveAnimationComplete(const TaskResult& result);

    std::optional<Collaborators> _with;
    Holder _stopHolder;
    /// By character uid, as are the two below.
    std::map<std::string, TaskHandle> _randomActions;
    std::map<std::string, AnimationTimeouts> _animationTimeouts;
    std::map<std::string, std::set<HoldKey>> _lockedCharacters;
};

}  // namespace calverin
