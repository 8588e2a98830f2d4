// The customization window changes places with the HUD's bottom row: one sinks below the screen, the other rises.
#pragma once

#include "base/math.h"
#include "core/injection/container.h"
#include "presentation/animation/animation.h"

namespace calverin {

class IAnimatedBehaviour;
class IPositionObject;
class IUIAnimationFactory;
class IUIController;
class IUICustomizationWindow;
class UILocationScreenElement;

namespace CustomizableWindowAnimationId {
inline constexpr char APPLY_BUTTON_IDLE[] = "ApplyButtonIdle";
inline constexpr char APPLY_BUTTON_APPEAR[] = "ApplyButtonAppear";
inline constexpr char APPLY_BUTTON_DISAPPEAR[] = "ApplyButtonDisappear";
inline constexpr char CANCEL_BUTTON_IDLE[] = "CancelButtonIdle";
inline constexpr char CANCEL_BUTTON_APPEAR[] = "CancelButtonAppear";
inline constexpr char CANCEL_BUTTON_DISAPPEAR[] = "CancelButtonDisappear";
}  // namespace CustomizableWindowAnimationId

/// However it ends, everything is back in its place, and the row is transparent while the window is open.
class OpenCloseCustomizationWindowAnimation final : public Animation {
public:
    static constexpr float UI_ELEMENTS_ANIMATION_SECONDS = 0.2f;
    static constexpr float UI_CONTENT_ANIMATION_SECONDS = 0.266667f;
    static constexpr float kStoryDelaySeconds = 0.5f;

    using Inject = Deps<IUIController, IUIAnimationFactory>;
    OpenCloseCustomizationWindowAnimation(IUIController& uiController, IUIAnimationFactory& animationFactory)
        : _uiController(uiController), _animationFactory(animationFactory) {}

    void Setup(Ref<IUICustomizationWindow> customizationWindow, bool opening, bool storyMode);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    Ref<IAnimation> CreateElementsGroup();
    Ref<IAnimation> CreateContentGroup();
    /// Puts the object where the slide starts.
    Ref<IAnimation> CreateSlide(const Ref<IPositionObject>& object, bool rising, float seconds,
                                const Action& onStart = nullptr);
    void AddButton(ICompositeAnimation& group, const Ref<IAnimatedBehaviour>& button, const char* appear,
                   const char* idle, const char* disappear);

    IUIController& _uiController;
    IUIAnimationFactory& _animationFactory;
    Ref<IUICustomizationWindow> _customizationWindow;
    bool _opening = false;
    bool _storyMode = false;
    float _canvasBottom = 0;
    std::optional<Vec3> _contentPosition;
    std::vector<std::pair<Ref<UILocationScreenElement>, Vec3>> _bottomElements;
};

}  // namespace calverin
