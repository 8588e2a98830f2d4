// A field for typing. Its limits are those that its template gives the engine's field; its owner checks the text.
#pragma once

#include "core/callback_list.h"
#include "platform/ui/controls/input_field.h"
#include "ui/framework/components/ui_component.h"

namespace calverin {

class UITextInput final : public UIControl<InputField> {
public:
    using ChangeTextCallback = Delegate<void(const std::string& text)>;

    /// Hears every change, typed or set.
    void AddChangeTextCallback(ChangeTextCallback callback) { _callbacks.Add(std::move(callback)); }
    void RemoveChangeTextCallback(const ChangeTextCallback& callback) { _callbacks.Remove(callback); }

private:
    void OnAttached() override {
        InputField::OnAttached();
        onValueChanged.Add(Bind(this, [this] { _callbacks.Invoke(text()); }));
    }
    void DoManagedDispose() override { _callbacks.Clear(); }

    InvocationList<const std::string&> _callbacks;
};

}  // namespace calverin
