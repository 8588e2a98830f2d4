/*
 * Holds the show and hide protocol that preloaders share, along with some simple ones built on it.
 * Show and Hide store the caller's callback and hand over to DoShow or DoHide; the derived class
 * later reports back through ShowDidComplete or HideDidComplete, possibly before DoShow or DoHide
 * has even returned. A callback is answered at most once. Starting a show drops the callback of an
 * unfinished hide, and disposal drops both without calling them.
 */
#include "ui/animation/preloaders/preloader_view.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"
#include "support/validation.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/covers/covers.h"

namespace calverin {

void PreloaderView::Show(PreloaderDidComplete onComplete) {
    // Comes before the fields change, so a derived class can stop its running animations while the
    // previous request is still the current one.
    WillShow();
    _isShowed = true;
    _onShowCompleteCallback = onComplete.Pinned();
    _onHideCompleteCallback = nullptr;
    SetActive(true);
    // Must come last: DoShow may complete at once, as GameTitlePreloaderView does without an
    // animated view, and the callback has to be in place by then.
    DoShow();
}

void PreloaderView::Hide(PreloaderDidComplete onComplete) {
    WillHide();
    // Cleared before DoHide, since completion handlers use this flag to tell whether a hide is
    // still wanted.
    _isShowed = false;
    _onHideCompleteCallback = onComplete.Pinned();
    DoHide();
}

void PreloaderView::HideDidComplete() {
    SetActive(false);
    InvokeHideDidComplete();
}

void PreloaderView::Answer(PreloaderDidComplete& pending) {
    // The field is emptied before the call, so the callback may start a new show or hide, and the
    // callback stored by that is not wiped afterwards. An empty field means there is nobody to
    // answer.
    if (const PreloaderDidComplete callback = std::exchange(pending, nullptr)) {
        callback(ResultOf<Ref<IPreloaderView>>::Success(Self(this)));
    }
}

void PreloaderView::SetupComplete() {
    // The flag is set even as it is tested, so a second call throws.
    if (std::exchange(_setupCompleted, true)) {
        throw InvalidOperationException("Setup already done");
    }
}

void PreloaderView::CheckIsSetupCompleted() const {
    if (!_setupCompleted) {
        throw InvalidOperationException(typeName() + " hasn't been setup yet!");
    }
}

void PreloaderView::LogFailure(const Result& result, std::string_view prefix, std::string_view caller) const {
    const Ref<Error>& error = result.error();
    // Interruptions are a normal outcome when a show and a hide overtake each other, so they are
    // not logged as errors.
    if (error && !ErrorExtension::IsTaskInterrupted(error) && !ErrorExtension::IsAnimationInterrupted(error)) {
        LogError(Concat(prefix, error), caller);
    }
}

void PreloaderView::DoManagedDispose() {
    GroupView::DoManagedDispose();
    // Derived classes call this before they interrupt their animations, so an animation ending
    // during disposal answers nobody.
    _onShowCompleteCallback = nullptr;
    _onHideCompleteCallback = nullptr;
}

void PreloaderWithProgressView::DescribeFields(FieldList& fields) {
    fields.Add("progressDisplay", &PreloaderWithProgressView::_progressDisplay);
}

float PreloaderWithProgressView::progress() const {
    const Ref<UIProgress>& bar = progressDisplay();
    return bar ? bar->progress() : 0;
}

void PreloaderWithProgressView::setProgress(float value) {
    if (const Ref<UIProgress>& bar = progressDisplay()) {
        bar->setProgress(value);
    }
}

void PreloaderWithProgressView::OnStart() {
    if (const Ref<UIProgress>& bar = progressDisplay()) {
        bar->setProgress(0);
    } else {
        LogWarn("Can't find IUIProgress for " + ToString());
    }
}

void PreloaderWithProgressView::DoManagedDispose() {
    PreloaderView::DoManagedDispose();
    DisposeField(_progressDisplay);
}

void BlackPreloaderView::DescribeFields(FieldList& fields) {
    fields.Add("fill", &BlackPreloaderView::_fill).Required();
}

void BlackPreloaderView::Setup(IUIAnimationFactory& uiAnimationFactory) {
    _uiAnimationFactory = &uiAnimationFactory;
    NotNull(_fill, "_fill");
    SetupComplete();
}

void BlackPreloaderView::Fade(bool in) {
    CheckIsSetupCompleted();
    std::optional<float> fromAlpha;
    if (_fadeAnimation.isExecuting()) {
        // Read before the interruption, so the new fade starts where the old one stood. A fade in
        // cut off at 0.6 fades out from 0.6; if no fade is running, no starting alpha is passed.
        fromAlpha = _fill->alpha();
        _fadeAnimation.Interrupt();
    }

    // The skip flag of the chosen direction works once: reading it also clears it. The fill then
    // jumps to its final look and the completion is reported before this method returns.
    if (std::exchange(in ? _isSkipFadeInAnimation : _isSkipFadeOutAnimation, false)) {
        _fill->setAlpha(in ? 1 : 0);
        _fill->SetActive(in);
        in ? ShowDidComplete() : HideDidComplete();
        return;
    }

    const Ref<ITask> fade = _uiAnimationFactory->CreateUILocationScreenFadeAnimation(_fill, in, -1, fromAlpha);
    // Stored before it is executed, so that if the fade ends at once and its callback starts
    // another, the newer one is not overwritten here.
    _fadeAnimation = fade;
    // The two bound callbacks have different types, so one is converted explicitly to give the
    // conditional a common type.
    fade->Execute(in ? TaskDidExecuteCallback(Bind<&BlackPreloaderView::OnFadeInComplete>(this))
                     : Bind<&BlackPreloaderView::OnFadeOutComplete>(this));
}

void BlackPreloaderView::OnFadeInComplete(const TaskResult& result) {
    LogFailure(result);
    ShowDidComplete();
}

void BlackPreloaderView::OnFadeOutComplete(const TaskResult& result) {
    LogFailure(result);
    // A fade out is interrupted when a new fade begins; completing the hide then would deactivate
    // a view that is being shown again.
    if (!result.isInterrupted()) {
        HideDidComplete();
    }
}

void BlackPreloaderView::DoManagedDispose() {
    PreloaderView::DoManagedDispose();
    _fadeAnimation.Interrupt();
    DisposeField(_fill);
}

void GameTitlePreloaderView::DescribeFields(FieldList& fields) {
    fields.Add("animatedView", &GameTitlePreloaderView::_animatedView);
}

void GameTitlePreloaderView::SkipShowAnimation() {
    // Acts only while the appearance is the current animation, so a title that is already
    // disappearing is not thrown back to fully shown.
    if (_animatedView && _animatedView->currentAnimationName() == PreloaderAnimationId::kAppear) {
        _animatedView->Stop();
        _animatedView->SetAnimationPosition(PreloaderAnimationId::kAppear, 1);
    }
}

void GameTitlePreloaderView::DoShow() {
    if (!_animatedView) {
        ShowDidComplete();
        return;
    }
    // Rewinds first, so that a repeated show does not begin with the pose the last animation left
    // behind.
    _animatedView->SetAnimationPosition(PreloaderAnimationId::kAppear, 0);
    _animatedView->Play(PreloaderAnimationId::kAppear, Bind<&GameTitlePreloaderView::OnPlayAppearComplete>(this));
}

void GameTitlePreloaderView::DoHide() {
    if (!_animatedView) {
        HideDidComplete();
        return;
    }
    _animatedView->Play(PreloaderAnimationId::kDisappear, Bind<&GameTitlePreloaderView::OnPlayDisappearComplete>(this));
}

void GameTitlePreloaderView::OnPlayAppearComplete(const Result& result) {
    LogFailure(result);
    ShowDidComplete();
}

void GameTitlePreloaderView::OnPlayDisappearComplete(const Result& result) {
    LogFailure(result);
    // A new show may have cut the animation short.
    if (!isShowed()) {
        HideDidComplete();
    }
}

void GameTitlePreloaderView::DoManagedDispose() {
    PreloaderView::DoManagedDispose();
    DisposeField(_animatedView);
}

}  // namespace calverin
