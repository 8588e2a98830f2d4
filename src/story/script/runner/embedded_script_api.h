// What a story script can ask of the game. The script only describes: the API of the run decides whether a call becomes
// a task, a note for a restore, or nothing. docs/scripting.md says what each operation means.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "core/disposable.h"

namespace platform {
struct ScriptTable;
}

namespace calverin {

class ITaskSequence;

/// The arguments of `Say`. An empty text stands for one that was left out.
struct ScriptLine {
    std::string characterUid;
    std::string emotionUid;
    std::string textKey;
    std::string collocutorUid;
    std::string nameKey;
    std::string collocutorEmotionUid;
    std::string emotionAnimationUid;
    bool isPlayAnimation = true;
    bool isShowCloud = true;
};

/// Speeches to choose from, each a list of phrases.
using SpeechKeys = std::vector<std::vector<std::string>>;

/// It is disposed at the end of each run that it serves. A `Text` that the script gave as nil is empty.
class IEmbeddedScriptApi : public virtual IDisposable {
public:
    using Text = const std::string&;
    /// For the few calls that log a nil text apart from an empty one.
    using OptionalText = const std::optional<std::string>&;

    // Composition. The function is called, if at all, before the run ends.
    virtual void Parallel(const Action& scriptAction) = 0;
    virtual void Sequence(const Action& scriptAction) = 0;
    virtual void Delay(float delaySeconds) = 0;

    // Characters.
    virtual void Walk(Text characterUid, Text toPointUid, float speedMultiply, bool isPlayAnimation) = 0;
    virtual void WalkToObject(Text characterUid, Text viewName, float speedMultiply, bool isPlayAnimation) = 0;
    virtual void SetupAnim(Text entityName, Text animationUid, const ScriptTable& options) = 0;
    virtual void ApplyAnim(OptionalText characterUid) = 0;
    virtual void ResetAnim(OptionalText characterUid) = 0;
    virtual void SetPlayerCharacter(Text characterUid) = 0;

    // Talk.
    virtual void StartDialog() = 0;
    virtual void EndDialog() = 0;
    virtual void Say(const ScriptLine& line) = 0;
    virtual void Speech(Text characterUid, const SpeechKeys& speechKeys) = 0;
    virtual void ShowAnimatedEmotion(Text characterUid, Text animatedEmotionUid, float durationSeconds) = 0;

    // The views of the scene.
    virtual void SetTo(Text entityName, Text toPointUid) = 0;
    virtual void MoveTo(Text entityName, Text pointUid, float timeSeconds) = 0;
    virtual void SetActive(Text viewName, bool value) = 0;
    virtual void SetState(Text viewName, Text stateName) = 0;
    virtual void Play(Text entityName, Text animationUid) = 0;
    virtual void SetEnd(Text entityName, Text animationUid) = 0;

    // Objects that answer taps, and those that can be customised.
    virtual void SetAllInteractive(bool value) = 0;
    virtual void SetInteractive(Text viewName, bool value) = 0;
    virtual void SetLock(Text viewName, bool value) = 0;
    virtual void SetCustomizableLock(Text viewName, bool value) = 0;
    virtual void Customize(Text objectUid) = 0;
    virtual void CleanCustomize(Text objectUid) = 0;
    virtual void CustomizableStatePlay(Text objectUid, Text animationUid) = 0;

    // Locations.
    virtual void SetupLocation(const Action& scriptAction) = 0;
    virtual void ChangeLocation(OptionalText locationUid) = 0;
    virtual void ShowLocationCaption(Text locationCaptionKey, Text timeKey) = 0;

    // The camera and the screen.
    virtual void MoveCamera(Text entityName, float timeSeconds, float zoom, float zoomTimeSeconds,
                            bool zoomWithEasing) = 0;
    virtual void CameraTo(Text entityName, float speedMultiply, float zoom, bool zoomWithEasing) = 0;
    virtual void ZoomCamera(float zoom, float timeSeconds, bool useEasing) = 0;
    virtual void ShakeCamera(float durationSeconds, float strength, int vibrato, bool fadeOut, bool relative,
                             Text targetEntityName) = 0;
    virtual void FadeIn(float durationSeconds) = 0;
    virtual void FadeOut(float durationSeconds) = 0;

    // The course of the game.
    virtual void ActionCompleted() = 0;
    virtual void InvestigationCompleted() = 0;
    virtual void PlayLevel(bool skipGoals) = 0;
    virtual void ShowChapterTitle() = 0;
    virtual void ShowInputNameWindow() = 0;
    virtual void OfferEnableNotifications() = 0;
};

class IEmbeddedScriptApiFactory : public virtual IDisposable {
public:
    /// The API of one run, whose tasks go into `sequence`.
    virtual Ref<IEmbeddedScriptApi> CreateApi(const Ref<ITaskSequence>& sequence) = 0;
};

/// Serves every run with the same API, for a replay that gathers what all its runs do.
class SingleApiFactory final : public Disposable, public IEmbeddedScriptApiFactory {
public:
    explicit SingleApiFactory(Ref<IEmbeddedScriptApi> api) : _api(std::move(api)) {}

    Ref<IEmbeddedScriptApi> CreateApi(const Ref<ITaskSequence>& /*sequence*/) override { return _api; }

private:
    Ref<IEmbeddedScriptApi> _api;
};

}  // namespace calverin
