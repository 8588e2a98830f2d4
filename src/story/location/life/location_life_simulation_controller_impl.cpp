/*
 * Keeps at most one random action per character running while nothing holds the life still. Player
 * activity and cut scenes each take a hold under their own key; the first hold interrupts the
 * running actions, and the release of the last one starts new ones for the characters in the
 * scene. An action that succeeds is replaced by the next, which makes the loop of idle life. Locks
 * stop single characters, and the approval gesture borrows the player character from the loop and
 * returns it afterwards. `Setup` must come before anything that reaches the collaborators through
 * `with()`.
 */
#include "story/location/life/location_life_simulation_controller_impl.h"

#include "game/level/game_stat_controller.h"
#include "presentation/animation/animation_controller.h"
#include "presentation/scene/location/scene_view.h"
#include "story/investigation/investigation_controller.h"
#include "story/location/life/life_simulation_task_factory.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"
#include "story/script/character/character_controller.h"
#include "story/script/character_view/iso_character_view.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

/// Holds the life still while the story plays a scene.
const HoldKey kCutSceneOwner{std::string("a cut scene")};

}  // namespace

void LocationLifeSimulationController::Setup(Collaborators collaborators) {
    // Marked complete first, because the calls below can lead into `with()`, which checks for it.
    SetupComplete();
    _with.emplace(std::move(collaborators));
    _with->userActivityController.AddActivityStateChangeHandler(
        Bind<&LocationLifeSimulationController::OnActivityStateChanged>(this));
    // Takes in the state that already holds. If it is Active, the hold is in place from the start
    // and a later change releases it; in another state nothing starts here, as `ResumeSimulation`
    // returns when its owner holds nothing.
    OnActivityStateChanged(_with->userActivityController.currentState());
    _with->investigationController.CutSceneStateChanged.Add(
        Bind<&LocationLifeSimulationController::OnCutSceneStateChanged>(this));
}

void LocationLifeSimulationController::DoManagedDispose() {
    // Interrupts the running actions while the collaborators are still subscribed and in place.
    RemoveRandomActions();
    // Disposal can come without a `Setup`, so `_with` is tested directly instead of going through
    // `with()`. The handlers removed are bound exactly as they were when added.
    if (_with) {
        _with->userActivityController.RemoveActivityStateChangeHandler(
            Bind<&LocationLifeSimulationController::OnActivityStateChanged>(this));
        _with->investigationController.CutSceneStateChanged.Remove(
            Bind<&LocationLifeSimulationController::OnCutSceneStateChanged>(this));
    }
    _stopHolder.Dispose();
    _lockedCharacters.clear();
}

const LocationLifeSimulationController::Collaborators& LocationLifeSimulationController::with() const {
    // Must precede the dereference, which is undefined on an empty optional.
    CheckIsSetupCompleted();
    return *_with;
}

Ref<ICharacter> LocationLifeSimulationController::playerCharacter() const {
    const Ref<ICharacters>& characters = with().characterController.characters();
    // The cast itself can be null, so callers must expect a null player.
    return characters ? characters->playerCharacter() : nullptr;
}

// Holds

void LocationLifeSimulationController::StopSimulation(const HoldKey& owner) {
    // Read before the capture, so that only the step from running to stopped removes actions.
    // Example: activity stops the life and the actions go; a cut scene then adds a second hold and
    // nothing more happens. When the scene ends, the first hold still stands, and actions return
    // only once activity releases it.
    const bool wasStopped = isStoppedSimulation();
    _stopHolder.Capture(Require(owner, "owner"));
    if (!wasStopped) {
        Trace("StopSimulation");
        RemoveRandomActions();
    }
}

void LocationLifeSimulationController::ResumeSimulation(const HoldKey& owner) {
    // A resume without a matching stop is ignored. Otherwise it would pass the test below on a
    // running simulation and add actions again.
    if (!_stopHolder.IsCaptured(Require(owner, "owner"))) {
        return;
    }
    _stopHolder.Release(owner);
    if (!isStoppedSimulation()) {
        Trace("ResumeSimulation");
        AddRandomActionsOfScene();
    }
}

