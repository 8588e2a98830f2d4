// One coin pack in the bank. Its button buys it through the list's context.
#pragma once

#include "economy/purchase/purchase_controller.h"
#include "ui/framework/lists/data_renderer.h"
#include "ui/framework/states/state_behaviour.h"

namespace calverin {

class IUIAnimated;
class UIButtonWithCost;
class UIImage;
class UIRichText;

NAMED_ENUM(CoinPackRendererState, None = 0, Common = 1, Bestseller = 2, BestDeal = 4, LimitedOffer = 8);

class CoinPackRendererStateBehaviour final : public StateBehaviour<CoinPackRendererState> {};

/// What draws the eye to a pack with a badge.
struct CoinPackAnimationComponents {
    static void DescribeFields(FieldList& fields);

    Ref<IUIAnimated> background;
    Ref<IUIAnimated> glow;
    Ref<IUIAnimated> stickerGlare;
    Ref<IUIAnimated> buttonGlare;
    Ref<IUIAnimated> commonGlare;
};

/// Fields: countDisplay, buyButton, iconDisplay, stateComponent, animations.
class CoinPackRenderer final : public DataRenderer<ICoinPackProduct, IPurchaseDataContext> {
public:
    static void DescribeFields(FieldList& fields);

    /// Both do nothing for a pack without a badge.
    void PlayOfferAnimations();
    void StopOfferAnimations();

private:
    void OnStart() override;
    void OnDataChanged(const PropertyChangedEventArgs& change) override;
    void OnBuyClicked();
    bool isOffer() const { return _stateComponent->currentState() != CoinPackRendererState::Common; }

    Ref<UIRichText> _countDisplay;
    Ref<UIButtonWithCost> _buyButton;
    Ref<UIImage> _iconDisplay;
    Ref<CoinPackRendererStateBehaviour> _stateComponent;
    CoinPackAnimationComponents _animations;
};

}  // namespace calverin
