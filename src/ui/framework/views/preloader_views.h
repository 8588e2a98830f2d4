// The full-screen views that cover the game while it loads, as others see them. Only the UI controller shows and hides
// them: ask it.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"

#include "core/trigger.h"
#include "localization/localized_string.h"
#include "presentation/views/view.h"
#include "support/performance/device_types.h"
#include "ui/framework/controls/ui_progress.h"
#include "ui/framework/views/preloader_types.h"
#include "ui/framework/windows/alert_option.h"

namespace calverin {

class IAnimatedView;
class IComics;
class ICoroutineRunner;
class IDependencyContrainer;
class IKeyPointComicsPage;
class IObjectManager;
class IPlayer;
class ITimeManager;
class IUIAnimationFactory;
class SolidFill;

class IPreloaderView : public virtual IView {
public:
    /// From `Show` until `Hide` is called.
    virtual bool isShowed() const = 0;
    /// Both answer when their animation has ended. `Show` drops the answer of a `Hide` that is still running.
    virtual void Show(PreloaderDidComplete onComplete) = 0;
    virtual void Hide(PreloaderDidComplete onComplete) = 0;
};

class IPreloaderWithProgressView : public virtual IPreloaderView, public virtual IProgress {};

class IMainPreloaderView : public virtual IPreloaderWithProgressView {
public:
    /// May be empty.
    virtual Ref<IAnimatedView> preloaderAnimation() const = 0;

    virtual void ShowLoading(ICoroutineRunner& coroutineRunner, int showHintTimeoutSeconds, int showHintIntervalSeconds,
                             std::string version) = 0;
    virtual void HideLoading() = 0;
    virtual void ShowError(std::string message, bool showRetry, AlertIconType iconType,
                           TriggerDidExecuteCallback onTrigger) = 0;
    virtual void ToggleProgressLabel(bool divided) = 0;
    virtual void SetDividedLoadingProgressLabel(int currentPart, int totalParts) = 0;
    /// For the next start of the hints. With `loop` they stop after one round.
    virtual void SetHints(std::vector<LocalizedString> hints, bool loop) = 0;
};

class IBlackPreloaderView : public virtual IPreloaderView {
public:
    /// Each makes one fade, the next, instant.
    virtual bool isSkipFadeInAnimation() const = 0;
    virtual void setIsSkipFadeInAnimation(bool value) = 0;
    virtual bool isSkipFadeOutAnimation() const = 0;
    virtual void setIsSkipFadeOutAnimation(bool value) = 0;

    virtual void Setup(IUIAnimationFactory& uiAnimationFactory) = 0;
};

class ILevelPreloaderView : public virtual IPreloaderView {
public:
    virtual LevelPreloaderState currentState() const = 0;
    virtual void setCurrentState(LevelPreloaderState state) = 0;

    /// It takes the factories of its animations from `container`.
    virtual void Setup(IDependencyContrainer& container) = 0;
    /// After the set-up, which takes the device for a fast one.
    virtual void SetDeviceType(DeviceByPerformanceType device) = 0;
};

class IGameTitlePreloaderView : public virtual IPreloaderView {
public:
    virtual void SkipShowAnimation() = 0;
};

class IMainLaunchScreenView : public virtual IPreloaderView {
public:
    Event<> ShowStateChanged;

    virtual MainLaunchScreenShowState showState() const = 0;
    virtual int lastShowStateChangeFrame() const = 0;
    /// Until the fill has covered the screen.
    virtual bool isShowing() const = 0;
    virtual MainLaunchScreenViewState state() const = 0;
    virtual void setState(MainLaunchScreenViewState state) = 0;

    /// Either may be empty.
    virtual Ref<ITrigger> launchTrigger() const = 0;
    virtual Ref<ITrigger> facebookLoginTrigger() const = 0;
    virtual Ref<IAnimatedView> screenAnimation() const = 0;
    virtual Ref<SolidFill> fill() const = 0;

    virtual void Setup(IObjectManager& objectManager, ITimeManager& timeManager,
                       IUIAnimationFactory& uiAnimationFactory) = 0;
};

/// Shows comics pages while a chapter or a location loads.
class IInvestigationPreloaderView : public virtual IPreloaderView {
public:
    /// May be empty.
    virtual Ref<ITrigger> launchTrigger() const = 0;
    virtual bool isLoading() const = 0;
    virtual void setIsLoading(bool value) = 0;
    virtual void ResetSetup() = 0;
};

class IInvestigationLaunchPreloaderView : public virtual IInvestigationPreloaderView {
public:
    virtual void Setup(Ref<IComics> comics, ICoroutineRunner& coroutineRunner, bool loading) = 0;
};

class ILocationLaunchPreloaderView : public virtual IInvestigationPreloaderView {
public:
    virtual std::vector<Ref<IKeyPointComicsPage>> showedPages() const = 0;
    virtual void Setup(Ref<IPlayer> player, Ref<IComics> comics, ICoroutineRunner& coroutineRunner, bool loading) = 0;
};

}  // namespace calverin