void LocationLifeSimulationController::OnActivityStateChanged(UserActivityState state) {
    if (state == UserActivityState::Active) {
        // `this` is the key for activity, separate from the cut scene's, so neither source can
        // release the other's hold.
        StopSimulation(this);
    } else {
        ResumeSimulation(this);
    }
}

// The activity monitor follows the scene a frame late, when its first steps have already taken over the characters and
// cut their gestures short.
void LocationLifeSimulationController::OnCutSceneStateChanged(CutSceneState state) {
    if (state == CutSceneState::Started) {
        StopSimulation(kCutSceneOwner);
    } else {
        ResumeSimulation(kCutSceneOwner);
    }
}

void LocationLifeSimulationController::LockCharacters(const std::vector<std::string>& characterUids,
                                                      const HoldKey& owner) {
    for (const std::string& uid : RequireNotEmpty(characterUids, "characterUids")) {
        // Recorded by owner, so a character stays locked until each of its owners has let go. The
        // action is removed right away rather than left to finish.
        _lockedCharacters[uid].insert(Require(owner, "owner"));
        RemoveRandomAction(uid);
    }
}

void LocationLifeSimulationController::ReleaseCharacters(const std::vector<std::string>& characterUids,
                                                         const HoldKey& owner) {
    for (const std::string& uid : RequireNotEmpty(characterUids, "characterUids")) {
        // Only lifts the lock and starts nothing: a released character gets its next action from a
        // later resume, or from `ContinueLifeOf`.
        _lockedCharacters[uid].erase(Require(owner, "owner"));
    }
}

void LocationLifeSimulationController::ReleaseCharacters(const HoldKey& owner) {
    Require(owner, "owner");
    // Goes through all characters, so the owner need not remember which ones it locked. Emptied
    // entries stay in the map and count as unlocked.
    for (auto& [uid, owners] : _lockedCharacters) {
        owners.erase(owner);
    }
}

// Random actions

void LocationLifeSimulationController::AddRandomActionsOfScene() {
    // Without a scene there is nobody to animate, and the next resume tries again.
    const Ref<ISceneView> sceneView = with().sceneViewController.view();
    if (!sceneView) {
        return;
    }
    for (const Ref<IIsoCharacterView>& view : sceneView->GetViews<IIsoCharacterView>()) {
        // The view's name serves as the character's uid; a view that matches no character is
        // passed over.
        const Ref<ICharacter> character = with().characterController.GetCharacter(view->name());
        // The player character gets an action even if its view has no random animations; others
        // need at least one.
        if (character && (character->isPlayerCharacter() || !view->GetRandomAnimationNames().empty())) {
            AddRandomAction(character->uid());
        }
    }
}

void LocationLifeSimulationController::AddRandomAction(const std::string& characterUid) {
    // Keeps to one action per character, so adding is harmless for one that is already busy.
    if (_randomActions.contains(characterUid)) {
        return;
    }
    // The random part of the pause keeps characters that are started in the same loop from acting
    // in step.
    const int pause = with().randomGenerator.Next(AFTER_ACTION_TIME_SECONDS,
                                                  AFTER_ACTION_TIME_SECONDS + AFTER_ACTION_TIME_RAND_SECONDS);
    // Indexing creates an empty record on first use. The task receives a reference to it, so the
    // rests of gestures carry over from one action to the next, and the record must not be erased
    // while the task works.
    const Ref<ITask> action = with().taskFactory.CreateRandomAction(
        characterUid, pause, _animationTimeouts[characterUid], with().speechClouds);
    // Entered before it is executed: should the action complete within `Execute`, the handler must
    // find the entry to erase, or a finished action would stay and block new ones.
    _randomActions.emplace(characterUid, action);
    action->Execute(Bind<&LocationLifeSimulationController::OnRandomActionComplete>(this));
}

