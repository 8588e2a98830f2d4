// The API through which the story is played: each call asks whoever owns the work for a task, and adds it to the run's
// sequence. Nothing plays until that is executed.
#pragma once

#include "core/feature/factory.h"
#include "story/script/api/composite_stack.h"
#include "story/script/api/embedded_script_api_base.h"
#include "story/script/api/script_api_log.h"

namespace calverin {

class Dialog;
class ICharacter;
class ICustomizableObject;
class ILocation;

/// Serves one run. A script may reach nearly every controller of the game, so they are looked up as they are needed.
class EmbeddedScriptApi final : public EmbeddedScriptApiBase {
public:
    // `container` is kept by reference and asked throughout the run, so it must outlive this
    // object. `sequence` becomes the root of `_sequenceStack`.
    EmbeddedScriptApi(const Ref<ITaskSequence>& sequence, IDependencyContrainer& container);

    void Parallel(const Action& scriptAction) override;
    void Sequence(const Action& scriptAction) override;
    void Delay(float delaySeconds) override;
    void SetPlayerCharacter(Text characterUid) override;
    // Starts and ends must alternate. A second start, or an end or a line without a start, is
    // logged and adds no task. A dialog still open when the run completes is closed by
    // `CloseDialogWithRun`.
    void StartDialog() override;
    void EndDialog() override;
    void Speech(Text characterUid, const SpeechKeys& speechKeys) override;
    void ShowAnimatedEmotion(Text characterUid, Text animatedEmotionUid, float durationSeconds) override;
    void SetTo(Text entityName, Text toPointUid) override;
    void MoveTo(Text entityName, Text pointUid, float timeSeconds) override;
    void SetActive(Text viewName, bool value) override;
    void SetState(Text viewName, Text stateName) override;
    void Play(Text entityName, Text animationUid) override;
    void SetEnd(Text entityName, Text animationUid) override;
    void SetAllInteractive(bool value) override;
    void SetInteractive(Text viewName, bool value) override;
    void SetLock(Text viewName, bool value) override;
    void SetCustomizableLock(Text viewName, bool value) override;
    void Customize(Text objectUid) override;
    // Falls back to the customization window when the object is not in its default state.
    void CleanCustomize(Text objectUid) override;
    void CustomizableStatePlay(Text objectUid, Text animationUid) override;
    // Call it before the `ChangeLocation` it belongs to. A second call before then disposes the
    // first setup and takes its place.
    void SetupLocation(const Action& scriptAction) override;
    void ChangeLocation(OptionalText locationUid) override;
    // Uses the location of this run's latest `ChangeLocation`, or the investigation's current one
    // if the run has none.
    void ShowLocationCaption(Text locationCaptionKey, Text timeKey) override;
    void MoveCamera(Text entityName, float timeSeconds, float zoom, float zoomTimeSeconds,
                    bool zoomWithEasing) override;
    void CameraTo(Text entityName, float speedMultiply, float zoom, bool zoomWithEasing) override;
    void ZoomCamera(float zoom, float timeSeconds, bool useEasing) override;
    void ShakeCamera(float durationSeconds, float strength, int vibrato, bool fadeOut, bool relative,
                     Text targetEntityName) override;
    void FadeIn(float durationSeconds) override;
    void FadeOut(float durationSeconds) override;
    void ActionCompleted() override;
    void InvestigationCompleted() override;
    void PlayLevel(bool skipGoals) override;
    void ShowChapterTitle() override;
    void ShowInputNameWindow() override;
    void OfferEnableNotifications() override;

private:
    // The `Do` methods receive the animation already chosen by the base, so they keep no animation
    // state and only build the task. Their own names, `Do` included, appear in the log.
    void DoWalk(Text characterUid, Text toPointUid, ChosenAnimation animation, float speedMultiply,
                bool isPlayAnimation) override;
    void DoWalkToObject(Text characterUid, Text objectUid, ChosenAnimation animation, float speedMultiply,
                        bool isPlayAnimation) override;
    void DoSay(const ScriptLine& line, ChosenAnimation animation) override;
    void DoApplyAnim(OptionalText characterUid, ChosenAnimation animation) override;
    void DoResetAnim(OptionalText characterUid) override;
    void DoManagedDispose() override;

    // Looks the object up anew at each call and caches nothing. The result is a plain reference,
    // which the caller does not own.
    template <class T>
    T& Get() const {
        return _container.Shared<T>();
    }

    /// Adds the task, or logs why it could not be made.
    void Add(ScriptApiLog::IsExpected isExpected, const Delegate<Ref<ITask>()>& create,
             std::string_view method = __builtin_FUNCTION());

    // These throw `ScriptMistake`.
    const Ref<Dialog>& RequireDialog() const;
    // `role` opens the message, so a missing collocutor reads "Collocutor character with uid <x>
    // not found".
    Ref<ICharacter> RequireCharacter(Text uid, std::string_view role = "Character") const;
    void CheckAnimatedCharacter(OptionalText characterUid, std::string_view operation) const;
    // Throws both when there is no scene view and when the scene has no such object, with a
    // message for each.
    Ref<ICustomizableObject> RequireCustomizable(Text objectUid) const;

    std::string Localize(Text key) const;
    void CloseDialogWithRun(const Ref<Dialog>& dialog);
    // Disposes the waiting setup, if there is one, and may be called repeatedly.
    void DropSetupLocation();

    IDependencyContrainer& _container;
    // Starts out with the run's sequence alone; `Parallel` and `Sequence` nest further composites
    // in it.
    CompositeStack _sequenceStack;
    /// From `StartDialog` to `EndDialog`.
    Ref<Dialog> _dialog;
    /// Named by the run's latest `ChangeLocation`.
    Ref<ILocation> _location;
    /// Waits for the next `ChangeLocation`.
    Ref<ITask> _setupLocationTask;
};

// Makes a separate API for each sequence, so an open dialog, a location or a waiting setup is not
// shared between runs.
class EmbeddedScriptApiFactory final : public Factory, public IEmbeddedScriptApiFactory {
public:
    using Inject = Deps<IDependencyInjection>;
    explicit EmbeddedScriptApiFactory(IDependencyInjection& dependencyInjection)
        : _dependencyInjection(dependencyInjection) {}

    Ref<IEmbeddedScriptApi> CreateApi(const Ref<ITaskSequence>& sequence) override;

private:
    // Kept instead of the container itself: `main()` is asked at each `CreateApi`, so a new API
    // gets the container that is the main one at that moment.
    IDependencyInjection& _dependencyInjection;
};

}  // namespace calverin
