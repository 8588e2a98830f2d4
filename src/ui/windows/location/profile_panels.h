// The HUD's counters of coins, stars and lives. Each follows one model; what a tap on it opens is not its business.
#pragma once

#include <optional>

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

/// A count of the player's that a shown panel counts up or down to, so that what lands on it, such as a level's
/// prizes, is seen to add up; a hidden one shows the count at once.
class UIPlayerCountPanel : public UIModelFieldDisplayPanel<IPlayer> {
protected:
    virtual int Count(const IPlayer& player) const = 0;

private:
    void UpdateDisplay(PropertyIconPanel& display) final;
    void OnUpdate() override;
    void Write(int count);

    std::optional<int> _shown;
    int _from = 0;
    int _to = 0;
    float _elapsed = kProfileCounterSeconds;
};

class UIPlayerCashPanel final : public UIPlayerCountPanel, public IUIPlayerCashPanel {
    bool Concerns(const PropertyChangedEventArgs& change) const override { return change.Has("cash"); }
    int Count(const IPlayer& player) const override { return player.cash(); }
};

class UIPlayerStarsPanel final : public UIPlayerCountPanel, public IUIPlayerStarsPanel {
    bool Concerns(const PropertyChangedEventArgs& change) const override { return change.Has("stars"); }
    int Count(const IPlayer& player) const override { return player.stars(); }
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
