// The window in which the player names the assistant.
#pragma once

#include "story/script/character/ui_input_name_window.h"
#include "support/text/phrases.h"
#include "ui/framework/states/state_behaviour.h"
#include "ui/framework/views/ui_window.h"

namespace calverin {

NAMED_ENUM(InputNameWindowState, None, Normal, Cancellable);

class InputNameWindowStateBehaviour final : public StateBehaviour<InputNameWindowState> {};

/// Fields: nameInput, okButton, stateSwitcher; hintView, tooShortView and tooLongView, of which the one that fits the
/// name is shown, so that a name that cannot be taken says why.
class UIInputNameWindow final : public UIWindow, public IUIInputNameWindow {
public:
    /// In characters, without the white space at both ends.
    static constexpr std::size_t kMinNameLength = kShortestMouseName;
    static constexpr std::size_t kMaxNameLength = kLongestMouseName;

    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::InputMouseName; }
    const Ref<UITextInput>& nameInput() const override { return _nameInput; }
    const Ref<UIButton>& okButton() const override { return _okButton; }

    void Setup(const IPlayer& player, bool isCancellable) override;

private:
    static bool IsAcceptable(std::string_view name);
    static std::size_t LengthOf(std::string_view name);

    void OnInitialize() override;
    void DoShownWindow() override;
    void DoManagedDispose() override;
    void UpdateOkButton();
    void ShowWhyRefused(std::size_t length);

    Ref<UITextInput> _nameInput;
    Ref<UIButton> _okButton;
    Ref<InputNameWindowStateBehaviour> _stateSwitcher;
    Ref<SceneObject> _hintView;
    Ref<SceneObject> _tooShortView;
    Ref<SceneObject> _tooLongView;
};

}  // namespace calverin
