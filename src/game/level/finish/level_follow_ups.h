// What awaits the player on the location after a level, and in which order.
#pragma once

#include <optional>

#include "base/delegate.h"
#include "core/tasks/task.h"

namespace calverin {

class IApplication;
class IApproveAnimationSource;
class IBoosterProduct;
class ICommonTaskFactory;
class IEnigmaActivation;
class IGameViewController;
class ILivesController;
class INotebookWindow;
class IOptionsController;
class IPlayer;
class IPlayerController;
class IPrepareApproveAnimationTask;
class IPrizeController;
class IProductStorageController;
class IPrologueProgress;
class IRemoteSettingsManager;
class ITimeManager;

/// The booster that the player's next level unlocks, unless the player has it already.
Ref<IBoosterProduct> GetBoosterToUnlock(IProductStorageController& products, const IPlayer& player);

/// A queue without a step is no task.
class LevelFollowUps final : public virtual Object {
public:
    struct Collaborators {
        IPlayerController& players;
        IOptionsController& options;
        Ref<IApplication> application;
        /// The rate-the-app prompt, which the application keeps.
        Delegate<Ref<ITask>()> createShowRateApp;
        IRemoteSettingsManager& remoteSettings;
        ITimeManager& time;
        IProductStorageController& products;
        IGameViewController& gameView;
        IPrizeController& prizes;
        IEnigmaActivation& enigma;
        ILivesController& lives;
        IApproveAnimationSource& approvals;
        IPrologueProgress& prologue;
        INotebookWindow& notebook;
        /// Whether a tutorial has begun on the location and keeps the input.
        Delegate<bool()> isTutorialInProgress;
        ICommonTaskFactory& commonTasks;
    };

    void Setup(const Collaborators& collaborators) { _with.emplace(collaborators); }

    /// Begins to load the gesture with which the player's character greets a win, if there is one this time.
    Ref<IPrepareApproveAnimationTask> PrepareApproval();

    /// The rate prompt, a new booster, then the common steps; the approval, if any, plays meanwhile.
    Ref<ITask> CreateQueueAfterWin(int level, const Ref<IPrepareApproveAnimationTask>& approval);
    /// The lives window, then the common steps.
    Ref<ITask> CreateQueueAfterLoss(int level);
    /// The first daily bonus, then the first riddle.
    Ref<ITask> CreateCommonQueue(int level);

    /// Early in the prologue, a win leads straight on to the next mission.
    void ShowNotebookIfDue(int level);

private:
    const Collaborators& with() const { return _with.value(); }
    IPlayer& player() const;
    bool IsRatePromptDue() const;

    std::optional<Collaborators> _with;
};

}  // namespace calverin
