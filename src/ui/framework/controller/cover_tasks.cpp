/*
 * Runs the cover's animations and ties the HUD's groups to them, with the cover itself as the
 * owner of the holds. Setup comes first and stores the cover and the reason that the later steps
 * use. The show task takes the holds, and the hide task, or an interrupted show, gives them back.
 */
#include "ui/framework/controller/cover_tasks.h"

#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/covers/covers.h"

namespace calverin {

void CoverTask::SetupCover(Ref<UICover> cover, std::string_view reason, std::string_view verb) {
    if (reason.empty()) {
        throw ArgumentException(Concat("Reason for ", verb, " cover is null or empty"), "reason");
    }
    _cover = Require(std::move(cover), "cover");
    _reason = reason;
    MarkAsCanInterrupted();
    SetupComplete();
}

void CoverTask::ShowElements(std::string_view caller) {
    _uiController.ShowLocationScreenElements(_cover, GetReason(_reason, caller));
}

void ShowCoverTask::Setup(Ref<UICover> cover, std::string_view reason, CoverMode mode) {
    _mode = mode;
    SetupCover(std::move(cover), reason, "show");
}

void ShowCoverTask::DoExecuteIfSetup() {
    _cover->setMode(_mode);
    if (_mode != CoverMode::Hide) {
        _cover->Show();
        HideUIElements();
    }
    // The steps above call out to other objects, so the animation starts only if the task is still
    // at work.
    if (isWorkingPhase()) {
        ExecuteChildTaskAndComplete(_uiAnimationFactory.CreateShowCoverAnimation(_cover));
    }
}

void ShowCoverTask::HideUIElements() {
    if (_mode == CoverMode::Show) {
        _uiController.HideLocationScreenTopElements(_cover, GetReason(_reason));
    }
    if (isWorkingPhase()) {
        _uiController.HideLocationScreenBottomElements(_cover, GetReason(_reason));
    }
}

// Releases both groups even if the mode hid just the bottom one, since a release without a hold
// changes nothing.
void ShowCoverTask::DoInterrupt() {
    _cover->Hide();
    ShowElements();
}

void HideCoverTask::Setup(Ref<UICover> cover, std::string_view reason, bool showElementsRightNow) {
    _showElementsRightNow = showElementsRightNow;
    SetupCover(std::move(cover), reason, "hide");
}

void HideCoverTask::DoExecuteIfSetup() {
    if (_showElementsRightNow) {
        ShowElements();
    }
    if (isWorkingPhase()) {
        ExecuteChildTaskAndComplete(_uiAnimationFactory.CreateHideCoverAnimation(_cover));
    }
}

void HideCoverTask::OnComplete() {
    CoverTask::OnComplete();
    // A task that ends before its setup has no cover to hide.
    if (!isSetupCompleted()) {
        return;
    }
    _cover->Hide();
    // With the flag set, execution has already released the groups, and a second release would
    // take off another count.
    if (!_showElementsRightNow) {
        ShowElements();
    }
}

}  // namespace calverin
