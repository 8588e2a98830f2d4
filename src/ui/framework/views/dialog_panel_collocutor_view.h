// One side of the dialog panel: a portrait and a name plate.
#pragma once

#include <string>

#include "presentation/views/view.h"

namespace platform {
class Sprite;
}

namespace calverin {

class ICharacter;
class ICommonTaskFactory;
class IUIAnimationFactory;

class IDialogPanelCollocutorView : public virtual IView {
public:
    virtual void Setup(ICommonTaskFactory& commonTaskFactory, IUIAnimationFactory& uiAnimationFactory) = 0;
    virtual void SetName(std::string name) = 0;
    /// Without a character the side is empty. `isCharacterCurrent` says that this side speaks.
    virtual void SetCharacterEmotion(Ref<ICharacter> character, Ref<Sprite> emotion, bool isCharacterCurrent,
                                     bool isMirror) = 0;
    virtual void ClearCharacterEmotion() = 0;
};

}  // namespace calverin