void LocationLifeSimulationController::RemoveRandomAction(const std::string& characterUid) {
    // The entry leaves the map before the interrupt, so code that the interrupt runs no longer
    // finds it. An unknown uid gives an empty node and nothing happens.
    if (auto entry = _randomActions.extract(characterUid)) {
        entry.mapped().Interrupt();
    }
}

void LocationLifeSimulationController::RemoveRandomActions() {
    // The map is emptied first, so a change to `_randomActions` during an interrupt cannot upset
    // this loop.
    for (auto& [uid, action] : std::exchange(_randomActions, {})) {
        action.Interrupt();
    }
}

// An action that failed stays entered, and so keeps its character still until the next resume.
void LocationLifeSimulationController::OnRandomActionComplete(const TaskResult& result) {
    if (!result.error()) {
        // A successful action returns its character's uid, which is how one handler serves all
        // characters.
        const auto uid = result.data().As<std::string>();
        // Must come before `ContinueLifeOf`, since `AddRandomAction` turns back while the old
        // entry exists.
        _randomActions.erase(uid);
        ContinueLifeOf(uid);
    } else if (!result.isInterrupted()) {
        LogError(ToText(result.error()));
    }
}

void LocationLifeSimulationController::ContinueLifeOf(const std::string& characterUid) {
    // A character without a record gets an empty one here, which means unlocked.
    if (!isStoppedSimulation() && _lockedCharacters[characterUid].empty()) {
        AddRandomAction(characterUid);
    }
}

// The gesture after a won level

Ref<IPrepareApproveAnimationTask> LocationLifeSimulationController::CreatePrepareApproveAnimation() {
    // The draw comes first; if it fails, the player is left null and the method ends with null,
    // its answer for "no gesture this time".
    const Ref<ICharacter> player = DrawWhetherToApprove() ? playerCharacter() : nullptr;
    const Ref<ISceneView>& sceneView = with().sceneViewController.view();
    const Ref<IIsoCharacterView> view = player ? FindCharacterView(sceneView, player->uid()) : nullptr;
    // The view test must stay first: the view is null whenever the player is, and `player->uid()`
    // would then dereference null.
    if (!view || IsCharacterLocked(sceneView, player->uid())) {
        return nullptr;
    }
    const std::vector<std::string> gestures =
        view->GetAnimationNames(&ApprovalAnimationName::HasApprovalAnimationPrefix);
    if (gestures.empty()) {
        return nullptr;
    }
    const std::string gesture = with().randomGenerator.GetRandom(gestures);
    const auto params = with().animationController.TryGetAnimationParams(player->uid(), gesture);
    // The angle is passed on only if the gesture has parameters and they say it applies. With an
    // angle of 90 but `isWithAngle` false, the task gets no angle and leaves the character as it
    // faces.
    return with().taskFactory.CreatePrepareApproveAnimation(
        view, gesture, params && params->isWithAngle ? std::optional(static_cast<float>(params->angle)) : std::nullopt);
}

Ref<ITask> LocationLifeSimulationController::CreateInitApproveAnimation(Ref<IShowApproveDelegate> approveDelegate) {
    return with().taskFactory.CreateInitApproveAnimation(std::move(approveDelegate));
}

// The request comes in the frame in which the location is back, before the activity monitor has noticed that.
void LocationLifeSimulationController::ShowApproveAnimation(std::string animationName) {
    if (isStoppedSimulation()) {
        // The lambda keeps its own copy of the name, because the parameter is gone when it runs.
        // `PlayApproveAnimation` tests again, so a life that is still stopped by then drops the
        // gesture.
        with().userActivityController.AfterNextEvaluation(
            Bind(this, [this, animationName] { PlayApproveAnimation(animationName); }));
    } else {
        PlayApproveAnimation(animationName);
    }
}

