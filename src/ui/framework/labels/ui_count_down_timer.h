// A label that follows a timer.
#pragma once

#include <optional>

#include "base/delegate.h"
#include "ui/framework/components/ui_component.h"

namespace calverin {

class ITimerValue;
class UIRichText;

/// Blank without a source. Fields: targetText.
class UICountDownTimer final : public UIComponent {
public:
    using TimeStringGenerator = Delegate<std::string(int seconds)>;

    static void DescribeFields(FieldList& fields);

    const Ref<ITimerValue>& source() const { return _source; }
    void setSource(Ref<ITimerValue> source);
    /// A wording in place of `FormatSeconds`, from the next change of the value on.
    void setTimeStringGenerator(TimeStringGenerator generator) { _timeStringGenerator = std::move(generator); }
    const Ref<UIRichText>& targetText() const { return _targetText; }
    void setTargetText(Ref<UIRichText> label);

private:
    void OnUpdate() override { Refresh(); }
    void DoManagedDispose() override;

    std::optional<int> sourceSeconds() const;
    void Refresh();
    void Show(std::optional<int> seconds);

    Ref<UIRichText> _targetText;
    Ref<ITimerValue> _source;
    std::optional<int> _timerValueSeconds;
    TimeStringGenerator _timeStringGenerator;
};

}  // namespace calverin
