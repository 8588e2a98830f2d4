// The course of an investigation as the controller follows it: its start or restore, its missions, the next chapter.
#include "app/options/options_controller.h"
#include "app/time/timer.h"
#include "core/log.h"
#include "economy/products/product_storage_controller.h"
#include "game/level/game_controller.h"
#include "localization/lang.h"
#include "match3/rules/base/game_tasks.h"
#include "story/chapter/chapter_controller.h"
#include "story/investigation/controller/investigation_controller_impl.h"
#include "story/investigation/investigation_factory.h"
#include "support/collections/lists.h"
#include "support/diagnostics/update_metadata.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {

// StopListening has to come first, while the field still holds the old investigation; after the
// assignment its handlers could no longer be reached. NewInvestigation is raised for null too, so
// listeners also learn that there is none. UpdatedAvailableMissions is not attached here, but only
// once the investigation has started or been restored.
void InvestigationController::setInvestigation(Ref<IInvestigation> investigation) {
    StopListening();
    _investigation = std::move(investigation);
    NewInvestigation.Raise();
    if (!_investigation) {
        return;
    }
    _investigation->StateChanged.Add(Bind<&InvestigationController::OnInvestigationStateChanged>(this));
    _investigation->LocationChanged.Add(Bind<&InvestigationController::OnLocationChanged>(this));

    using Key = DiagnosticCustomMetadata;
    SUpdateMetadata::UpdateMetadata({Key::CurrentSeason, Key::CurrentChapter, Key::InvestigationState,
                                     Key::InvestigationProgress, Key::InvestigationCompletedMissions,
                                     Key::InvestigationActiveMissions, Key::InvestigationAvailableMissions});
}

void InvestigationController::StopListening() {
    // The flag belongs to one investigation; clearing it lets the next one ask for its own
    // preload.
    _isRequestedPreloadNextChapter = false;
    RemoveAllPropertyChangedHandler();
    if (!_investigation) {
        return;
    }
    _investigation->UpdatedAvailableMissions.Remove(Bind<&InvestigationController::OnUpdatedAvailableMissions>(this));
    _investigation->StateChanged.Remove(Bind<&InvestigationController::OnInvestigationStateChanged>(this));
    _investigation->LocationChanged.Remove(Bind<&InvestigationController::OnLocationChanged>(this));
    // Goes through all missions, not just the available ones, since a timer may have been given
    // its handler while its mission was available and the list may have changed since.
    for (const Ref<IMission>& mission : _investigation->missions()) {
        for (const Ref<IMissionAction>& action : mission->actions()) {
            if (action->timer()) {
                action->timer()->RemoveOnCompleteCallback(Bind<&InvestigationController::OnMissionActionTimeUp>(this));
            }
        }
    }
}

void InvestigationController::ListenToAvailableMissions() {
    const auto handler = Bind<&InvestigationController::OnUpdatedAvailableMissions>(this);
    // Both the start and the restore come here. A second copy of the handler would prepare each
    // new mission twice and build its hints twice.
    if (!_investigation->UpdatedAvailableMissions.Contains(handler)) {
        _investigation->UpdatedAvailableMissions.Add(handler);
    }
}

void InvestigationController::OnInvestigationStateChanged() {
    SUpdateMetadata::UpdateMetadata(DiagnosticCustomMetadata::InvestigationState);
    InvestigationStateChanged.Raise();
}

void InvestigationController::OnLocationChanged() {
    SUpdateMetadata::UpdateMetadata(DiagnosticCustomMetadata::CurrentLocation);
}

void InvestigationController::StartInvestigation() {
    Trace("StartInvestigation");
    // Any state except InProgress is let through. The state itself changes only in
    // OnInvestigationStarted, after the opening has succeeded, so a failed opening leaves it as it
    // was.
    RequireState(RequireInvestigation()->state() != InvestigationState::InProgress, InvestigationState::NotStarted);
    RequireScriptRunner();
    ExecuteTask(tasks().CreateStartInvestigation(_investigation),
                Bind<&InvestigationController::OnInvestigationStarted>(this));
}

namespace {

/// Whether a level failed on the way, which the level's own flow has told the player of.
bool IsToldByTheLevel(const Ref<Error>& error) {
    // The whole chain counts, the outermost error included: a start error whose parent has the
    // domain of GameErrorCode gives true, and OnInvestigationStarted then shows no second alert.
    for (const Error* cause = error.get(); cause; cause = cause->parentError().get()) {
        if (cause->domain() == GameErrorCode::kDomain) {
            return true;
        }
    }
    return false;
}

}  // namespace

