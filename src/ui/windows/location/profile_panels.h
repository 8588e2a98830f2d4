// The HUD's counters of coins, stars and lives. Each follows one model; what a tap on it opens is not its business.
#pragma once

#include "economy/lives/player_lives.h"
#include "economy/player/player.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {

class UICountDownTimer;

/// Fields: valueDisplay, without which it draws nothing.
class UIProfilePanel : public UIGroupComponent, public virtual IUIProfilePanel {
public:
    static void DescribeFields(FieldList& fields);

    Ref<PropertyIconPanel> valueDisplay() const final { return _valueDisplay; }
    Ref<ITrigger> addTrigger() const final;
    void setInteractable(bool value) final { UIGroupComponent::setInteractable(value); }

protected:
    const Ref<IBindableModel>& observed() const { return _source; }
    void Observe(Ref<IBindableModel> source);

    virtual bool Concerns(const PropertyChangedEventArgs& change) const = 0;
    /// Only while there is a model.
    virtual void UpdateDisplay(PropertyIconPanel& display) = 0;
    void DoManagedDispose() override;

private:
    void OnSourcePropertyChange(IBindableModel& source, const PropertyChangedEventArgs& change);
    void Redraw();

    Ref<PropertyIconPanel> _valueDisplay;
    Ref<IBindableModel> _source;
};

template <class TModel>
class UIModelFieldDisplayPanel : public UIProfilePanel, public virtual IUIModelPanel<TModel> {
public:
    Ref<TModel> source() const final { return As<TModel>(observed()); }
    void setSource(Ref<TModel> source) final { Observe(std::move(source)); }
};

class UIPlayerCashPanel final : public UIModelFieldDisplayPanel<IPlayer>, public IUIPlayerCashPanel {
    bool Concerns(const PropertyChangedEventArgs& change) const override { return change.Has("cash"); }
    void UpdateDisplay(PropertyIconPanel& display) override;
};

class UIPlayerStarsPanel final : public UIModelFieldDisplayPanel<IPlayer>, public IUIPlayerStarsPanel {
    bool Concerns(const PropertyChangedEventArgs& change) const override { return change.Has("stars"); }
    void UpdateDisplay(PropertyIconPanel& display) override;
};

/// Also counts down to the next life or, failing that, to the end of unlimited lives. Fields: timerDisplay.
class UIPlayerLivesPanel final : public UIModelFieldDisplayPanel<IPlayerLives>, public IUIPlayerLivesPanel {
public:
    static void DescribeFields(FieldList& fields);

private:
    bool Concerns(const PropertyChangedEventArgs& change) const override;
    void UpdateDisplay(PropertyIconPanel& display) override;
    void DoManagedDispose() override;

    Ref<UICountDownTimer> _timerDisplay;
};

}  // namespace calverin
