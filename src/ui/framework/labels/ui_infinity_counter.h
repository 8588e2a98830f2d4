// A count that may be unlimited, and the HUD's panel for coins, lives or stars.
#pragma once

#include "ui/framework/labels/ui_text.h"

namespace calverin {

class ClickableArea;
class ITrigger;
class UIImage;

// Unlimited is a flag beside the number, not a special number, so each `int` stays usable as a
// count.
class InfCounterValue {
public:
    // Not explicit, so that a plain number can be passed where a count is expected, as in
    // `setValue(5)`.
    constexpr InfCounterValue(int value = 0) : _value(value) {}
    // An infinite count drops its number, so that all infinite counts compare equal: `{true, 5}`
    // becomes the same as `{true, 0}`.
    constexpr InfCounterValue(bool isInfinite, int value) : _isInfinite(isInfinite), _value(isInfinite ? 0 : value) {}

    static constexpr InfCounterValue zero() { return {}; }
    static constexpr InfCounterValue infinite() { return {true, 0}; }

    bool isInfinite() const { return _isInfinite; }
    // Gives 0 for an infinite count too, so ask `isInfinite` first where the two must be told
    // apart.
    int value() const { return _value; }

    // Compares the flag as well as the number, so `zero()` and `infinite()` differ although both
    // hold 0.
    bool operator==(const InfCounterValue&) const = default;
    // `UIInfinityCounter` never puts "Inf" on its label; it shows its image instead.
    std::string ToString() const { return _isInfinite ? "Inf" : std::to_string(_value); }

private:
    bool _isInfinite = false;
    int _value;
};

/// Shows a number or the infinity sign. Fields, both optional: textDisplay, infinityDisplay.
class UIInfinityCounter final : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    InfCounterValue value() const { return _value; }
    void setValue(InfCounterValue value);

private:
    void DoManagedDispose() override;

    Ref<UIRichText> _textDisplay;
    Ref<UIImage> _infinityDisplay;
    InfCounterValue _value;
};

/// Fields, all optional: clickableArea, textDisplay, iconCounterDisplay.
class PropertyIconPanel : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    // Null if the panel has no clickable area.
    Ref<ITrigger> addTrigger() const;
    const Ref<UIInfinityCounter>& iconCounter() const { return _iconCounterDisplay; }

    const std::string& text() const { return _text.text(); }
    void setText(std::string text) { _text.SetText(std::move(text), *this); }
    const Ref<UIRichText>& textDisplay() const { return _text.display; }
    void setTextDisplay(Ref<UIRichText> label) { _text.SetDisplay(std::move(label), *this); }

protected:
    void DoManagedDispose() override;

private:
    Ref<ClickableArea> _clickableArea;
    TextSlot _text;
    Ref<UIInfinityCounter> _iconCounterDisplay;
};

}  // namespace calverin