// An opening that failed leaves no task to do until the next start plays it again: the player hears why nothing
// follows.
void InvestigationController::OnInvestigationStarted(const TaskResult& result) {
    if (result.error()) {
        ULog::Error(Concat("Start investigation error: ", result.error()));
        if (!result.isInterrupted() && !IsToldByTheLevel(result.error())) {
            app().windows.ShowErrorAlert(result.error());
        }
        return;
    }
    // Listening begins before the state changes, so an update of the available missions that the
    // change brings about reaches the handler.
    ListenToAvailableMissions();
    _investigation->setState(InvestigationState::InProgress);
    // Only the first chapter of the first season makes this call.
    if (_investigation->seasonChapter() == SeasonChapter{1, 1}) {
        app().game.ClaimPlay();
    }
}

// Takes up an investigation that is already in progress: it hooks up the available missions and
// their timers without playing the opening, then finishes whatever the end of the case still
// lacks.
void InvestigationController::InvestigationRestored() {
    Trace("InvestigationRestored");
    RequireState(RequireInvestigation()->state() == InvestigationState::InProgress, InvestigationState::InProgress);
    RequireScriptRunner();
    ListenToAvailableMissions();

    const Ref<IInvestigation> investigation = _investigation;
    // The loop runs over a copy, because ResumeTimer may execute a time-up task, and the
    // investigation's own list could change under the loop.
    for (const Ref<IMission>& mission : Missions(investigation->GetAvailableMissions())) {
        MissionBecameAvailable(mission);
    }
    PreloadNextChapterIfDue();

    // With the prize received, only the way to the next chapter is missing. Without it the closing
    // runs again, and OnInvestigationCompleted adds the next chapter after it succeeds.
    if (isInvestigationCompleted() && investigation->isGotPrize()) {
        AddNextChapterActionIfHasNextChapter();
    } else if (isInvestigationCompleted()) {
        ExecuteTask(tasks().CreateInvestigationCompleted(investigation),
                    Bind<&InvestigationController::OnInvestigationCompleted>(this));
    }
    // The list is read again here, since a next-chapter mission may have been added just above.
    app().ui.SetActionsShowed(investigation->GetAvailableMissions().empty());
}

// A case that could not be closed offers nothing more until the next start tries again: the player hears why.
void InvestigationController::OnInvestigationCompleted(const TaskResult& result) {
    if (result.error()) {
        ULog::Error(Concat("Investigation complete error: ", result.error()));
        if (!result.isInterrupted()) {
            app().windows.ShowErrorAlert(result.error());
        }
        return;
    }
    Trace("OnInvestigationCompleted");
    AddNextChapterActionIfHasNextChapter();
}

void InvestigationController::OnUpdatedAvailableMissions(IInvestigation&, const Missions& missions) {
    const Ref<IChapter> chapter = app().chapters.currentChapter();
    // The hints are built with the chapter, so without one the update stops before any mission is
    // handled.
    if (!chapter) {
        ULog::Error("Current chapter is null");
        return;
    }
    // Hints still running from an earlier update are stopped, so that two sequences do not play at
    // once.
    _showMissions.Interrupt();
    const Ref<ITaskSequence> hints = app().ui.CreateShowMissionSequence();
    for (const Ref<IMission>& mission : missions) {
        MissionBecameAvailable(mission);
        hints->Add(app().ui.CreateShowNewMissionHint(mission, chapter));
    }
    // Kept before it is executed, so that an update arriving meanwhile can interrupt it.
    _showMissions = hints;
    hints->Execute();
    app().ui.SetActionsShowed(false);
}

// A restart may have pushed a mission past the limit, so any that becomes available may have a timer already.
void InvestigationController::MissionBecameAvailable(const Ref<IMission>& mission) {
    TraceIn(LogSection::InvestigationExt, "MissionBecameAvailable: ", mission);
    AddPropertyChangedHandler(mission, Bind<&InvestigationController::OnMissionPropertyChanged>(this));
    if (const Ref<IMissionAction> action = mission->currentAction()) {
        // The product comes before the timer: ResumeTimer may find that the time is already up,
        // and after that no product should be requested.
        ActionBecameAvailable(action);
        ResumeTimer(*action);
    }
}

void InvestigationController::ActionBecameAvailable(const Ref<IMissionAction>& action) {
    TraceIn(LogSection::InvestigationExt, "ActionBecameAvailable: ", action);
    // A product is disposed at its timer's end, so none is made after that.
    if (action->type() == MissionActionType::WithTimer && !action->isTimerCompleted() &&
        !app().products.GetProduct(PurchaseItemType::SpeedUpAction, action)) {
        ExecuteTask(app().products.CreateLoadProductsWithTargets(PurchaseItemType::SpeedUpAction, {action}));
    }
}

