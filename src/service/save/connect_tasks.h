// Finding the save file and opening it. The data of both tasks is the `SaveConnection`.
#pragma once

#include "base/files.h"
#include "core/feature/task_base.h"
#include "service/service_error_code.h"

namespace calverin {

class IApplicationManager;
class IFileManager;
class IPlayerPrefs;

using SQLiteTask = DomainTask<SQLiteErrorCode, LogSection::SQLite>;

class SQLiteConnectTask final : public SQLiteTask {
public:
    explicit SQLiteConnectTask(Path dbFilePath) : _dbFilePath(std::move(dbFilePath)) {}

private:
    void DoExecute() override;
    void FailToCreateTables(const std::exception_ptr& failure);

    Path _dbFilePath;
};

/// The first run that connects chooses the folder for good: internal storage if it can be had, into which a save from
/// the persistent data folder is moved.
class SQLiteDefinePathAndConnectDbTask final : public SQLiteTask {
public:
    SQLiteDefinePathAndConnectDbTask(IApplicationManager& application, IPlayerPrefs& playerPrefs, IFileManager& files)
        : _application(application), _playerPrefs(playerPrefs), _files(files) {}

private:
    void DoExecute() override;
    /// Within a handler of what obtaining the internal folder threw.
    void FailToGetInternalPath();
    void ConnectWithDefinedPath();
    bool TryRepairChoice();
    void DefinePathAndConnect();
    bool MoveDbToInternalStorage(const Path& source, const Path& target);
    void ConnectTo(const Path& file);
    void OnConnectComplete(const TaskResult& result);

    Path InternalFile() const;
    Path PersistentFile() const;

    IApplicationManager& _application;
    IPlayerPrefs& _playerPrefs;
    IFileManager& _files;
    bool _isPathUndefined = false;
    bool _useInternal = false;
    /// The preferences named a folder without the save while the other holds it.
    bool _isChoiceRepaired = false;
};

}  // namespace calverin
