/*
 * Plays the opening and closing animations of story windows through the animated view that the
 * window itself holds. Each task asks its window for that view when an animation is to be made.
 * The stars popup falls back on the base task's animation if there is no view, while the "two
 * weeks before" task reports a window without one as corrupted during its setup and afterwards
 * uses the view unchecked.
 */
#include "ui/windows/story/animated_windows.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"
#include "presentation/audio/audio_controller.h"
#include "ui/animation/ui_animation_factory.h"

namespace calverin {
namespace {

constexpr float kSoundtrackFadeSeconds = 0.5f;

}  // namespace

void UIAnimatedWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    // Not marked as required, so the view may be empty, and what uses it has to allow for that.
    fields.Add("animatedView", &UIAnimatedWindow::_animatedView);
}

void UIAnimatedWindow::DoManagedDispose() {
    DisposeField(_animatedView);
    UIWindow::DoManagedDispose();
}

Ref<ITask> ShowStarsPopupWindowTask::CreateOpenAnimation() {
    if (const Ref<IAnimatedBehaviour>& view = window().animatedView()) {
        return uiAnimationFactory().CreatePlayAnimatedView(view, "Appear");
    }
    return ShowWindowTask::CreateOpenAnimation();
}

Ref<ITask> ShowStarsPopupWindowTask::CreateCloseAnimation() {
    if (const Ref<IAnimatedBehaviour>& view = window().animatedView()) {
        return uiAnimationFactory().CreatePlayAnimatedView(view, "Disappear");
    }
    return ShowWindowTask::CreateCloseAnimation();
}

void ShowTwoWeeksBeforeTask::Setup(Ref<UITwoWeeksBeforeWindow> window, bool showImmediately, bool introShowed) {
    // Both flags are stored before the window is handed on. The window is moved from in the last
    // call, so nothing here may use it afterwards.
    _showImmediately = showImmediately;
    _introShowed = introShowed;
    SetupComplete(std::move(window));
}

void ShowTwoWeeksBeforeTask::DoSetupWindow() {
    if (!window().animatedView()) {
        FailByCorruptedWindow("Animation: Two weeks before not found.");
    }
}

Ref<ITask> ShowTwoWeeksBeforeTask::CreateOpenAnimation() {
    // The soundtrack starts to fade as the animation is made, so this call has an effect beyond
    // the task it returns.
    audioController().StopSoundtrack(kSoundtrackFadeSeconds);
    return uiAnimationFactory().CreatePlayAnimatedView(
        window().animatedView(),
        _showImmediately ? TwoWeeksBeforeAnimationId::kShowImmediately : TwoWeeksBeforeAnimationId::kShow);
}

Ref<ITask> ShowTwoWeeksBeforeTask::CreateCloseAnimation() {
    if (!_introShowed) {
        // Without the intro there is no closing animation at all, and the caller gets an empty
        // task.
        return nullptr;
    }
    return uiAnimationFactory().CreatePlayAnimatedView(window().animatedView(), TwoWeeksBeforeAnimationId::kHide);
}

}  // namespace calverin
