/*
 * Number labels convert between a value and its text: one reads the number back out of the text,
 * the other keeps int and float copies beside it.
 */
#include "ui/framework/labels/ui_text.h"

#include <fmt/format.h>

#include "base/text.h"
#include "core/log.h"

namespace calverin {
namespace {

// Gives at most seven significant digits: 0.5 stays 0.5, while 12345678 becomes 1.234568E+07.
std::string GeneralNumberText(float value) {
    return fmt::format("{:.7G}", value);
}

}  // namespace

int UICounterText::counterValue() const {
    return ParseNumber<int>(text()).value_or(0);
}

void UICounterText::setCounterValue(int value) {
    setText(std::to_string(value));
}

float UICounterText::floatCounterValue() const {
    return ParseNumber<float>(text()).value_or(0);
}

void UICounterText::setFloatCounterValue(float value) {
    setText(GeneralNumberText(value));
}

void UICounterTextRichText::setCounterValue(int value) {
    _intCounter = value;
    _floatCounter = static_cast<float>(value);
    setText(std::to_string(value));
}

// The int copy drops the fraction, towards zero: 2.9 gives 2 and -2.9 gives -2.
void UICounterTextRichText::setFloatCounterValue(float value) {
    _floatCounter = value;
    _intCounter = static_cast<int>(value);
    setText(GeneralNumberText(value));
}

bool TextSlot::SetText(std::string value, const Object& owner) {
    stored = std::move(value);
    if (!display) {
        ULog::Error(owner.ToString() + ": Trying to set text, while textDisplay is not defined.");
        return false;
    }
    display->setText(stored);
    return true;
}

// The stored text replaces whatever the new label showed; a null label ends in SetText's error.
void TextSlot::SetDisplay(Ref<UIRichText> label, const Object& owner) {
    display = std::move(label);
    SetText(stored, owner);
}

}  // namespace calverin
