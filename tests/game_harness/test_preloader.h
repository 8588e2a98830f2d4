// A preloader without a look, whose hide ends when the test says so.
#pragma once

#include "core/callback_util.h"
#include "ui/framework/views/preloader_views.h"

namespace calverin {

// Show completes inside the call, while Hide only stores its callback until FinishHide, so a test
// can look at what happens between the two.
class TestPreloader final : public View, public IMainPreloaderView {
public:
    void FinishHide() { InvokeAndClear(_onHidden, Self<IPreloaderView>(this)); }

    /// How often it has been shown.
    int shows = 0;

    bool isShowed() const override { return _isShowed; }
    void Show(PreloaderDidComplete onComplete) override {
        ++shows;
        _isShowed = true;
        // Drops the callback of a hide that was still pending, so that a later FinishHide does not
        // report a preloader as hidden that is on show again.
        _onHidden = nullptr;
        InvokeAndClear(onComplete, Self<IPreloaderView>(this));
    }
    void Hide(PreloaderDidComplete onComplete) override {
        // Falls at once, before the caller is told: between Hide and FinishHide, isShowed is
        // already false while the callback still waits.
        _isShowed = false;
        _onHidden = std::move(onComplete);
    }

    float progress() const override { return 0; }
    void setProgress(float) override {}
    Ref<IAnimatedView> preloaderAnimation() const override { return nullptr; }
    void ShowLoading(ICoroutineRunner&, int, int, std::string) override {}
    void HideLoading() override {}
    void ShowError(std::string, bool, AlertIconType, TriggerDidExecuteCallback) override {}
    void ToggleProgressLabel(bool) override {}
    void SetDividedLoadingProgressLabel(int, int) override {}
    void SetHints(std::vector<LocalizedString>, bool) override {}

private:
    bool _isShowed = false;
    PreloaderDidComplete _onHidden;
};

}  // namespace calverin
