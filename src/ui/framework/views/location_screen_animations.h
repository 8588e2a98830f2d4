// The two motions of the location screen: a HUD element coming or going, and the fade over all of it.
#pragma once

#include <optional>

#include "presentation/animation/animation.h"
#include "ui/framework/views/location_screen_element.h"

namespace calverin {

class IInputController;
class IUIAnimationFactory;
class SolidFill;

/// However it ends, the element is back at its place, shown or hidden.
class UILocationScreenElementShowHideAnimation final : public PoolableAnimation {
public:
    static constexpr float kMoveDurationSeconds = 1 / 3.0f;
    static constexpr float kFadeStartTimeOffsetSeconds = 2 / 15.0f;
    static constexpr float kFadeDurationSeconds = 0.2f;

    using Inject = Deps<IUIAnimationFactory>;
    explicit UILocationScreenElementShowHideAnimation(IUIAnimationFactory& uiAnimationFactory)
        : _uiAnimationFactory(uiAnimationFactory) {}

    /// From `fromParams` it takes only the share of the time that the way left needs.
    void Setup(Ref<UILocationScreenElement> element, bool show, std::optional<ElementPose> fromParams);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;
    void DoManagedDispose() override { _element = nullptr; }

    IUIAnimationFactory& _uiAnimationFactory;
    Ref<UILocationScreenElement> _element;
    bool _show = false;
    std::optional<ElementPose> _fromParams;
    /// Anchored, so that it holds if the screen is resized meanwhile.
    Vec2 _home{};
};

/// Locks the location's input while it runs. However it ends once begun, the fill is opaque, or else inactive; cut
/// short by its own lock, as the action of a tapped object is, it leaves the fill as it was.
class UILocationScreenFadeAnimation final : public Animation {
public:
    static constexpr float kDefaultFadeSeconds = 0.5f;

    using Inject = Deps<IInputController, IUIAnimationFactory>;
    UILocationScreenFadeAnimation(IInputController& inputController, IUIAnimationFactory& animationFactory)
        : _inputController(inputController), _animationFactory(animationFactory) {}

    /// A negative duration is the default one. From `fromAlpha` it takes only its share of the time.
    void Setup(Ref<SolidFill> fadeFill, bool isFadeIn, float durationSeconds, std::optional<float> fromAlpha);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    IInputController& _inputController;
    IUIAnimationFactory& _animationFactory;
    Ref<SolidFill> _fill;
    bool _isFadeIn = false;
    float _durationSeconds = 0;
    std::optional<float> _fromAlpha;
    /// From the moment it has the input and touches the fill.
    bool _hasBegun = false;
};

}  // namespace calverin
