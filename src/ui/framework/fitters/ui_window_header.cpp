/*
 * Keeps the look of a window's title in step with its text and its state. A new text can change
 * just the font size, while a new state applies the font size and then the colour scheme.
 * `OnAwake` applies both as well, so that the state read from the fields shows without a call to a
 * setter. The label and the plate are both optional, and each step passes over the one that is not
 * set.
 */
#include "ui/framework/fitters/ui_window_header.h"

#include "app/engine/reference_fields.h"
#include "base/text.h"
#include "platform/scene/fields.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {

void UIWindowHeaderSetup::DescribeFields(FieldList& fields) {
    fields.Add("background", &UIWindowHeaderSetup::background);
    fields.Add("textColor", &UIWindowHeaderSetup::textColor);
    fields.Add("textMaterial", &UIWindowHeaderSetup::textMaterial);
}

void UIWindowHeader::DescribeFields(FieldList& fields) {
    fields.Add("state", &UIWindowHeader::_state);
    fields.Add("yellowHeaderSetup", &UIWindowHeader::_yellowHeaderSetup);
    fields.Add("redHeaderSetup", &UIWindowHeader::_redHeaderSetup);
    fields.Add("blueHeaderSetup", &UIWindowHeader::_blueHeaderSetup);
    fields.Add("greenHeaderSetup", &UIWindowHeader::_greenHeaderSetup);
    fields.Add("titleDisplay", &UIWindowHeader::_titleDisplay);
    fields.Add("changeFontSizeSymbolsLimit", &UIWindowHeader::_changeFontSizeSymbolsLimit);
    fields.Add("backgroundDisplay", &UIWindowHeader::_backgroundDisplay);
}

// The text is checked before anything changes, so a refused call leaves the title and the state as
// they were. Without a state the current one stays, and the scheme is not applied again.
void UIWindowHeader::Setup(std::string text, std::optional<UIWindowHeaderState> state) {
    setTitle(RequireNotEmpty(std::move(text), "text"));
    setCurrentState(state.value_or(_state));
}

std::string UIWindowHeader::title() const {
    return _titleDisplay ? _titleDisplay->text() : "";
}

// The label holds the only copy of the title: without a label the text is dropped, and `title`
// goes on returning an empty string.
void UIWindowHeader::setTitle(std::string text) {
    if (_titleDisplay) {
        _titleDisplay->setText(std::move(text));
        ApplyFontSize();
    }
}

void UIWindowHeader::setCurrentState(UIWindowHeaderState state) {
    if (state != _state) {
        _state = state;
        ApplyFontSize();
        ApplyScheme();
    }
}

void UIWindowHeader::setBackgroundDisplay(Ref<UIImage> image) {
    if (_backgroundDisplay) {
        throw InvalidOperationException("Background display already set");
    }
    _backgroundDisplay = std::move(image);
}

void UIWindowHeader::OnAwake() {
    ApplyFontSize();
    ApplyScheme();
}

void UIWindowHeader::DoManagedDispose() {
    DisposeFields(_titleDisplay, _backgroundDisplay);
}

const UIWindowHeaderSetup& UIWindowHeader::scheme() const {
    switch (_state) {
        case UIWindowHeaderState::RedHeader:
            return _redHeaderSetup;
        case UIWindowHeaderState::BlueHeader:
            return _blueHeaderSetup;
        case UIWindowHeaderState::GreenHeader:
            return _greenHeaderSetup;
        // Yellow also serves any value that has no case of its own.
        default:
            return _yellowHeaderSetup;
    }
}

void UIWindowHeader::ApplyFontSize() {
    if (_titleDisplay) {
        // Counts code points, not bytes, so a letter of several bytes counts once. With the limit
        // at 10, a title of 10 keeps size 65 and one of 11 gets 55.
        const bool isLong = static_cast<int>(CodePointCount(_titleDisplay->text())) > _changeFontSizeSymbolsLimit;
        _titleDisplay->SetFontSize(isLong ? kLowerLabelFontSize : kBiggerLabelFontSize);
    }
}

void UIWindowHeader::ApplyScheme() {
    const UIWindowHeaderSetup& setup = scheme();
    if (_titleDisplay) {
        _titleDisplay->setColor(setup.textColor);
        // A scheme without a material writes the label's own one back, so the material of the
        // scheme before it stays.
        _titleDisplay->setFontMaterial(setup.textMaterial.value_or(_titleDisplay->fontMaterial()));
    }
    if (_backgroundDisplay) {
        _backgroundDisplay->setSprite(setup.background);
    }
}

}  // namespace calverin
