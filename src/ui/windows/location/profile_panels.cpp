#include "ui/windows/location/profile_panels.h"

#include "app/engine/reference_fields.h"
#include "core/models/subscription.h"
#include "localization/lang.h"
#include "platform/scene/fields.h"
#include "ui/framework/labels/ui_count_down_timer.h"
#include "ui/framework/labels/ui_infinity_counter.h"

namespace calverin {

void UIProfilePanel::DescribeFields(FieldList& fields) {
    fields.Add("valueDisplay", &UIProfilePanel::_valueDisplay);
}

Ref<ITrigger> UIProfilePanel::addTrigger() const {
    return _valueDisplay ? _valueDisplay->addTrigger() : nullptr;
}

void UIProfilePanel::Observe(Ref<IBindableModel> source) {
    MoveSubscription(_source, std::move(source), Bind<&UIProfilePanel::OnSourcePropertyChange>(this));
    Redraw();
}

void UIProfilePanel::OnSourcePropertyChange(IBindableModel& /*source*/, const PropertyChangedEventArgs& change) {
    if (Concerns(change)) {
        Redraw();
    }
}

void UIProfilePanel::Redraw() {
    if (_source && _valueDisplay) {
        UpdateDisplay(*_valueDisplay);
    }
}

void UIProfilePanel::DoManagedDispose() {
    Observe(nullptr);
    DisposeField(_valueDisplay);
}

void UIPlayerCashPanel::UpdateDisplay(PropertyIconPanel& display) {
    display.setText(ToText(source()->cash()));
}

void UIPlayerStarsPanel::UpdateDisplay(PropertyIconPanel& display) {
    display.setText(ToText(source()->stars()));
}

void UIPlayerLivesPanel::DescribeFields(FieldList& fields) {
    UIProfilePanel::DescribeFields(fields);
    fields.Add("timerDisplay", &UIPlayerLivesPanel::_timerDisplay).Required();
}

bool UIPlayerLivesPanel::Concerns(const PropertyChangedEventArgs& change) const {
    return change.Has("count", "isRestoring", "isUnlimited");
}

void UIPlayerLivesPanel::UpdateDisplay(PropertyIconPanel& display) {
    const Ref<IPlayerLives> lives = source();
    const Ref<ITimer>& timer = lives->isRestoring() ? lives->restoreTimer() : lives->unlimitedTimer();
    display.iconCounter()->setValue({lives->isUnlimited(), lives->count()});
    display.setText(timer ? std::string() : Lang::playerLivesPanelLabelAll.ToString());
    _timerDisplay->setSource(timer);
    _timerDisplay->setEnabled(timer != nullptr);
}

void UIPlayerLivesPanel::DoManagedDispose() {
    DisposeField(_timerDisplay);
    UIProfilePanel::DoManagedDispose();
}

}  // namespace calverin
