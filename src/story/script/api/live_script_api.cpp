/*
 * Turns the calls of a chapter script into tasks while the script is running. Nearly every method
 * hands a lambda to `Add`, which runs it at once inside `ScriptApiLog::Attempt`, so a call that
 * fails adds no task, writes a line and lets the script go on to its next call. `Parallel`,
 * `Sequence` and `SetupLocation` take a further piece of script and use it to fill a new composite
 * through `_sequenceStack`. Some calls leave state for later ones: `StartDialog` has to come
 * before the lines and `EndDialog`, and `SetupLocation` before the `ChangeLocation` that takes its
 * task.
 */
#include "story/script/api/live_script_api.h"

#include "core/feature/common_task_factory.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "game/level/game_controller.h"
#include "localization/localization_manager.h"
#include "presentation/animation/animation_controller.h"
#include "presentation/animation/entity_animation.h"
#include "presentation/scene/customizable/customizable_object.h"
#include "presentation/scene/location/scene_view.h"
#include "story/camera/camera_controller.h"
#include "story/chapter/chapter_controller.h"
#include "story/chapter/location_controller.h"
#include "story/chapter/location_factory.h"
#include "story/investigation/investigation.h"
#include "story/investigation/investigation_controller.h"
#include "story/location/customizable/customizable_object_controller.h"
#include "story/location/life/location_life_simulation_controller.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/api/clip_call_task.h"
#include "story/script/api/notifications_offer.h"
#include "story/script/character/character.h"
#include "story/script/character/character_controller.h"
#include "story/script/dialog/dialog.h"
#include "story/script/dialog/dialog_controller.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {
namespace {

using ScriptApiLog::AnyOf;

// The failures that an operation expects.
constexpr auto kAnyFailure = AnyOf<std::exception>;
// A fold of `||` over no kinds is false. With this list each exception is logged under the heading
// for unexpected failures, except a `ScriptMistake`, which `Attempt` catches first.
constexpr auto kNoFailure = AnyOf<>;
// These kinds are logged without that heading. Another kind is still caught and logged, so the
// list decides how the line reads and not whether the script goes on.
constexpr auto kEmptyName = AnyOf<ArgumentNullOrEmptyException, InvalidOperationException>;
constexpr auto kBadArgument = AnyOf<ArgumentException, InvalidOperationException>;

constexpr int kMaxPlaySeconds = 20;

}  // namespace

Ref<IEmbeddedScriptApi> EmbeddedScriptApiFactory::CreateApi(const Ref<ITaskSequence>& sequence) {
    return Make<EmbeddedScriptApi>(Require(sequence, "sequence"), _dependencyInjection.main());
}

EmbeddedScriptApi::EmbeddedScriptApi(const Ref<ITaskSequence>& sequence, IDependencyContrainer& container)
    : EmbeddedScriptApiBase(container.Shared<IAnimationModelFactory>()),
      _container(container),
      _sequenceStack(sequence) {}

// A setup that no `ChangeLocation` has taken is still owned here and ends with the API. One that
// was taken has left `_setupLocationTask` null, so it is not touched.
void EmbeddedScriptApi::DoManagedDispose() {
    DropSetupLocation();
}

// `create` runs before `Add` returns, which is why the callers may capture their arguments by
// reference. The guard covers making the task and adding it, not playing it later. `method`
// defaults to the name of the function that calls `Add`, so a failed walk is logged as `DoWalk`,
// not `Walk`.
void EmbeddedScriptApi::Add(ScriptApiLog::IsExpected isExpected, const Delegate<Ref<ITask>()>& create,
                            std::string_view method) {
    ScriptApiLog::Attempt([&] { _sequenceStack.AddTask(create()); }, isExpected, method);
}

std::string EmbeddedScriptApi::Localize(Text key) const {
    return Get<ILocalizationManager>().GetString(key);
}

// Composition.

void EmbeddedScriptApi::Parallel(const Action& scriptAction) {
    // A null action is logged under this method's name and no composite is added, so the tasks
    // around it stay as they were.
    if (!scriptAction) {
        return ScriptApiLog::Error("Attempt to start parallel with null scriptAction action!");
    }
    _sequenceStack.Nest(Get<ICommonTaskFactory>().CreateParallels(), scriptAction);
}

