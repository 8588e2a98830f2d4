// The title screen, shown once a run. It leaves behind a fill, which then fades away over the location.
#pragma once

#include "core/tasks/task_holder.h"
#include "ui/animation/preloaders/preloader_view.h"
#include "ui/framework/states/state_behaviour.h"

namespace calverin {

class UIButton;

class MainLaunchScreenViewStateBehaviour final : public StateBehaviour<MainLaunchScreenViewState> {};

/// Fields: launchButton, facebookLoginButton, stateBehaviour (by default the one on its object), animation (with
/// "Appear"), fill (which must stay visible in the state `Hiding`).
class MainLaunchScreenView final : public PreloaderView, public virtual IMainLaunchScreenView {
public:
    static void DescribeFields(FieldList& fields);

    MainLaunchScreenShowState showState() const override { return _showState; }
    int lastShowStateChangeFrame() const override { return _lastShowStateChangeFrame; }
    bool isShowing() const override;
    MainLaunchScreenViewState state() const override { return AutoSetField(_stateBehaviour)->currentState(); }
    void setState(MainLaunchScreenViewState state) override { AutoSetField(_stateBehaviour)->SetState(state); }

    Ref<ITrigger> launchTrigger() const override;
    Ref<ITrigger> facebookLoginTrigger() const override;
    Ref<IAnimatedView> screenAnimation() const override { return _animation; }
    Ref<SolidFill> fill() const override { return _fill; }

    void Setup(IObjectManager& objectManager, ITimeManager& timeManager,
               IUIAnimationFactory& uiAnimationFactory) override;

private:
    void SetShowState(MainLaunchScreenShowState value);
    void DoShow() override;
    void OnAppeared(const TaskResult& result);
    void DoHide() override;
    void OnCovered(const TaskResult& result);
    void OnUncovered(const TaskResult& result);
    void DoManagedDispose() override;

    Ref<UIButton> _launchButton;
    Ref<UIButton> _facebookLoginButton;
    mutable Ref<MainLaunchScreenViewStateBehaviour> _stateBehaviour;
    Ref<IAnimatedView> _animation;
    Ref<SolidFill> _fill;

    IObjectManager* _objectManager = nullptr;
    ITimeManager* _timeManager = nullptr;
    IUIAnimationFactory* _uiAnimationFactory = nullptr;
    Ref<TaskHolder> _animations = Make<TaskHolder>();
    MainLaunchScreenShowState _showState = MainLaunchScreenShowState::None;
    int _lastShowStateChangeFrame = 0;
};

}  // namespace calverin
