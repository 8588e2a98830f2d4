// The button of one booster. It decides nothing: a tap goes to its list's context.
#pragma once

#include "game/level/booster_context.h"
#include "game/level/windows/booster_counter.h"
#include "platform/ui/layout/layout_group.h"
#include "ui/framework/components/highlight_target.h"
#include "ui/framework/lists/data_renderer.h"
#include "ui/framework/states/state_behaviour.h"

namespace calverin {

class ITrigger;
class IUICounterText;
class UIButton;
class UIImage;

NAMED_ENUM(UIBoosterViewState, None = 0, Available = 1, Empty = 2, Unavailable = 4, Selected = 8);
class UIBoosterViewStateBehaviour final : public StateBehaviour<UIBoosterViewState> {};

/// Fields: stateBehaviour, icon, clickButton, counter, counterTarget, and for highlights cornersRadius, padding, alias.
class UIBoosterView : public DataRenderer<IInventoryBooster, IBoosterContext>,
                      public virtual ITutorialTargetObject,
                      public IViewAlias {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<UIHighlightTarget>& counterTarget() const { return _counterTarget; }
    /// In the world, without the padding.
    Rect GetHighlightRect() const { return GetWorldBounds(object()); }
    Rect GetBounds() const override { return GetWorldBounds(object(), _padding); }
    float cornersRadius() const override { return _cornersRadius; }
    const std::string& alias() const override { return _alias; }

protected:
    void OnStart() override;
    void OnDataChanged(const PropertyChangedEventArgs& change) override;
    virtual void OnButtonClicked(ITrigger& trigger);
    UIBoosterViewStateBehaviour& stateBehaviour() const { return *_stateBehaviour; }

private:
    Ref<UIBoosterViewStateBehaviour> _stateBehaviour;
    Ref<UIImage> _icon;
    Ref<UIButton> _clickButton;
    Ref<IUICounterText> _counter;
    Ref<UIHighlightTarget> _counterTarget;
    float _cornersRadius = -1;
    RectOffset _padding;
    std::string _alias;
};

/// For the choice before a level.
class UISelectableBoosterView final : public UIBoosterView {
private:
    void OnDataChanged(const PropertyChangedEventArgs& change) override;
    void OnButtonClicked(ITrigger& trigger) override;
};

NAMED_ENUM(BoosterPurchaseWindowState, None = 0, OneBooster = 1, TwoBoosters = 2, ThreeBoosters = 4);

/// Shows how many boosters a pack holds, from one to three.
class BoosterCounterStateBehaviour final : public StateBehaviour<BoosterPurchaseWindowState>,
                                           public virtual IBoosterCounterStateBehaviour {
public:
    int count() const override { return _count; }
    void setCount(int count) override;

private:
    int _count = 0;
};

}  // namespace calverin