void EmbeddedScriptApi::Sequence(const Action& scriptAction) {
    if (!scriptAction) {
        return ScriptApiLog::Error("Attempt to start sequence with null scriptAction action!");
    }
    _sequenceStack.Nest(Get<ICommonTaskFactory>().CreateSequence(), scriptAction);
}

void EmbeddedScriptApi::Delay(float delaySeconds) {
    Add(AnyOf<ArgumentOutOfRangeException>, [&] { return Get<IAnimationController>().CreateDelayTask(delaySeconds); });
}

// Characters.

Ref<ICharacter> EmbeddedScriptApi::RequireCharacter(Text uid, std::string_view role) const {
    Ref<ICharacter> character = Get<ICharacterController>().GetCharacter(uid);
    // The controller answers null for an unknown uid. Throwing here spares each caller the check,
    // and `Attempt` turns the throw into one line such as "Character with uid <x> not found".
    if (!character) {
        throw ScriptMistake(Concat(role, " with uid <", uid, "> not found"));
    }
    return character;
}

void EmbeddedScriptApi::CheckAnimatedCharacter(OptionalText characterUid, std::string_view operation) const {
    // Null and empty are told apart only in the message: null prints "ApplyAnim with invalid
    // characterUid: null", while an empty uid leaves nothing after the colon.
    if (!characterUid || characterUid->empty()) {
        throw ScriptMistake(Concat(operation, " with invalid characterUid: ", characterUid.value_or("null")));
    }
    // Called for its throw alone; the character itself is dropped, as the controller is given the
    // uid.
    RequireCharacter(*characterUid);
}

void EmbeddedScriptApi::DoWalk(Text characterUid, Text toPointUid, ChosenAnimation animation, float speedMultiply,
                               bool isPlayAnimation) {
    Add(kAnyFailure, [&] {
        return Get<ICharacterController>().CreateWalkToPoint(characterUid, toPointUid, animation, speedMultiply,
                                                             isPlayAnimation);
    });
}

void EmbeddedScriptApi::DoWalkToObject(Text characterUid, Text objectUid, ChosenAnimation animation,
                                       float speedMultiply, bool isPlayAnimation) {
    Add(kAnyFailure, [&] {
        return Get<ICharacterController>().CreateWalkToObject(characterUid, objectUid, animation, speedMultiply,
                                                              isPlayAnimation);
    });
}

// A failure of the character controller is caught in these two as well: raised to the script, it would end the whole
// chapter function and lose every task after the call.
void EmbeddedScriptApi::DoApplyAnim(OptionalText characterUid, ChosenAnimation animation) {
    Add(kNoFailure, [&] {
        // Has to stay ahead of `*characterUid`: reading an optional without a value is undefined,
        // and the throw here skips that line.
        CheckAnimatedCharacter(characterUid, "ApplyAnim");
        return Get<ICharacterController>().CreateApplyAnim(*characterUid, animation);
    });
}

void EmbeddedScriptApi::DoResetAnim(OptionalText characterUid) {
    Add(kNoFailure, [&] {
        CheckAnimatedCharacter(characterUid, "ResetAnim");
        return Get<ICharacterController>().CreateResetAnim(*characterUid);
    });
}

void EmbeddedScriptApi::SetPlayerCharacter(Text characterUid) {
    Add(kNoFailure, [&] { return Get<ICharacterController>().CreateChangePlayerCharacter(characterUid); });
}

// Talk.

const Ref<Dialog>& EmbeddedScriptApi::RequireDialog() const {
    if (!_dialog) {
        throw ScriptMistake("Dialog not started");
    }
    // A reference to the member itself, which turns null once `EndDialog` clears it. Use it within
    // the call and copy the `Ref` to keep the dialog longer.
    return _dialog;
}

