/*
 * Runs the show and hide sequences of a preloader as chains of tasks, with a single task holder
 * playing them. The state picks the content: StartLevel brings in the small label and a random
 * combo, while other states bring in the other label. The device type decides how much moves.
 * Showing runs the background and the foreground in parallel and then answers the caller; hiding
 * first plays a short label tween, then the real disappearance, then answers. Setup must come
 * before the first show, because the sequences are built through the factories it fetches. The
 * state is read afresh in both directions, so it should stay the same between a show and its hide.
 */
#include "ui/animation/preloaders/level_preloader_view.h"

#include <array>

#include "app/engine/reference_fields.h"
#include "core/feature/common_task_factory.h"
#include "core/injection/container.h"
#include "support/random/random_generator.h"
#include "support/validation.h"
#include "ui/animation/effects/ui_tweens.h"
#include "ui/animation/preloaders/level_preloader_background.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_transform_component.h"

namespace calverin {
namespace {

constexpr float kShowDurationSeconds = 0.5f;
constexpr float kHideDurationSeconds = 0.5f;
constexpr float kHintDelaySeconds = 0.15f;
// Used with both back easings: OutBack carries the label a little past full size before it
// settles, and InBack swells it slightly before it shrinks.
constexpr float kLabelOvershoot = 1.04f;
/// At 1 a skeletal animation is back at its start.
constexpr float kSkeletalAnimationPositionEnd = 0.9999f;
// Beginnings of animation names, not whole names: CreateHint adds the appear or idle ending, and
// OnHidePrepared adds the disappear ending.
constexpr std::array kHintCombos = {"LineCombo", "BombCombo", "RainbowCombo", "DynamiteCombo"};

Ref<Tween> PopLabelIn(const Ref<UITransformComponent>& label) {
    // The scale drops to zero while the tween is being built, not when it starts, so the label
    // stays out of sight through any delay placed in front of it.
    label->setScale(Vec3(0));
    return ScaleTo(label, Vec3(1), kShowDurationSeconds)->SetEase(Ease::OutBack, kLabelOvershoot);
}

}  // namespace

void LevelPreloaderView::DescribeFields(FieldList& fields) {
    fields.Add("background", &LevelPreloaderView::_background).Required();
    fields.Add("stateBehaviour", &LevelPreloaderView::_stateBehaviour);
    fields.Add("backgroundAnimation", &LevelPreloaderView::_backgroundAnimation).Required();
    fields.Add("topGear", &LevelPreloaderView::_topGear).Required();
    fields.Add("bottomGear", &LevelPreloaderView::_bottomGear).Required();
    fields.Add("blurGroup", &LevelPreloaderView::_blurGroup).Required();
    fields.Add("hintAnimation", &LevelPreloaderView::_hintAnimation).Required();
    fields.Add("loadingLabelMin", &LevelPreloaderView::_loadingLabelMin).Required();
    fields.Add("loadingLabel", &LevelPreloaderView::_loadingLabel).Required();
}

void LevelPreloaderView::Setup(IDependencyContrainer& container) {
    _commonTaskFactory = &container.Shared<ICommonTaskFactory>();
    _uiAnimationFactory = &container.Shared<IUIAnimationFactory>();
    // Comes last because SetDeviceType dereferences the animation factory stored just above. It
    // passes on the current device type, HighEnd unless it was changed.
    SetDeviceType(_device);
}

void LevelPreloaderView::SetDeviceType(DeviceByPerformanceType device) {
    _device = device;
    NotNull(_background, "background")->Setup(_device, *_uiAnimationFactory);
}

LevelPreloaderState LevelPreloaderView::currentState() const {
    // Without a state behaviour the state is None, so isStartLevel is false and the view takes the
    // path with the plain label.
    return _stateBehaviour ? _stateBehaviour->currentState() : LevelPreloaderState::None;
}

void LevelPreloaderView::setCurrentState(LevelPreloaderState state) {
    if (_stateBehaviour) {
        _stateBehaviour->SetState(state);
    }
}

void LevelPreloaderView::ClearAnimations() {
    // Runs before both a show and a hide. On a hide it also brings out gears that an interrupted
    // show had not yet reached; on a show DoShow turns them off again straight afterwards.
    SetGearsActive(isAnimated());
    _animations->Interrupt();
}

void LevelPreloaderView::SetGearsActive(bool active) {
    _topGear->SetActive(active);
    _bottomGear->SetActive(active);
}

void LevelPreloaderView::DoShow() {
    _background->Show(kShowDurationSeconds);
    _blurGroup->SetActive(isAnimated());
    // The gears start hidden, and on the way into a level a step of CreateStartLevelAppear turns
    // them on after the hint delay.
    SetGearsActive(false);
    // On LowCritical there is no background task and the first entry of the list below is null;
    // the background itself has already been told to show.
    const Ref<ITask> background = isAnimated() ? CreateBackgroundAppear() : nullptr;
    const Ref<ITask> foreground = isStartLevel() ? CreateStartLevelAppear() : CreateLabelAppear();
    _animations->Execute(_commonTaskFactory->Parallels({background, foreground}),
                         Bind<&LevelPreloaderView::OnShowAnimationComplete>(this));
}

Ref<ITask> LevelPreloaderView::CreateBackgroundAppear() {
    _backgroundAnimation->SetActive(true);
    return _uiAnimationFactory->CreatePlayAnimatedView(
        _backgroundAnimation,
        Concat(isStartLevel() ? "Appear" : "AppearRestart", isFullyAnimated() ? "" : "_IdleLess"));
}

Ref<ITask> LevelPreloaderView::CreateStartLevelAppear() {
    const Ref<ITask> showGears = _commonTaskFactory->CreateCall(Bind(this, [this] { SetGearsActive(isAnimated()); }));
    // Set now rather than inside the sequence, so that the label is transparent during the delay;
    // the joined tween then raises the alpha while the scale grows.
    _loadingLabelMin->setAlpha(0);
    const Ref<ITask> showLabel =
        _uiAnimationFactory->CreateTweenAnimation(Make<Sequence>()
                                                      ->Append(PopLabelIn(_loadingLabelMin))
                                                      ->Join(DoAlpha(_loadingLabelMin, 1, kShowDurationSeconds)));
    // The delay takes 0.15 s, then the gears come on, then the label and the combo start together.
    // The label is therefore fully in at about 0.65 s.
    return _commonTaskFactory->Sequence({_uiAnimationFactory->CreateDelay(kHintDelaySeconds), showGears,
                                         _commonTaskFactory->Parallelly(showLabel, CreateHint())});
}

Ref<ITask> LevelPreloaderView::CreateHint() {
    // Kept in a field because OnHidePrepared must play the disappearance of the same combo that
    // was shown here.
    _currentHint = RandomGenerator::Shared().GetRandom(kHintCombos);
    const std::string idle = _currentHint + PreloaderAnimationId::kIdle;
    if (!isAnimated()) {
        // The lambda holds its own copies of the reference and the name, since it runs later, when
        // this method's locals are gone.
        return _commonTaskFactory->CreateCall([hint = _hintAnimation, idle] { hint->PlayLoop(idle); });
    }
    return _uiAnimationFactory->CreatePlayAnimatedView(_hintAnimation, _currentHint + PreloaderAnimationId::kAppear,
                                                       idle);
}

Ref<ITask> LevelPreloaderView::CreateLabelAppear() {
    // The label waits 0.5 s, as long as the background takes to show, and then pops in for another
    // 0.5 s, so this show takes about a second.
    return _uiAnimationFactory->CreateTweenAnimation(
        Make<Sequence>()->AppendInterval(kShowDurationSeconds)->Append(PopLabelIn(_loadingLabel)));
}

void LevelPreloaderView::OnShowAnimationComplete(const TaskResult& result) {
    LogFailure(result, "Show animation failed due to error: ");
    // A failed animation still answers the show, so the caller is not left waiting. An interrupted
    // one does not, because a newer show or hide, or the disposal, has taken over.
    if (!result.isInterrupted()) {
        ShowDidComplete();
    }
}

void LevelPreloaderView::DoHide() {
    // The small label shrinks away in 0.4 s, whereas the other one swells to 1.1 in 0.1 s and is
    // shrunk to zero in the next phase.
    const Ref<Tween> preparation =
        isStartLevel() ? ScaleTo(_loadingLabelMin, Vec3(0), 0.4f)->SetEase(Ease::InBack, kLabelOvershoot)
                       : ScaleTo(_loadingLabel, Vec3(1.1f), 0.1f);
    _animations->Execute(_uiAnimationFactory->CreateTweenAnimation(preparation),
                         Bind<&LevelPreloaderView::OnHidePrepared>(this));
}

void LevelPreloaderView::OnHidePrepared(const TaskResult& result) {
    // An interruption means the hide was overtaken, so the background must not be sent away. After
    // any other failure the hide goes on.
    if (result.isInterrupted()) {
        return;
    }
    LogFailure(result, "Hide prepare animation failed due to error: ");

    IUIAnimationFactory& animations = *_uiAnimationFactory;
    _background->Hide(kHideDurationSeconds);
    // The delay matches the time given to the background, which is not a task in this list. It
    // keeps the hide from completing before those 0.5 s are over, even if the other steps are
    // shorter.
    std::vector<Ref<ITask>> steps = {animations.CreateDelay(kHideDurationSeconds)};
    if (isFullyAnimated()) {
        steps.push_back(
            animations.CreatePlayAnimatedView(_backgroundAnimation, isStartLevel() ? "Disappear" : "DisappearRestart"));
    }
    if (isStartLevel()) {
        steps.push_back(animations.CreatePlayAnimatedView(_hintAnimation,
                                                          _currentHint + PreloaderAnimationId::kDisappear, {},
                                                          isAnimated() ? kNoPosition : kSkeletalAnimationPositionEnd));
    } else {
        steps.push_back(animations.CreateTweenAnimation(ScaleTo(_loadingLabel, Vec3(0), 0.2f)));
    }
    _animations->Execute(_commonTaskFactory->Parallels(steps),
                         Bind<&LevelPreloaderView::OnHideAnimationComplete>(this));
}

void LevelPreloaderView::OnHideAnimationComplete(const TaskResult& result) {
    LogFailure(result, "Hide failed due to error: ");
    if (!result.isInterrupted()) {
        HideDidComplete();
    }
}

void LevelPreloaderView::DoManagedDispose() {
    PreloaderView::DoManagedDispose();
    // The base class has dropped the pending callbacks by now, so an animation that ends because
    // of this interruption has nobody left to answer.
    _animations->Interrupt();
    DisposeFields(_background, _stateBehaviour, _backgroundAnimation, _hintAnimation, _loadingLabelMin, _loadingLabel);
}

}  // namespace calverin
