// The base of every preloader, and the three that only cover the screen.
#pragma once

#include "core/feature/log_source.h"
#include "core/tasks/task.h"
#include "ui/framework/components/ui_views.h"
#include "ui/framework/views/preloader_views.h"

namespace calverin {

namespace PreloaderAnimationId {
inline constexpr const char* kAppear = "Appear";
inline constexpr const char* kIdle = "Idle";
inline constexpr const char* kDisappear = "Disappear";
}  // namespace PreloaderAnimationId

/// For the parts that a template may leave out.
template <class Part>
void SetActiveIfPresent(const Ref<Part>& part, bool active) {
    if (part) {
        part->SetActive(active);
    }
}

/// Appears and disappears at once. One that takes its time overrides `DoShow` and `DoHide`, and reports their ends.
class PreloaderView : public GroupView, public LogSource, public virtual IPreloaderView {
public:
    bool isShowed() const final { return _isShowed; }
    void Show(PreloaderDidComplete onComplete) final;
    void Hide(PreloaderDidComplete onComplete) final;

    std::string ToString() const override { return DefaultToString("PreloaderView"); }

protected:
    virtual void WillShow() {}
    virtual void DoShow() { ShowDidComplete(); }
    virtual void WillHide() {}
    virtual void DoHide() { HideDidComplete(); }

    void ShowDidComplete() { Answer(_onShowCompleteCallback); }
    /// Deactivates the view before it reports.
    void HideDidComplete();
    void InvokeHideDidComplete() { Answer(_onHideCompleteCallback); }

    void SetupComplete();
    void CheckIsSetupCompleted() const;
    void DoResetSetup() { _setupCompleted = false; }

    /// Logs the result's error after `prefix`, unless it is the interruption of a task or of an animation.
    void LogFailure(const Result& result, std::string_view prefix = {},
                    std::string_view caller = __builtin_FUNCTION()) const;

    void DoManagedDispose() override;

private:
    void Answer(PreloaderDidComplete& pending);

    PreloaderDidComplete _onShowCompleteCallback;
    PreloaderDidComplete _onHideCompleteCallback;
    bool _setupCompleted = false;
    bool _isShowed = false;
};

/// Fields: progressDisplay (by default the bar on its object).
class PreloaderWithProgressView : public PreloaderView, public virtual IPreloaderWithProgressView {
public:
    static void DescribeFields(FieldList& fields);

    float progress() const final;
    void setProgress(float value) final;

    std::string ToString() const override { return DefaultToString("PreloaderWithProgressView"); }

protected:
    const Ref<UIProgress>& progressDisplay() const { return AutoSetField(_progressDisplay); }

    void OnStart() override;
    void DoManagedDispose() override;

private:
    mutable Ref<UIProgress> _progressDisplay;
};

/// A fade to black, which can turn round half way. Fields: fill.
class BlackPreloaderView final : public PreloaderView, public virtual IBlackPreloaderView {
public:
    static void DescribeFields(FieldList& fields);

    bool isSkipFadeInAnimation() const override { return _isSkipFadeInAnimation; }
    void setIsSkipFadeInAnimation(bool value) override { _isSkipFadeInAnimation = value; }
    bool isSkipFadeOutAnimation() const override { return _isSkipFadeOutAnimation; }
    void setIsSkipFadeOutAnimation(bool value) override { _isSkipFadeOutAnimation = value; }

    void Setup(IUIAnimationFactory& uiAnimationFactory) override;

private:
    void DoShow() override { Fade(true); }
    void DoHide() override { Fade(false); }
    void Fade(bool in);
    void OnFadeInComplete(const TaskResult& result);
    void OnFadeOutComplete(const TaskResult& result);
    void DoManagedDispose() override;

    Ref<SolidFill> _fill;
    TaskHandle _fadeAnimation;
    IUIAnimationFactory* _uiAnimationFactory = nullptr;
    bool _isSkipFadeInAnimation = false;
    bool _isSkipFadeOutAnimation = false;
};

/// Fields: animatedView (optional, with "Appear" and "Disappear").
class GameTitlePreloaderView final : public PreloaderView, public virtual IGameTitlePreloaderView {
public:
    static void DescribeFields(FieldList& fields);

    void SkipShowAnimation() override;

    std::string ToString() const override { return DefaultToString("GameTitlePreloaderView"); }

private:
    void DoShow() override;
    void DoHide() override;
    void OnPlayAppearComplete(const Result& result);
    void OnPlayDisappearComplete(const Result& result);
    void DoManagedDispose() override;

    Ref<IAnimatedView> _animatedView;
};

class LocationChangePreloaderView final : public PreloaderView {
public:
    std::string ToString() const override { return DefaultToString("LocationChangePreloaderView"); }
};

}  // namespace calverin