void EmbeddedScriptApi::StartDialog() {
    Add(kAnyFailure, [&] {
        // A second start leaves the first dialog as it is and adds no task, so the lines that
        // follow still go to the first one.
        if (_dialog) {
            throw ScriptMistake("Dialog already started");
        }
        // Set while the script runs, not when the start plays, because the `Say` calls that follow
        // need the dialog before any task has been executed.
        _dialog = Make<Dialog>();
        CloseDialogWithRun(_dialog);
        return Get<IDialogController>().CreateStartDialog(_dialog);
    });
}

// A run that fails or is interrupted never reaches its `EndDialog`, and the HUD would stay hidden.
void EmbeddedScriptApi::CloseDialogWithRun(const Ref<Dialog>& dialog) {
    // Registered on the root, since `StartDialog` may be called inside a nested `Parallel` or
    // `Sequence` that completes long before the run does. The callback holds the dialog by value
    // and does not capture `this`, so it does not depend on this API still existing; the two
    // controllers must still exist when it runs.
    _sequenceStack.root()->AddOnCompleteCallback(
        [dialog, &dialogs = Get<IDialogController>(), &ui = Get<IUIController>()] {
            // The current dialog may be null by now, or belong to someone else. Only this run's
            // own dialog is cleared.
            if (dialogs.currentDialog() == dialog) {
                dialogs.SetCurrentDialog(nullptr);
            }
            ui.ShowLocationScreenElements(dialog, "EmbeddedScriptApi#CloseDialogWithRun");
        });
}

void EmbeddedScriptApi::EndDialog() {
    Add(kAnyFailure, [&] {
        // The end task is made first because `RequireDialog` reads `_dialog`. If making it throws,
        // `_dialog` stays set and the dialog still counts as open.
        Ref<ITask> end = Get<IDialogController>().CreateEndDialog(RequireDialog());
        _dialog = nullptr;
        return end;
    });
}

// Gathers the whole line before `AddLine` is called, so an unknown speaker or collocutor throws
// while the dialog is still unchanged. The texts are localized here, when the script makes the
// call, and not when the line is shown.
void EmbeddedScriptApi::DoSay(const ScriptLine& line, ChosenAnimation animation) {
    Add(kAnyFailure, [&] {
        Dialog& dialog = *RequireDialog();
        DialogLineContent content{
            .character = RequireCharacter(line.characterUid),
            .emotion = CharacterEmotion(line.emotionUid),
            .localizedText = Localize(line.textKey),
            .characterAnimation = animation,
        };
        // Empty strings stand for parts that the script left out. The collocutor's emotion is read
        // only when a collocutor is named; on its own it is ignored.
        if (!line.collocutorUid.empty()) {
            content.definedCollocutor = RequireCharacter(line.collocutorUid, "Collocutor character");
            if (!line.collocutorEmotionUid.empty()) {
                content.collocutorEmotion.emplace(line.collocutorEmotionUid);
            }
        }
        if (!line.nameKey.empty()) {
            content.localizedCharacterName = Localize(line.nameKey);
        }
        if (!line.emotionAnimationUid.empty()) {
            content.emotionAnimation.emplace(line.emotionAnimationUid);
        }
        return Get<IDialogController>().CreateShowDialogLine(dialog.AddLine(std::move(content)), line.isPlayAnimation,
                                                             line.isShowCloud);
    });
}

void EmbeddedScriptApi::Speech(Text characterUid, const SpeechKeys& speechKeys) {
    Add(kNoFailure, [&] {
        // The keys arrive const, so a copy is translated in place. The grouping into inner lists
        // stays the same: {{a, b}, {c}} becomes the texts of a and b in one list and that of c in
        // the next.
        SpeechKeys speeches = speechKeys;
        for (std::vector<std::string>& phrases : speeches) {
            for (std::string& phrase : phrases) {
                phrase = Localize(phrase);
            }
        }
        return Get<ILocationLifeSimulationController>().CreateShowRandomSpeech(characterUid, speeches);
    });
}

