// Holds the one connection to the save, which start-up opens and every request of the game service uses.
#pragma once

#include <memory>

#include "core/feature/controller.h"

namespace calverin {

class IApplicationManager;
class IFileManager;
class IGameClock;
class IPlayerPrefs;
class SaveDatabase;

/// Shared with the background work that uses it.
using SaveConnection = std::shared_ptr<SaveDatabase>;

class ISQLiteController : public virtual IController {
public:
    /// Empty until `Connect` has succeeded. To be used on the background thread only.
    virtual const SaveConnection& connection() const = 0;

    /// The game clock goes on from the save's reading once the save is open.
    virtual void Setup(IApplicationManager& application, IPlayerPrefs& playerPrefs, IFileManager& files,
                       IGameClock& clock) = 0;

    /// Answers with the connection, at once if there is one. A file that cannot be read is left as it is.
    virtual void Connect(DidComplete onComplete) = 0;

    /// Traces the newest statements, to explain a failure.
    virtual void LogConnectionTraces(int count, std::string_view reason) const = 0;
};

class SQLiteController final : public Controller, public ISQLiteController {
public:
    const SaveConnection& connection() const override { return _connection; }

    void Setup(IApplicationManager& application, IPlayerPrefs& playerPrefs, IFileManager& files,
               IGameClock& clock) override;
    void Connect(DidComplete onComplete) override;
    void LogConnectionTraces(int count, std::string_view reason) const override;

private:
    LogSection defaultLogSection() const override { return LogSection::SQLite; }
    void OnConnect(const TaskResult& result);
    void DoManagedDispose() override { _connection.reset(); }

    IApplicationManager* _application = nullptr;
    IPlayerPrefs* _playerPrefs = nullptr;
    IFileManager* _files = nullptr;
    IGameClock* _clock = nullptr;
    SaveConnection _connection;
};

}  // namespace calverin
