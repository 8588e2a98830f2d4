// The riddle's intro, which is shown in the tutorial's popup. The tutorial implements it.
#pragma once

#include <string>

#include "core/tasks/task.h"

namespace calverin {

class IEnigmaIntroPopup : public virtual Object {
public:
    /// A task that shows the text on its own, centred on the screen, in the riddle's look of the popup, and that the
    /// player may skip. Throws `InvalidOperationException` while there is no popup to show it in.
    virtual Ref<ITask> CreateShowIntro(std::string text) = 0;
};

}  // namespace calverin