void InvestigationController::OnMissionPropertyChanged(IBindableModel& model, const PropertyChangedEventArgs& change) {
    using Key = DiagnosticCustomMetadata;
    const Ref<IMission> mission = As<IMission>(Self(&model));
    SUpdateMetadata::UpdateMetadata(
        {Key::InvestigationProgress, Key::InvestigationActiveMissions, Key::InvestigationAvailableMissions});
    TraceIn(LogSection::InvestigationExt, "OnMissionPropertyChanged: ", mission,
            " (PropertyName: ", change.propertyName, ")");

    // Only the product is seen to here. ResumeTimer is not needed, because an action started in
    // play gets its timer handler from OnMissionActionWithTimerDidStart.
    if (const Ref<IMissionAction> action = mission->currentAction(); action && change.Has("currentAction")) {
        ActionBecameAvailable(action);
    }
    // Changes to other properties end here, having refreshed only the metadata.
    if (!change.Has("isCompleted", "currentAction")) {
        return;
    }
    InvestigationStateChanged.Raise();
    if (mission->isCompleted()) {
        SUpdateMetadata::UpdateMetadata(Key::InvestigationCompletedMissions);
        // A completed mission has nothing more to report. One mission fewer is open now, so the
        // preload may have become due.
        RemovePropertyChangedHandler(mission, Bind<&InvestigationController::OnMissionPropertyChanged>(this));
        PreloadNextChapterIfDue();
    }
}

// Derived afresh on each call rather than stored: in progress, with no mission available. A
// next-chapter mission that becomes available therefore makes it false again.
bool InvestigationController::isInvestigationCompleted() const {
    return _investigation && _investigation->state() == InvestigationState::InProgress &&
           _investigation->GetAvailableMissions().empty();
}

std::optional<SeasonChapter> InvestigationController::GetNextChapter() const {
    const IOptions& options = *app().options.options();
    // Seasons count from 1 and the list from 0, hence season - 1. If the entry for season 1 is 8,
    // chapter 7 leads to season 1 chapter 8, and chapter 8 to season 2 chapter 1, provided that
    // there are at least two seasons; otherwise there is no next chapter. An investigation must be
    // set.
    const auto [season, chapter] = _investigation->seasonChapter();
    if (chapter < ElementAt(options.lastSeasonChapterNum(), season - 1)) {
        return SeasonChapter{season, static_cast<std::uint16_t>(chapter + 1)};
    }
    if (season < options.seasonsCount()) {
        return SeasonChapter{static_cast<std::uint16_t>(season + 1), 1};
    }
    return std::nullopt;
}

// The result says whether a next chapter exists, not whether it has begun: true comes back as soon
// as the task is started or the mission is added.
bool InvestigationController::AddNextChapterActionIfHasNextChapter() {
    TraceIn(LogSection::InvestigationExt, "AddNextChapterActionIfHasNextChapter");
    if (!GetNextChapter()) {
        return false;
    }
    // After a prologue the next chapter starts by itself, with no action for the player to press
    // and no stars to pay.
    if (_investigation->seasonChapter().isPrologue()) {
        Trace("Run Next chapter task");
        ExecuteTask(app().chapters.CreateNextChapter(), Bind<&InvestigationController::OnNextChapterComplete>(this));
        return true;
    }
    Trace("Add Next chapter action");
    // Elsewhere the step is offered as an ordinary mission with one action, so StartAction checks
    // its price in stars and sends it on by its type.
    const Ref<IMissionAction> action = app().models.CreateMissionAction(MissionActionType::NextChapter, 0,
                                                                        Lang::actionNextChapterButton.ToString(), {});
    // Numbered after the last mission: with 12 missions in the case, this one becomes 13.
    const auto num = static_cast<std::uint16_t>(_investigation->missions().size() + 1);
    _investigation->AddMission(app().models.CreateMission(num, Lang::actionNextChapterTitle.ToString(), {0}, {action},
                                                          app().options.options()->nextChapterStars(), {}));
    return true;
}

void InvestigationController::OnNextChapterComplete(const TaskResult& result) {
    // A failure here is only logged.
    if (result.error()) {
        ULog::Error(Concat("Next chapter failed: ", result.error()));
    }
}

void InvestigationController::PreloadNextChapterIfDue() {
    const Missions& missions = _investigation->missions();
    // Counts every mission not yet completed, including those that are not available yet.
    const auto open = std::count_if(missions.begin(), missions.end(), [](const auto& m) { return !m->isCompleted(); });
    const std::optional<SeasonChapter> next = GetNextChapter();
    // The limit itself is included: the preload is due when the open missions are as many as the
    // constant or fewer. The check runs after a restore and after each completed mission, and the
    // flag lets just one request through for each investigation.
    if (_isRequestedPreloadNextChapter || !next || open > COUNT_NOT_COMPLETED_MISSIONS_FOR_PRELOAD_NEXT_CHAPTER) {
        return;
    }
    Trace("Preload next chapter: ", *next);
    _isRequestedPreloadNextChapter = true;
    app().chapters.PreloadChapter(*next);
}

}  // namespace calverin