void EmbeddedScriptApi::ShowAnimatedEmotion(Text characterUid, Text animatedEmotionUid, float durationSeconds) {
    Add(kNoFailure, [&] {
        const Ref<ICharacter> character = RequireCharacter(characterUid);
        // `Add` guards only the making of this task. The wrapper is therefore given the kind of
        // failure and the name of the call, which it could not learn from `Add`.
        return Make<ClipCallTask>(Get<IDialogController>().CreateShowCharacterAnimatedEmotion(
                                      character, CharacterAnimatedEmotion(animatedEmotionUid), durationSeconds, true),
                                  ClipFailure::LacksEmotion, "ShowAnimatedEmotion");
    });
}

// The views of the scene.

void EmbeddedScriptApi::SetTo(Text entityName, Text toPointUid) {
    Add(kEmptyName, [&] { return Get<IViewController>().CreateSetTo(entityName, toPointUid); });
}

void EmbeddedScriptApi::MoveTo(Text entityName, Text pointUid, float timeSeconds) {
    Add(kEmptyName, [&] { return Get<IViewController>().CreateMoveToPoint(entityName, pointUid, timeSeconds); });
}

void EmbeddedScriptApi::SetActive(Text viewName, bool value) {
    Add(kEmptyName, [&] { return Get<IViewController>().CreateSetActive(viewName, value); });
}

void EmbeddedScriptApi::SetState(Text viewName, Text stateName) {
    Add(kNoFailure, [&] {
        return Make<ClipCallTask>(Get<IViewController>().CreateSetState(viewName, stateName), ClipFailure::LacksState,
                                  "SetState");
    });
}

void EmbeddedScriptApi::Play(Text entityName, Text animationUid) {
    // Besides an empty name, other argument errors count as expected here and in `SetEnd`, so a
    // wrong entity or clip reported that way is logged without the heading.
    Add(kBadArgument, [&] {
        return Make<ClipCallTask>(Get<IAnimationController>().CreatePlayTask(entityName, animationUid, kMaxPlaySeconds),
                                  ClipFailure::LacksClip, "Play");
    });
}

void EmbeddedScriptApi::SetEnd(Text entityName, Text animationUid) {
    Add(kBadArgument, [&] {
        return Make<ClipCallTask>(Get<IAnimationController>().CreateSetEndTask(entityName, animationUid),
                                  ClipFailure::LacksClip, "SetEnd");
    });
}

// Objects that answer taps, and those that can be customised.

void EmbeddedScriptApi::SetAllInteractive(bool value) {
    Add(kEmptyName, [&] { return Get<IViewController>().CreateSetAllInteractive(value); });
}

void EmbeddedScriptApi::SetInteractive(Text viewName, bool value) {
    Add(kEmptyName, [&] { return Get<IViewController>().CreateSetInteractive(viewName, value); });
}

void EmbeddedScriptApi::SetLock(Text viewName, bool value) {
    Add(kEmptyName, [&] { return Get<IViewController>().CreateSetLockInteractive(viewName, value); });
}

void EmbeddedScriptApi::SetCustomizableLock(Text viewName, bool value) {
    Add(kEmptyName, [&] { return Get<IViewController>().CreateSetCustomizableLock(viewName, value); });
}

Ref<ICustomizableObject> EmbeddedScriptApi::RequireCustomizable(Text objectUid) const {
    // The view is read when the script makes the call. At that point the tasks queued earlier in
    // the same run, a change of location among them, have not yet played.
    const Ref<ISceneView>& scene = Get<ISceneViewController>().view();
    if (!scene) {
        throw ScriptMistake("Required scene view not found");
    }
    // The lookup is by uid and type together, so null can also mean that the uid belongs to a view
    // of another kind.
    Ref<ICustomizableObject> object = scene->GetView<ICustomizableObject>(objectUid);
    if (!object) {
        throw ScriptMistake("Customizable object with uid <" + objectUid + "> not found");
    }
    return object;
}

void EmbeddedScriptApi::Customize(Text objectUid) {
    Add(kNoFailure, [&] {
        return Get<ICustomizableObjectController>().CreateShowCustomizationWindow(RequireCustomizable(objectUid), true);
    });
}

