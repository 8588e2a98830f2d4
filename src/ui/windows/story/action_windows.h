// The two windows that stand between the player and a mission's action: too few stars, and a timer that still runs.
#pragma once

#include "core/models/model.h"
#include "story/investigation/investigation_views.h"

namespace calverin {

class ITimer;
class UIButtonWithCost;
class UICountDownTimer;
class UIImage;
class UIRichText;
class UIWindowHeader;

/// Fields: playNowDisplay.
class UINotEnoughStarsWindow final : public IUINotEnoughStarsWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::NotEnoughStars; }
    Ref<ITrigger> playTrigger() const override { return _playNowDisplay; }

private:
    void DoManagedDispose() override;

    Ref<ITrigger> _playNowDisplay;
};

/// Closes itself as soon as the timer is over.
/// Fields: headerDisplay, motivationDisplay, timer, characterImage, buyButton.
class UIActionTimerCompleteWindow final : public IUIActionTimerCompleteWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::ActionTimerComplete; }
    std::vector<Ref<IProduct>> products() const override;
    Ref<ITrigger> buyTrigger() const override;

    void Setup(Ref<IMissionAction> action, Ref<ISpeedUpActionTimerProduct> product,
               Ref<IResource<Sprite>> characterImage) override;

private:
    void DoShownWindow() override;
    void DoClearOnClosed() override { ListenTo(nullptr); }
    void DoManagedDispose() override;

    void ListenTo(const Ref<IMissionAction>& action);
    void OnActionChanged();
    void OnTimerOver();

    Ref<UIWindowHeader> _headerDisplay;
    Ref<UIRichText> _motivationDisplay;
    Ref<UICountDownTimer> _timer;
    Ref<UIImage> _characterImage;
    Ref<UIButtonWithCost> _buyButton;

    /// All three are empty again once the timer is over.
    Ref<IMissionAction> _missionAction;
    Ref<ITimer> _actionTimer;
    Ref<ISpeedUpActionTimerProduct> _speedUpActionTimerProduct;
};

}  // namespace calverin
