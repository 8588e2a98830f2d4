// Labels, and labels that hold a number.
#pragma once

#include "platform/ui/graphics/label.h"
#include "ui/framework/components/ui_component.h"

namespace calverin {

/// Shows its text as it is. The text, colour, alignment and line count are those of `Label`, and always current.
class UIText : public UIControl<Label> {
public:
    UIText() : UIText(false) {}

    int GetFontSize() const { return static_cast<int>(fontSize()); }
    void SetFontSize(int size) { setFontSize(static_cast<float>(size)); }

protected:
    explicit UIText(bool richText) { InitRichText(richText); }
};

/// Obeys colour and indent tags.
class UIRichText : public UIText {
public:
    UIRichText() : UIText(true) {}
};

class IUICounterText : public virtual IUIComponent {
public:
    virtual int counterValue() const = 0;
    virtual void setCounterValue(int value) = 0;
    virtual float floatCounterValue() const = 0;
    virtual void setFloatCounterValue(float value) = 0;
};

/// Its value is its text, which reads as 0 when it is no number.
class UICounterText final : public UIText, public IUICounterText {
public:
    int counterValue() const override;
    void setCounterValue(int value) override;
    float floatCounterValue() const override;
    void setFloatCounterValue(float value) override;
};

/// Keeps its value whatever text it is given afterwards.
class UICounterTextRichText final : public UIRichText, public IUICounterText {
public:
    int counterValue() const override { return _intCounter; }
    void setCounterValue(int value) override;
    float floatCounterValue() const override { return _floatCounter; }
    void setFloatCounterValue(float value) override;

private:
    int _intCounter = 0;
    float _floatCounter = 0;
};

/// The text of a component whose label is optional: kept, and shown as soon as there is a label.
struct TextSlot {
    const std::string& text() const { return display ? display->text() : stored; }
    /// Without a label this logs an error in the owner's name, and returns false.
    bool SetText(std::string value, const Object& owner);
    void SetDisplay(Ref<UIRichText> label, const Object& owner);

    Ref<UIRichText> display;
    std::string stored;
};

}  // namespace calverin
