// The owner of the current investigation: it starts or restores it, runs the actions that the player asks for, watches
// their timers, and leads on to the next chapter.
#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "core/feature/controller.h"
#include "economy/player/player_item.h"
#include "game/level/finish/story_follow_ups.h"
#include "game/level/start/level_background.h"
#include "game/level/start/location_screen_elements.h"
#include "story/investigation/cut_scene.h"
#include "story/investigation/investigation.h"
#include "ui/animation/preloaders/current_investigation.h"

namespace calverin {

/// An action that is handed in must be the current one of an available mission. What needs an investigation throws
/// `InvalidOperationException` without one.
class IInvestigationController : public virtual IController,
                                 public virtual IMissionActionContext,
                                 public virtual ILocationScreenElements,
                                 public virtual IChapterBackgrounds,
                                 public virtual IPrologueProgress,
                                 public virtual ICurrentInvestigation {
public:
    /// At every write of `investigation`, also of none.
    Event<> NewInvestigation;
    /// For the investigation's state, and for a mission's current action and completion.
    Event<> InvestigationStateChanged;
    /// After the game service has saved a step of an action.
    Event<> InvestigationProgressSaved;
    Event<CutSceneState> CutSceneStateChanged;

    // `investigation`, empty until a chapter is loaded, comes with the launch screen that reads its missions.
    virtual void setInvestigation(Ref<IInvestigation> investigation) = 0;

    // Start and restore.

    /// The task's data is the `IEmbeddedScriptRunner` of the chapter's script.
    virtual Ref<ITask> CreateInvestigationScriptsLoad(SeasonChapter chapter) = 0;
    /// Starts the investigation, without waiting for its opening scene, or restores one that is in progress.
    virtual Ref<ITask> CreateRunInvestigation() = 0;
    /// These three are the steps of that task.
    virtual void StartInvestigation() = 0;
    virtual Ref<ITask> CreateInvestigationRestore() = 0;
    virtual void InvestigationRestored() = 0;

    // What scripts ask for.

    /// Completes the investigation's `startingAction`.
    virtual Ref<ITask> CreateActionCompletedTask() = 0;
    /// Takes and shows the prize.
    virtual Ref<ITask> CreateInvestigationCompletedTask() = 0;
    /// `setupTask`, if there is one, runs on the new scene before that is uncovered.
    virtual Ref<ITask> CreateChangeLocationInInvestigation(Ref<ILocation> location, Ref<ITask> setupTask) = 0;
    virtual Ref<ITask> CreateShowTwoWeeksBeforeWindow(bool showImmediately) = 0;

    /// Only tells the model, and does nothing for the location that is current already.
    virtual void ChangeLocation(Ref<ILocation> location) = 0;

    virtual CutSceneState cutSceneState() const = 0;
    virtual void CutSceneStarted(Ref<ICutScene> cutScene) = 0;
    virtual void CutSceneStopped() = 0;

    // The HUD's groups, held by the current investigation, which also sets them as `ILocationScreenElements`. A group
    // without a value is left alone.

    virtual Ref<ITask> CreateSetLocationScreenElementsVisibility(std::optional<bool> isTopVisible,
                                                                 std::optional<bool> isBottomVisible,
                                                                 std::string reason) = 0;

    // Timers and stars.

    /// After the game service has saved the speed-up.
    virtual void SpeedUpTimer(const Ref<IMissionAction>& action, ItemAcquireContext context) = 0;
    virtual Ref<ITask> CreateAddActionWithTimerMarkersOnLocation() = 0;
    virtual Ref<ITask> CreateShowActionWithTimerCompleteWindow(Ref<IMission> mission) = 0;
    virtual Ref<ITask> CreateShowNotEnoughStarsWindow() = 0;
};

}  // namespace calverin