void EmbeddedScriptApi::CleanCustomize(Text objectUid) {
    // The return type is written out because the two branches return different `Ref` types, from
    // which a lambda cannot deduce one.
    Add(kNoFailure, [&]() -> Ref<ITask> {
        const Ref<ICustomizableObject> object = RequireCustomizable(objectUid);
        auto& customizables = Get<ICustomizableObjectController>();
        // Cleaning is made only for an object in its default state. One in state 2, say, is logged
        // as "incorrect state: 2 should be 0" and gets the customization window instead, so the
        // story has a task either way.
        if (object->isDefaultState()) {
            return Make<ClipCallTask>(customizables.CreateCleanCustomizableObject(object), ClipFailure::LacksClip,
                                      "CleanCustomize");
        }
        // The method is named by hand: inside a lambda the default argument would yield the
        // lambda's own function name.
        ScriptApiLog::Error(Concat("Customizable object incorrect state: ", object->state(), " should be 0"),
                            "CleanCustomize");
        return customizables.CreateShowCustomizationWindow(object, true);
    });
}

void EmbeddedScriptApi::CustomizableStatePlay(Text objectUid, Text animationUid) {
    Add(kNoFailure, [&] {
        return Make<ClipCallTask>(
            Get<ICustomizableObjectController>().CreateCustomizableStatePlayTask(objectUid, animationUid),
            ClipFailure::LacksClip, "CustomizableStatePlay");
    });
}

// Locations.

void EmbeddedScriptApi::SetupLocation(const Action& scriptAction) {
    // Logged but not refused: the new setup replaces the waiting one further down.
    if (_setupLocationTask) {
        ScriptApiLog::Error("Multiple SetupLocation call: _setupLocation already exist.");
    }
    if (!scriptAction) {
        return ScriptApiLog::Error("Attempt to start setup location with null scriptAction action!");
    }
    // The script fills a sequence of its own, which is kept aside instead of being added to the
    // run. It is filled before the old setup is dropped, so if this throws, the earlier setup is
    // still waiting.
    Ref<ITask> setup = _sequenceStack.Fill(Get<ICommonTaskFactory>().CreateSequence(), scriptAction);
    // Assigning over the member would release the old task without disposing it. Dropping it only
    // now also covers a setup that `scriptAction` itself has stored meanwhile.
    DropSetupLocation();
    _setupLocationTask = std::move(setup);
}

void EmbeddedScriptApi::DropSetupLocation() {
    // The member is emptied before `Dispose`, so a second call, even one made during the disposal,
    // finds null and does nothing.
    if (const Ref<ITask> setup = std::exchange(_setupLocationTask, nullptr)) {
        setup->Dispose();
    }
}

void EmbeddedScriptApi::ChangeLocation(OptionalText locationUid) {
    Add(kAnyFailure, [&] {
        // Checked before any state changes: after a null or empty uid the earlier `_location` and
        // the waiting setup are both kept for the next `ChangeLocation`.
        if (!locationUid || locationUid->empty()) {
            throw ScriptMistake(Concat("locationUid is ", locationUid ? "empty" : "null"));
        }
        _location = Get<ILocationController>().GetLocation(*locationUid);
        if (!_location) {
            // The setup was meant for this location. Left in place, it would be taken by the next
            // `ChangeLocation` and applied to a different one.
            DropSetupLocation();
            throw ScriptMistake("Location with uid <" + *locationUid + "> not found");
        }
        // The exchange hands the setup over and clears the member, so it serves one change of
        // location and is not disposed here later. Without a `SetupLocation` the argument is null.
        return Get<IInvestigationController>().CreateChangeLocationInInvestigation(
            _location, std::exchange(_setupLocationTask, nullptr));
    });
}

void EmbeddedScriptApi::ShowLocationCaption(Text locationCaptionKey, Text timeKey) {
    Add(kAnyFailure, [&] {
        const Ref<IInvestigation> investigation = Get<IInvestigationController>().investigation();
        // Reads as `(_location || !investigation) ? _location : ...`. The run's own location wins,
        // because its change may only be queued and the investigation may still report the old
        // one. With no change in this run the investigation is asked, and with neither the result
        // is null and the call is a mistake.
        const Ref<ILocation> location = _location || !investigation ? _location : investigation->currentLocation();
        if (!location) {
            throw ScriptMistake("location not changed");
        }
        const std::string caption = Localize(locationCaptionKey);
        return Get<IUIController>().CreateShowLocationTime(
            Get<ILocationFactory>().CreateLocationInfo(location, Localize(timeKey), caption));
    });
}

