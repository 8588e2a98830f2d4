/*
 * Opens the save through a task and keeps the one connection that it yields. Setup must come
 * first, as Connect checks for it and builds the task from the stored pointers. OnConnect then
 * fills the connection that later Connect calls answer with directly.
 */
#include "service/save/sqlite_controller.h"

#include "app/time/game_clock.h"
#include "service/save/connect_tasks.h"
#include "service/save/save_database.h"

namespace calverin {

void SQLiteController::Setup(IApplicationManager& application, IPlayerPrefs& playerPrefs, IFileManager& files,
                             IGameClock& clock) {
    _application = &application;
    _clock = &clock;
    _playerPrefs = &playerPrefs;
    _files = &files;
    SetupComplete();
}

void SQLiteController::Connect(DidComplete onComplete) {
    CheckIsSetupCompleted();
    if (_connection) {
        onComplete(Result::Success(_connection));
        return;
    }
    const Ref<ITask> task = Make<SQLiteDefinePathAndConnectDbTask>(*_application, *_playerPrefs, *_files);
    task->AddOnCompleteCallback(Bind<&SQLiteController::OnConnect>(this));
    ExecuteTask(task, std::move(onComplete));
}

void SQLiteController::OnConnect(const TaskResult& result) {
    // On an error the connection stays empty, so a later Connect makes a new task instead of
    // answering at once.
    if (!result.error()) {
        _connection = result.data().As<SaveConnection>();
        _clock->Restore(_connection->gameClockAtOpen());
    }
}

void SQLiteController::LogConnectionTraces(int count, std::string_view reason) const {
    if (!_connection) {
        Trace("No connection traces");
        return;
    }
    const auto [total, recent] = _connection->database().RecentTraces(count);
    // An empty reason drops the separator too, so the text starts at "Last".
    Trace(reason, reason.empty() ? "" : ": ", "Last ", recent.size(), " connection traces (total: ", total, "):\n",
          Join(recent, "\n"));
}

}  // namespace calverin
