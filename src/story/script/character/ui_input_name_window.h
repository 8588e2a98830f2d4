// The window in which the player names the assistant.
#pragma once

#include "base/object.h"

namespace calverin {

class IPlayer;
class UIButton;
class UITextInput;

/// It is a `UIWindow`.
class IUIInputNameWindow : public virtual Object {
public:
    virtual const Ref<UITextInput>& nameInput() const = 0;
    /// Can be pressed only while the name is acceptable.
    virtual const Ref<UIButton>& okButton() const = 0;

    /// A renaming can be cancelled, and starts from the present name; a first naming starts from the default one.
    virtual void Setup(const IPlayer& player, bool isCancellable) = 0;
};

}  // namespace calverin