bool LocationLifeSimulationController::DrawWhetherToApprove() const {
    constexpr int kPlainWinChancePercent = 10;
    const IGameStatController& stats = with().gameStatController;
    // A notable win settles it without a draw, as `||` stops at the first true term. For a plain
    // win, a draw of 9 approves and a draw of 10 does not.
    return stats.isManyMovesRemain() || stats.isLastWinAndDifficult() || stats.isLoseInRowBroken() ||
           stats.isWinInRowSeries() || with().randomGenerator.Next(0, 100) < kPlainWinChancePercent;
}

void LocationLifeSimulationController::PlayApproveAnimation(const std::string& animationName) {
    if (isStoppedSimulation()) {
        return;
    }
    const Ref<ICharacter> player = playerCharacter();
    if (!player) {
        LogError("Player character not found", "ShowApproveAnimation");
        return;
    }
    // Clears the player's idle action so that the two do not compete for the character, and so
    // that `ContinueLifeOf` can enter a new one after the gesture.
    RemoveRandomAction(player->uid());
    ExecuteTask(with().animationController.CreatePlayRandomTask(player, animationName),
                Bind<&LocationLifeSimulationController::OnShowApproveAnimationComplete>(this));
}

// A gesture that the story cuts short, by playing another animation on the character, ends as interrupted too, and
// whatever took the character over has its life in hand.
void LocationLifeSimulationController::OnShowApproveAnimationComplete(const TaskResult& result) {
    if (result.isInterrupted()) {
        return;
    }
    // A failed gesture is logged, yet the character still returns to its idle life below.
    if (result.error()) {
        LogError(ToText(result.error()));
    }
    // Looked up again, as the gesture took time and there may be no player character any more.
    if (const Ref<ICharacter> player = playerCharacter()) {
        ContinueLifeOf(player->uid());
    }
}

// Speeches

Ref<IShowCharacterSpeechTask> LocationLifeSimulationController::CreateShowRandomSpeech(
    std::string_view characterUid, const std::vector<std::vector<std::string>>& localizedSpeeches) {
    RequireNotEmpty(characterUid, "characterUid");
    // Picks one whole speech, not one phrase: from {{"a", "b"}, {"c"}} the task gets either both
    // "a" and "b" or just "c". The check comes first because there is nothing to pick from an
    // empty list.
    std::vector<std::string> phrases =
        with().randomGenerator.GetRandom(RequireNotEmpty(localizedSpeeches, "localizedSpeeches"));
    return with().taskFactory.ShowCharacterSpeech(RequireCharacter(characterUid), std::move(phrases),
                                                  with().speechClouds);
}

Ref<IShowCharacterSpeechTask> LocationLifeSimulationController::CreateShowSpeechOnCastScene(
    std::string_view characterUid, std::vector<std::string> localizedSpeech, bool isShowAnimationApply,
    bool ignoreTalkToCamera) {
    RequireNotEmpty(characterUid, "characterUid");
    std::vector<std::string> phrases = RequireNotEmpty(std::move(localizedSpeech), "localizedSpeech");
    // The manual stop is fixed here, while the caller chooses the other two options.
    return with().taskFactory.ShowCharacterSpeech(
        RequireCharacter(characterUid), std::move(phrases), with().speechClouds,
        {.isStopManual = true, .isShowAnimationApply = isShowAnimationApply, .ignoreTalkToCamera = ignoreTalkToCamera});
}

Ref<ICharacter> LocationLifeSimulationController::RequireCharacter(std::string_view characterUid) const {
    Ref<ICharacter> character = with().characterController.GetCharacter(characterUid);
    // Throws here, so that no speech task is created for a null character.
    if (!character) {
        throw InvalidOperationException(Concat("Character with uid ", characterUid, " not found!"));
    }
    return character;
}

}  // namespace calverin
