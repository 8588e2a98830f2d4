// The base of the level-complete popup's animations.
#pragma once

#include "game/level/windows/complete/end_level_popup_window.h"
#include "presentation/animation/animation.h"
#include "ui/animation/ui_animation_factory.h"

namespace calverin {

// Gives the popup's animations the window, its animated parts and a way to turn a tween into a
// child task. A derived class passes the window through SetupComplete before it runs, and the
// accessors depend on that. Callbacks that may fire late are wrapped so that they do nothing after
// the animation has ended.
class EndLevelAnimation : public Animation {
protected:
    explicit EndLevelAnimation(IUIAnimationFactory& animationFactory) : _animationFactory(animationFactory) {}

    void SetupComplete(Ref<UIEndLevelPopupWindow> window) {
        _window = Require(std::move(window), "window");
        Animation::SetupComplete();
    }

    const Ref<UIEndLevelPopupWindow>& window() const { return _window; }
    // Dereferences the window, so it may be called only after SetupComplete.
    const EndLevelPopupWindowAnimationComponents& parts() const { return _window->animationComponents(); }
    IUIAnimationFactory& animationFactory() const { return _animationFactory; }
    Ref<ITask> Animate(Ref<Tween> tween) const { return _animationFactory.CreateTweenAnimation(std::move(tween)); }

    /// A callback that does nothing once this animation has stopped working.
    template <class Step>
    Action WhileWorking(Step step) {
        // The phase is tested when the callback fires, not when it is made, and the step is held
        // by copy until then.
        return Bind(this, [this, step] {
            if (isWorkingPhase()) {
                step();
            }
        });
    }

private:
    IUIAnimationFactory& _animationFactory;
    Ref<UIEndLevelPopupWindow> _window;
};

}  // namespace calverin
