/*
 * Shows the notebook window for the current chapter and investigation, and releases images once
 * they are no longer needed. Setup must come first, as it stores the collaborators and subscribes
 * to the investigation's events. A state change frees the icons of completed missions; a new
 * investigation also frees what its predecessor kept for its end. To tell the two apart, the
 * controller holds its own reference to the investigation it last saw.
 */
#include "story/investigation/notebook/notebook_controller_impl.h"

#include "app/engine/reference_fields.h"
#include "core/log.h"
#include "resources/cleanup_controller.h"
#include "resources/resource_controller.h"
#include "story/chapter/chapter.h"
#include "story/chapter/chapter_controller.h"
#include "story/investigation/investigation_controller.h"
#include "story/investigation/notebook/notebook_task_factory.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

void NotebookController::Setup(const Collaborators& collaborators) {
    // Copies a set of references, so the collaborators must live until disposal, which still uses
    // them to unsubscribe.
    _app.emplace(collaborators);
    collaborators.investigations.NewInvestigation.Add(Bind<&NotebookController::OnNewInvestigation>(this));
    collaborators.investigations.InvestigationStateChanged.Add(Bind<&NotebookController::FreeIcons>(this));
    SetupComplete();
}

const NotebookController::Collaborators& NotebookController::app() const {
    // Guards the line below, since reading an empty optional is undefined.
    CheckIsSetupCompleted();
    return *_app;
}

const Ref<UIWindow>& NotebookController::window() {
    return WindowOnce(_window, app().windows, "Prefabs/UI/Windows/Notebook/NotebookWindow");
}

bool NotebookController::IsWindowOpened() const {
    // Reads the field and not window(), so that asking does not create the window.
    return _window && app().windows.IsWindowOpened(_window);
}

void NotebookController::CloseWindowIfOpened() {
    if (IsWindowOpened()) {
        _window->Close();
    }
}

Ref<ITask> NotebookController::CreateShowWindow() {
    const Ref<IChapter>& chapter = app().chapters.currentChapter();
    if (!chapter) {
        throw InvalidOperationException("Current chapter is not defined");
    }
    const Ref<IInvestigation>& investigation = app().investigations.investigation();
    if (!investigation) {
        throw InvalidOperationException("Investigation is not defined");
    }
    // Reached with both values present, so a refused call does not create the window.
    return app().tasks.CreateShowNotebookWindow(window(), chapter, investigation);
}

void NotebookController::ShowWindow() {
    try {
        app().windows.ShowWindow(CreateShowWindow());
    } catch (const InvalidOperationException& error) {
        ULog::Error("Notebook window creation failed: " + error.message());
    }
}

void NotebookController::OnNewInvestigation() {
    // Must run before the next line: while the old investigation is still held, it differs from
    // the current one and counts as finished. The first time nothing is held, so nothing is freed.
    FreeIcons();
    _investigation = app().investigations.investigation();
}

void NotebookController::FreeIcons() {
    if (!_investigation) {
        return;
    }
    // On a mere state change both are the same object, and just completed missions lose their
    // icons. Once they differ, a NextChapter mission loses its icon even if uncompleted, and the
    // chapter its cover.
    const bool isFinished = _investigation != app().investigations.investigation();
    for (const Ref<IMission>& mission : _investigation->missions()) {
        const bool leadsOn = mission->GetActionsType() == MissionActionType::NextChapter;
        if (mission->iconRes() && (mission->isCompleted() || (isFinished && leadsOn))) {
            app().resources.ClearIfNotCaptured(mission->iconRes());
        }
    }
    if (const Ref<IChapter>& chapter = _investigation->chapter(); isFinished && chapter && chapter->coverRes()) {
        app().resources.ClearIfNotCaptured(chapter->coverRes());
    }
    app().cleanup.RequestCleanup();
}

void NotebookController::DoManagedDispose() {
    // Tests the optional directly because app() insists on a finished setup, while disposal may
    // come without one.
    if (_app) {
        _app->investigations.NewInvestigation.Remove(Bind<&NotebookController::OnNewInvestigation>(this));
        _app->investigations.InvestigationStateChanged.Remove(Bind<&NotebookController::FreeIcons>(this));
    }
    DisposeFields(_window);
    _investigation = nullptr;
}

}  // namespace calverin
