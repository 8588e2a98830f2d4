// The tasks that the window controller hands out.
#pragma once

#include <vector>

#include "core/feature/factory.h"
#include "core/tasks/task.h"

namespace calverin {

class IPopupOwner;
class UIAlertWindow;
struct AlertParams;

class WindowTaskFactory final : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    // The alert is copied into the task, so the caller's object need not outlive the task.
    Ref<ITask> CreateShowAlertWindow(Ref<UIAlertWindow> window, const AlertParams& alert);
    // The task shares ownership of the owners through its list.
    Ref<ITask> CreatePrepareWindows(std::vector<Ref<IPopupOwner>> setupList, bool isSoft);
};

}  // namespace calverin
