// A button that shows a price, and holds off a repeated purchase by disabling itself for a while after each click.
#pragma once

#include "core/models/model.h"
#include "ui/framework/controls/ui_button.h"

namespace platform {
class Tween;
}

namespace calverin {

class IPrice;

/// A new cost ends the block at once; so does setting `interactable`, which then stays as it was set.
/// Fields: costDisplay, useAutoBlock (true), autoBlockTimeSeconds (3).
class UIButtonWithCost final : public UIButton {
public:
    static constexpr float kDefaultBlockTimeSeconds = 3;

    static void DescribeFields(FieldList& fields);

    const std::string& cost() const { return _cost.text(); }
    void setCost(std::string text);
    const Ref<UIRichText>& costDisplay() const { return _cost.display; }

    /// Also ends a block, even when the value is the one that the block set.
    void setInteractable(bool value) override;

    /// The cost follows it; blank without one.
    const Ref<IPrice>& price() const { return _price; }
    void setPrice(Ref<IPrice> price);

private:
    void OnClick() override;
    void InteractabilityDidChange(bool interactable) override;
    void DoManagedDispose() override;

    void ObservePrice(Ref<IPrice> price);
    void OnPriceChanged(IBindableModel& price, const PropertyChangedEventArgs& change);
    void ShowPrice();
    void StartAutoBlock();
    void EndAutoBlock();
    bool CancelAutoBlock();

    TextSlot _cost;
    float _autoBlockTimeSeconds = kDefaultBlockTimeSeconds;
    bool _useAutoBlock = true;
    Ref<IPrice> _price;
    Ref<Tween> _block;
};

}  // namespace calverin
