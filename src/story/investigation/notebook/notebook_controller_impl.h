// The notebook controller. Besides keeping the window, it frees the icons and covers that it will not show again.
#pragma once

#include "story/investigation/notebook/notebook_controller.h"

namespace calverin {

class IChapterController;
class ICleanupController;
class IInvestigation;
class IInvestigationController;
class INotebookTaskFactory;
class IResourceController;
class UIWindow;

class NotebookController final : public Controller, public INotebookController {
public:
    struct Collaborators {
        IWindowController& windows;
        IChapterController& chapters;
        IInvestigationController& investigations;
        IResourceController& resources;
        ICleanupController& cleanup;
        INotebookTaskFactory& tasks;
    };

    void Setup(const Collaborators& collaborators);

    bool IsWindowOpened() const override;
    void CloseWindowIfOpened() override;
    Ref<ITask> CreateShowWindow() override;
    void ShowWindow() override;
    void PreparePopups(bool /*isSoft*/) override { window(); }

private:
    LogSection defaultLogSection() const override { return LogSection::Notebook; }
    void DoManagedDispose() override;

    const Collaborators& app() const;
    const Ref<UIWindow>& window();
    void OnNewInvestigation();
    void FreeIcons();

    std::optional<Collaborators> _app;
    Ref<UIWindow> _window;
    /// The one whose icons may be loaded: the current one, until it has been freed for its successor.
    Ref<IInvestigation> _investigation;
};

}  // namespace calverin
