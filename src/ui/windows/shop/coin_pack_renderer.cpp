/*
 * Shows one coin pack and, when the pack has a badge with a look of its own, runs its offer
 * animations. New data fills the controls and turns the badge into a visual state. isOffer reads
 * that state back, so starting and stopping the animations both depend on data having been set
 * before. A click on the button passes the current pack to the list's context, which takes the
 * purchase from there.
 */
#include "ui/windows/shop/coin_pack_renderer.h"

#include "ui/framework/components/ui_animated.h"
#include "ui/framework/controls/ui_button_with_cost.h"
#include "ui/framework/controls/ui_image.h"

namespace calverin {
namespace {

namespace CoinPackAnimationId {
constexpr const char* BACKGROUND_GLOW = "BackgroundGlow";
constexpr const char* BUTTON_APPEAR = "ButtonAppear";
constexpr const char* GLARE = "Glare";
constexpr const char* PROMO_SLOT_APPEAR = "PromoSlotAppear";
constexpr const char* STICKER_GLARE = "StickerGlare";
}  // namespace CoinPackAnimationId

// Shared by the two one-shot animations, so that slot and button start from the same position.
constexpr float kOfferStartPosition = 0.35f;

// A badge without a case here gets the Common look, and with it no animations, because isOffer
// tests for Common. A new badge that should draw attention needs its own case.
CoinPackRendererState CoinPackLookOf(ProductBadge badge) {
    switch (badge) {
        case ProductBadge::Bestseller:
            return CoinPackRendererState::Bestseller;
        case ProductBadge::BestDeal:
            return CoinPackRendererState::BestDeal;
        default:
            return CoinPackRendererState::Common;
    }
}

}  // namespace

void CoinPackAnimationComponents::DescribeFields(FieldList& fields) {
    fields.Add("background", &CoinPackAnimationComponents::background);
    fields.Add("glow", &CoinPackAnimationComponents::glow);
    fields.Add("stickerGlare", &CoinPackAnimationComponents::stickerGlare);
    fields.Add("buttonGlare", &CoinPackAnimationComponents::buttonGlare);
    fields.Add("commonGlare", &CoinPackAnimationComponents::commonGlare);
}

void CoinPackRenderer::DescribeFields(FieldList& fields) {
    fields.Add("countDisplay", &CoinPackRenderer::_countDisplay);
    fields.Add("buyButton", &CoinPackRenderer::_buyButton);
    fields.Add("iconDisplay", &CoinPackRenderer::_iconDisplay);
    fields.Add("stateComponent", &CoinPackRenderer::_stateComponent);
    fields.Add("animations", &CoinPackRenderer::_animations);
}

void CoinPackRenderer::PlayOfferAnimations() {
    if (!isOffer()) {
        return;
    }
    _animations.background->Play(CoinPackAnimationId::PROMO_SLOT_APPEAR, 1, true, kOfferStartPosition);
    _animations.buttonGlare->Play(CoinPackAnimationId::BUTTON_APPEAR, 1, true, kOfferStartPosition);
    // These three loop, so they go on until StopOfferAnimations is called.
    _animations.glow->PlayLoop(CoinPackAnimationId::BACKGROUND_GLOW);
    _animations.stickerGlare->PlayLoop(CoinPackAnimationId::STICKER_GLARE);
    _animations.commonGlare->PlayLoop(CoinPackAnimationId::GLARE);
}

void CoinPackRenderer::StopOfferAnimations() {
    if (!isOffer()) {
        return;
    }
    // Takes in the one-shot parts too, in case they are still under way.
    for (const Ref<IUIAnimated>& part : {_animations.background, _animations.glow, _animations.buttonGlare,
                                         _animations.stickerGlare, _animations.commonGlare}) {
        part->Stop();
    }
}

void CoinPackRenderer::OnStart() {
    // Added here and not in OnDataChanged, so that a change of pack adds no further callback; the
    // handler reads whatever pack is current.
    _buyButton->AddTriggerCallback(Bind<&CoinPackRenderer::OnBuyClicked>(this));
}

// Also handles the loss of the pack: the icon is removed, both texts become empty and the badge
// counts as None, which gives the Common look.
void CoinPackRenderer::OnDataChanged(const PropertyChangedEventArgs&) {
    const Ref<ICoinPackProduct> pack = data();
    _iconDisplay->setResource(pack ? pack->iconRes() : nullptr);
    _countDisplay->setText(pack ? std::to_string(pack->amountCoins()) : "");
    _buyButton->setCost(pack ? pack->purchaseItem()->price()->Format() : "");
    // Must come before the isOffer test below, which would otherwise judge the new pack by the old
    // state.
    _stateComponent->SetState(CoinPackLookOf(pack ? pack->badge() : ProductBadge::None));
    // Only poses glow and background for an offer that is active in the scene; playing them is
    // left to PlayOfferAnimations. A Bestseller pack passes the test, a pack without a badge does
    // not.
    if (isOffer() && isActiveInHierarchy()) {
        _animations.glow->SetAnimationPosition(CoinPackAnimationId::BACKGROUND_GLOW, 0);
        _animations.background->SetAnimationPosition(CoinPackAnimationId::PROMO_SLOT_APPEAR, 1);
    }
}

void CoinPackRenderer::OnBuyClicked() {
    // A click is ignored while the renderer has no pack or no context.
    if (data() && context()) {
        context()->Purchase(data());
    }
}

}  // namespace calverin
