// The window that shows a chapter's newspaper, as the task that opens it sees it.
#pragma once

#include "ui/framework/views/ui_window.h"

namespace calverin {

class INewspaper;

class IUINewspaperWindow : public UIWindow {
public:
    /// The newspaper's two pictures are loaded by then.
    virtual void Setup(const Ref<INewspaper>& newspaper) = 0;
};

}  // namespace calverin
