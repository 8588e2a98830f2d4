/*
 * Plays one emotion over a character's head, on a view borrowed from a list of idle ones. The
 * appearance runs as a child task; after it the emotion either idles for a set time and hides
 * itself, or stays until HideEmotionAndStop is called from outside. Both ways end in the same
 * disappearance, whose result completes the task. The view goes back to the list on completion,
 * whether the task succeeded or failed.
 */
#include "story/script/dialog/show_animated_emotion_task.h"

#include "localization/lang.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/location/scene_view.h"
#include "resources/resource_controller.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"
#include "story/script/character_view/iso_character_view.h"
#include "support/prefab/prefab_controller.h"
#include "ui/animation/elements/ui_skeletal_animated.h"
#include "ui/animation/ui_animation_factory.h"

namespace calverin {
namespace {

/// Above the character's head in iso units, and before the camera in world units.
constexpr float UP_OFFSET = 0.4f;
constexpr float DEFAULT_IDLE_SECONDS = 0.5f;

}  // namespace

void ShowCharacterAnimatedEmotionTask::Setup(IdleEmotionViews& animatedEmotions, SeasonChapter chapter,
                                             Ref<ICharacter> character,
                                             const CharacterAnimatedEmotion& emotionAnimation, float durationSeconds,
                                             bool autoComplete) {
    // Only the address is kept, so the caller's list must outlive the task, which takes a view
    // from it and gives one back.
    _idleViews = &animatedEmotions;
    _chapter = chapter;
    _character = Require(std::move(character), "character");
    _emotion = emotionAnimation;
    // Any negative duration means the default, so -1 gives 0.5 seconds, while 0 is kept as it is.
    _durationSeconds = durationSeconds < 0 ? DEFAULT_IDLE_SECONDS : durationSeconds;
    _autoComplete = autoComplete;
    SetupComplete();
}

void ShowCharacterAnimatedEmotionTask::DoExecuteIfSetup() {
    const ILocalizedString& message = Lang::dialogErrorShowFailedMsg;
    try {
        // Stored in _view at once, so that each failure further down still returns the view
        // through OnComplete.
        _view = TakeView();
    } catch (const Exception&) {
        return FailWithException(DialogErrorCode::INSTANTIATE_PREFAB_FAILED, "Instantiate animated emotion failed",
                                 message);
    }

    const Ref<SkeletonData> skeleton =
        _resources.GetSkeletonData(Asset::EmotionAnimation(_emotion->uid(), _chapter), _chapter);
    if (!skeleton) {
        return FailWith(DialogErrorCode::PLAY_ANIMATED_EMOTION_FAILED, "Can't get skeleton data", message);
    }
    _view->SetActive(true);
    _view->Setup(skeleton);

    const Ref<ISceneView>& scene = _scene.view();
    const Ref<IIsoCharacterView> characterView = scene ? scene->GetView<IIsoCharacterView>(_character->uid()) : nullptr;
    // Also covers a missing scene, since characterView is null then; past this check scene can be
    // used without another test.
    if (!characterView) {
        return FailWith(DialogErrorCode::VIEW_NOT_FOUND, "Character view not found", message);
    }
    // The offset is added to the character's height: a character 1.6 high standing at z 0 gets the
    // emotion at z 2.0.
    const Vec3 overHead = characterView->isoPosition() + Vec3(0, 0, characterView->isoSize().z + UP_OFFSET);
    _view->setPosition({scene->world()->IsoToScreen(overHead), scene->locationCamera()->position().z + UP_OFFSET});

    // With autoComplete the idle animation is left out here, because OnAppeared starts it and
    // times it. Without it, the idle goes along with the appearance and no timer runs.
    const Ref<ITask> appear =
        _animations.CreatePlayAnimatedView(_view->emotionAnimation(), _emotion->appearId(),
                                           _autoComplete ? "" : _emotion->idleId(), kNoPosition, false, true);
    // Set before the child starts, because CheckShowing clears it and the child may finish at
    // once.
    _showing = appear;
    ExecuteChildTask(appear, Bind<&ShowCharacterAnimatedEmotionTask::OnAppeared>(this));
}

Ref<UIAnimatedEmotion> ShowCharacterAnimatedEmotionTask::TakeView() {
    if (_idleViews->empty()) {
        return _prefabs.Instantiate<UIAnimatedEmotion>(Asset::Prefab("Prefabs/UI/Locations/Emotion", true), nullptr);
    }
    Ref<UIAnimatedEmotion> view = std::move(_idleViews->back());
    _idleViews->pop_back();
    return view;
}

// The disappearance flag is tested first, so an interrupted child never reaches CheckResultOrFail,
// which would fail the whole task.
bool ShowCharacterAnimatedEmotionTask::CheckShowing(const TaskResult& result, std::string description) {
    _showing = nullptr;
    return !_isDisappearing && CheckResultOrFail(result, DialogErrorCode::PLAY_ANIMATED_EMOTION_FAILED,
                                                 std::move(description), Lang::dialogErrorShowFailedMsg);
}

void ShowCharacterAnimatedEmotionTask::OnAppeared(const TaskResult& result) {
    if (CheckShowing(result, "Appear animated emotion failed") && _autoComplete) {
        _view->emotionAnimation()->PlayLoop(_emotion->idleId());
        const Ref<ITask> delay = _animations.CreateDelay(_durationSeconds);
        _showing = delay;
        ExecuteChildTask(delay, Bind<&ShowCharacterAnimatedEmotionTask::OnIdled>(this));
    }
}

void ShowCharacterAnimatedEmotionTask::OnIdled(const TaskResult& result) {
    if (CheckShowing(result, "Delay before interrupt emotion animation failed")) {
        HideEmotionAndStop();
    }
}

void ShowCharacterAnimatedEmotionTask::HideEmotionAndStop() {
    if (!isExecuting()) {
        throw InvalidOperationException("Task not executing");
    }
    // The first call wins and later ones do nothing, so the timer and an outside caller may both
    // ask for the hide. The flag must be up before the interrupt below, whose callback reads it.
    if (std::exchange(_isDisappearing, true)) {
        return;
    }
    _showing.Interrupt();
    ExecuteChildTaskAndComplete(_animations.CreatePlayAnimatedView(_view->emotionAnimation(), _emotion->disappearId()),
                                DialogErrorCode::PLAY_ANIMATED_EMOTION_FAILED, "Disappear animated emotion failed",
                                Lang::dialogErrorShowFailedMsg);
}

void ShowCharacterAnimatedEmotionTask::OnComplete() {
    // Null if taking the view threw, and then there is nothing to give back.
    if (const Ref<UIAnimatedEmotion> view = std::exchange(_view, nullptr)) {
        view->SetActive(false);
        _idleViews->push_back(view);
    }
    DialogTask::OnComplete();
}

}  // namespace calverin