// The camera and the screen.

void EmbeddedScriptApi::MoveCamera(Text entityName, float timeSeconds, float zoom, float zoomTimeSeconds,
                                   bool zoomWithEasing) {
    Add(kAnyFailure, [&] {
        return Get<ICameraController>().CreateCameraMoveToView(entityName, timeSeconds, zoom, zoomTimeSeconds,
                                                               zoomWithEasing);
    });
}

// Paced by a speed multiplier where `MoveCamera` takes a time, and without a separate time for the
// zoom.
void EmbeddedScriptApi::CameraTo(Text entityName, float speedMultiply, float zoom, bool zoomWithEasing) {
    Add(kAnyFailure, [&] {
        return Get<ICameraController>().CreateCameraMoveToViewBySpeed(entityName, speedMultiply, zoom, zoomWithEasing);
    });
}

void EmbeddedScriptApi::ZoomCamera(float zoom, float timeSeconds, bool useEasing) {
    Add(kNoFailure, [&] { return Get<ICameraController>().CreateCameraZoom(zoom, timeSeconds, useEasing); });
}

void EmbeddedScriptApi::ShakeCamera(float durationSeconds, float strength, int vibrato, bool fadeOut, bool relative,
                                    Text targetEntityName) {
    Add(kAnyFailure, [&] {
        return Get<ICameraController>().CreateShakeCamera(durationSeconds, strength, vibrato, fadeOut, relative,
                                                          targetEntityName);
    });
}

// `FadeIn` and `FadeOut` make the same animation and differ only in the flag, true here and false
// there.
void EmbeddedScriptApi::FadeIn(float durationSeconds) {
    Add(kNoFailure,
        [&] { return Get<IUIAnimationFactory>().CreateUILocationScreenFadeAnimation(nullptr, true, durationSeconds); });
}

void EmbeddedScriptApi::FadeOut(float durationSeconds) {
    Add(kNoFailure, [&] {
        return Get<IUIAnimationFactory>().CreateUILocationScreenFadeAnimation(nullptr, false, durationSeconds);
    });
}

// The course of the game.

void EmbeddedScriptApi::ActionCompleted() {
    Add(kNoFailure, [&] { return Get<IInvestigationController>().CreateActionCompletedTask(); });
}

void EmbeddedScriptApi::InvestigationCompleted() {
    Add(AnyOf<InvalidOperationException>,
        [&] { return Get<IInvestigationController>().CreateInvestigationCompletedTask(); });
}

void EmbeddedScriptApi::PlayLevel(bool skipGoals) {
    // An open dialog is only reported; the level is added all the same. `_dialog` tells what the
    // script has called so far, not what is on the screen.
    if (_dialog) {
        ScriptApiLog::Error("Attempt to play level during dialog!");
    }
    Add(kNoFailure, [&] { return Get<IGameController>().CreatePlayLevel(skipGoals); });
}

void EmbeddedScriptApi::ShowChapterTitle() {
    // The current chapter is read when the script makes the call, not when the title is shown.
    Add(kNoFailure,
        [&] { return Get<IUIController>().CreateShowChapterTitle(Get<IChapterController>().currentChapter()); });
}

void EmbeddedScriptApi::ShowInputNameWindow() {
    Add(kNoFailure, [&] {
        return Get<ICharacterController>().CreateShowCharacterInputNameWindow(Get<IPlayerController>().current(),
                                                                              false);
    });
}

void EmbeddedScriptApi::OfferEnableNotifications() {
    Add(kNoFailure, [&] {
        const Ref<IPlayerSettings> settings = Get<IPlayerController>().current()->settings();
        // Thrown as a `ScriptMistake`, so that only this message is logged, without the heading
        // that `kNoFailure` would bring.
        if (!settings) {
            throw ScriptMistake("Player settings is not set!");
        }
        return Get<INotificationsOffer>().CreatePushNotificationOfferEnable(settings);
    });
}

}  // namespace calverin
