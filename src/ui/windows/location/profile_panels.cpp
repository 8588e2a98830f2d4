/*
 * Keeps the HUD's counters in step with their models. A change that concerns a panel leads through
 * Redraw to UpdateDisplay: the lives panel writes its values there at once, while a visible count
 * panel only sets a target, which OnUpdate then approaches frame by frame.
 */
#include "ui/windows/location/profile_panels.h"

#include <algorithm>
#include <cmath>

#include "app/engine/reference_fields.h"
#include "core/models/subscription.h"
#include "localization/lang.h"
#include "platform/host/engine.h"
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
    // A new source is drawn at once, without waiting for its first change; with a null one the
    // display keeps what it last showed.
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
    // Ends the subscription before the display goes, so that no later change redraws it.
    Observe(nullptr);
    DisposeField(_valueDisplay);
}

void UIPlayerCountPanel::UpdateDisplay(PropertyIconPanel& /*display*/) {
    _to = Count(*source());
    if (!_shown || !isActiveAndEnabled()) {
        // A full elapsed time keeps OnUpdate idle, so a count still under way cannot overwrite
        // this one.
        _elapsed = kProfileCounterSeconds;
        return Write(_to);
    }
    // Starting from the number on display, a change in mid-count goes on from there without a
    // jump.
    _from = *_shown;
    _elapsed = 0;
}

void UIPlayerCountPanel::OnUpdate() {
    if (_elapsed >= kProfileCounterSeconds) {
        return;
    }
    _elapsed = std::min(kProfileCounterSeconds, _elapsed + engine().time().deltaTime());
    const float share = _elapsed / kProfileCounterSeconds;
    // Fast at first, then slowing: halfway through the time the share is 0.5 and eased is 0.75, so
    // a count from 100 to 200 shows 175.
    const float eased = 1 - (1 - share) * (1 - share);
    // In doubles, which hold every count and its distance from another exactly, where floats and ints may not.
    const double shown = std::nearbyint(static_cast<double>(_from) + (static_cast<double>(_to) - _from) * eased);
    Write(static_cast<int>(std::clamp<double>(shown, std::min(_from, _to), std::max(_from, _to))));
}

void UIPlayerCountPanel::Write(int count) {
    _shown = count;
    if (const Ref<PropertyIconPanel>& display = valueDisplay()) {
        display->setText(ToText(count));
    }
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
    // No timer means that lives are neither being restored nor unlimited for a time, so the label
    // takes its place.
    display.setText(timer ? std::string() : Lang::playerLivesPanelLabelAll.ToString());
    _timerDisplay->setSource(timer);
    _timerDisplay->setEnabled(timer != nullptr);
}

void UIPlayerLivesPanel::DoManagedDispose() {
    DisposeField(_timerDisplay);
    UIProfilePanel::DoManagedDispose();
}

}  // namespace calverin
