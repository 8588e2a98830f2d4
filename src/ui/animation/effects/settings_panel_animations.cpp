/*
 * Folds the settings panel out and in with one shared timeline that the two concrete classes run
 * in opposite directions. Setup stores the parts, then DoExecuteIfSetup readies the button and the
 * background and hands over to the Animate of the concrete class. Each Animate sets its starting
 * look and asks CreateFolding for the task that resizes the background while the buttons take
 * their turns. Showing ends with that task, whereas hiding also waits for the settings button and
 * counts both in _partsLeft. OnComplete switches the settings button's animation off, and hiding
 * then resets the panel.
 */
#include "ui/animation/effects/settings_panel_animations.h"

#include "core/feature/common_task_factory.h"
#include "localization/lang.h"
#include "presentation/animation/animation_task_factory.h"
#include "ui/animation/effects/ui_tweens.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/components/ui_transform_component.h"

namespace calverin {
namespace {

constexpr Vec3 kUnfoldedSize{139, 576, 0};
constexpr Vec3 kFoldedSize{139, 150, 0};
constexpr float kFoldPauseSeconds = 0.17f;
constexpr float kPanelFadeSeconds = 0.17f;
constexpr float kFoldSeconds = 0.204f;
constexpr float kPulseScale = 1.1f;
constexpr float kHalfPulseSeconds = 0.085f;
constexpr float kButtonStepSeconds = 0.06f;

void SetButtonActive(const SettingsPanelParts::Button& part, bool active) {
    if (part.button) {
        part.button->SetActive(active);
    }
}

void MakeButtonAppear(const SettingsPanelParts::Button& part) {
    SetButtonActive(part, true);
    if (part.animated) {
        part.animated->Play(SettingsPanelAnimationId::kButtonAppear);
    }
}

// The button only plays its animation here and stays active; showing is what deactivates it,
// before its next turn to appear.
void MakeButtonDisappear(const SettingsPanelParts::Button& part) {
    if (part.animated) {
        part.animated->Play(SettingsPanelAnimationId::kButtonDisappear);
    }
}

}  // namespace

SettingsPanelAnimation::SettingsPanelAnimation(IUIAnimationFactory& animationFactory,
                                               ICommonTaskFactory& commonTaskFactory,
                                               IAnimationTaskFactory& animationTaskFactory)
    : _animationFactory(animationFactory),
      _commonTaskFactory(commonTaskFactory),
      _animationTaskFactory(animationTaskFactory) {}

void SettingsPanelAnimation::Setup(SettingsPanelParts settingsPanel) {
    _parts = std::move(settingsPanel);
    SetupComplete();
}

// These three parts are dereferenced without a check, so all must be present. The single buttons
// may be missing, as their helpers test for that.
bool SettingsPanelAnimation::hasAnimationComponents() const {
    return _parts.panel && _parts.background && _parts.settingsButtonAnimated;
}

void SettingsPanelAnimation::DoExecuteIfSetup() {
    // Without its parts the animation counts as done at once, so whoever waits for it goes on.
    if (!hasAnimationComponents()) {
        Succeed();
        return;
    }
    _parts.settingsButtonAnimated->SetActive(true);
    // A pulse cut short can leave the scale anywhere up to 1.1, and OnComplete does not reset it.
    _parts.background->setScale(Vec3(1));
    Animate();
}

Ref<ITask> SettingsPanelAnimation::CreateFolding(float toAlpha, const Vec3& toSize, float firstDelay,
                                                 const std::vector<Button>& buttons, void (*turn)(const Button&)) {
    // Two halves of 0.085 s make 0.17 s, so the pulse lasts exactly as long as the panel's fade.
    const Ref<Sequence> pulse = Make<Sequence>()
                                    ->Append(ScaleTo(_parts.background, Vec3(kPulseScale), kHalfPulseSeconds))
                                    ->Append(ScaleTo(_parts.background, Vec3(1), kHalfPulseSeconds));
    // The joined tweens start together with the fade, after the pause: fade and pulse run from
    // 0.17 to 0.34 s, the change of size from 0.17 to 0.374 s.
    const Ref<Sequence> timeline = Make<Sequence>()
                                       ->AppendInterval(kFoldPauseSeconds)
                                       ->Append(DoAlpha(_parts.panel, toAlpha, kPanelFadeSeconds))
                                       ->Join(SizeTo(_parts.background, toSize, kFoldSeconds))
                                       ->Join(pulse);

    const Ref<ITaskSequence> turns = _commonTaskFactory.CreateSequence();
    float delay = firstDelay;
    for (const Button& button : buttons) {
        // The exchange yields firstDelay once and the step afterwards. With 0.17 and four buttons
        // the turns come at 0.17, 0.23, 0.29 and 0.35 s.
        turns->Add(_animationTaskFactory.CreateDelayTask(std::exchange(delay, kButtonStepSeconds)));
        // The button is captured by copy, because the call runs after the caller's vector is gone.
        turns->Add(_commonTaskFactory.CreateCall([turn, button] { turn(button); }));
    }
    return _commonTaskFactory.Parallels({_animationFactory.CreateTweenAnimation(timeline), turns});
}

void SettingsPanelAnimation::OnComplete() {
    Animation::OnComplete();
    if (hasAnimationComponents()) {
        _parts.settingsButtonAnimated->SetActive(false);
    }
}

void ShowSettingsPanelAnimation::Animate() {
    const std::vector<Button> buttons = {parts().music, parts().sound, parts().report, parts().exit};
    parts().settingsButtonAnimated->Play(SettingsPanelAnimationId::kSettingsButtonOpen);
    for (const Button& button : buttons) {
        SetButtonActive(button, false);
    }
    // The tweens start from the values they find, so the faint alpha and the folded size must be
    // set before the folding runs.
    parts().panel->setAlpha(0.05f);
    parts().background->setSize(kFoldedSize);
    ExecuteChildTaskAndComplete(CreateFolding(1, kUnfoldedSize, kFoldPauseSeconds, buttons, MakeButtonAppear));
}

void HideSettingsPanelAnimation::Animate() {
    // Set before Play, whose callback may already count a part down.
    _partsLeft = 2;
    parts().settingsButtonAnimated->Play(
        SettingsPanelAnimationId::kSettingsButtonClose,
        Bind(this, [this](const Result& result) { OnPartDone(result, "Settings close button animation failed"); }));
    // If the button's animation has already ended this one, for instance by failing at once, no
    // folding may be started.
    if (!isWorkingPhase()) {
        return;
    }
    parts().panel->setAlpha(1);
    // The exit button goes at once and the others follow in reverse order of appearance: report
    // after 0.06 s, sound after 0.12 s, music after 0.18 s.
    MakeButtonDisappear(parts().exit);
    ExecuteChildTask(
        CreateFolding(0, kFoldedSize, kButtonStepSeconds, {parts().report, parts().sound, parts().music},
                      MakeButtonDisappear),
        Bind(this, [this](const Result& result) { OnPartDone(result, "Settings panel background animation failed"); }));
}

// The two parts may finish in either order. A failed one fails the whole animation and is not
// counted, so Succeed is reached only after two good results.
void HideSettingsPanelAnimation::OnPartDone(const Result& result, const char* failure) {
    if (CheckResultOrFail(result, AnimationErrorCode::HIDE_SETTINGS_PANEL_FAILED, failure,
                          Lang::animationErrorPlayFailedMsg) &&
        --_partsLeft == 0) {
        Succeed();
    }
}

void HideSettingsPanelAnimation::OnComplete() {
    SettingsPanelAnimation::OnComplete();
    // Also reached when parts were missing from the start, hence the check.
    if (hasAnimationComponents()) {
        parts().panel->setAlpha(1);
        parts().background->setSize(kUnfoldedSize);
    }
}

}  // namespace calverin
