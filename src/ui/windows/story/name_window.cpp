/*
 * Lets the player type a name and allows OK only while its length is within the limits. Setup
 * fills the field with the present name or the default one; from then on each change of the text
 * runs UpdateOkButton, which sets the button and picks the hint to show. Button and hint both
 * measure with LengthOf, so they cannot disagree about a name.
 */
#include "ui/windows/story/name_window.h"

#include "app/engine/reference_fields.h"
#include "base/text.h"
#include "economy/player/player.h"
#include "localization/lang.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/controls/ui_text_input.h"

namespace calverin {

void UIInputNameWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("nameInput", &UIInputNameWindow::_nameInput).Required();
    fields.Add("okButton", &UIInputNameWindow::_okButton).Required();
    fields.Add("stateSwitcher", &UIInputNameWindow::_stateSwitcher).Required();
    // The three hints are optional, and ShowWhyRefused passes over those that are not there.
    fields.Add("hintView", &UIInputNameWindow::_hintView);
    fields.Add("tooShortView", &UIInputNameWindow::_tooShortView);
    fields.Add("tooLongView", &UIInputNameWindow::_tooLongView);
}

std::size_t UIInputNameWindow::LengthOf(std::string_view name) {
    // Counts code points, not bytes, after trimming. The name "Zoë" with a space at each end takes
    // six bytes in UTF-8 but has a length of 3.
    return CodePointCount(Trim(name));
}

bool UIInputNameWindow::IsAcceptable(std::string_view name) {
    const std::size_t length = LengthOf(name);
    return length >= kMinNameLength && length <= kMaxNameLength;
}

void UIInputNameWindow::OnInitialize() {
    _nameInput->AddChangeTextCallback(Bind<&UIInputNameWindow::UpdateOkButton>(this));
}

void UIInputNameWindow::Setup(const IPlayer& player, bool isCancellable) {
    // The present name is offered again only if the window can be cancelled and the name still
    // meets the limits. In the other cases the field starts with the default name.
    const bool keepsName = isCancellable && IsAcceptable(player.mouseName());
    _nameInput->setText(keepsName ? player.mouseName() : Lang::mouseDefaultName.ToString());
    // Called directly, so that button and hint fit the new text whether or not setting it reports
    // a change.
    UpdateOkButton();
    _stateSwitcher->SetState(isCancellable ? InputNameWindowState::Cancellable : InputNameWindowState::Normal);
}

// The window asks for nothing but the name, so the field has the keyboard and its caret from the start.
void UIInputNameWindow::DoShownWindow() {
    _nameInput->Focus(false);
}

void UIInputNameWindow::UpdateOkButton() {
    _okButton->setInteractable(IsAcceptable(_nameInput->text()));
    ShowWhyRefused(LengthOf(_nameInput->text()));
}

void UIInputNameWindow::ShowWhyRefused(std::size_t length) {
    // As the lower limit does not exceed the upper one, at most one of these is true, and exactly
    // one of the three views below is meant to be shown.
    const bool isShort = length < kMinNameLength;
    const bool isLong = length > kMaxNameLength;
    for (const auto& [view, isShown] : {std::pair(_hintView, !isShort && !isLong), std::pair(_tooShortView, isShort),
                                        std::pair(_tooLongView, isLong)}) {
        if (view) {
            view->SetActive(isShown);
        }
    }
}

void UIInputNameWindow::DoManagedDispose() {
    DisposeFields(_nameInput, _okButton, _stateSwitcher, _hintView, _tooShortView, _tooLongView);
    UIWindow::DoManagedDispose();
}

}  // namespace calverin
