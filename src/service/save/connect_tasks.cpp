#include "service/save/connect_tasks.h"

#include "app/engine/application_manager.h"
#include "app/engine/device_error.h"
#include "app/engine/file_managers.h"
#include "app/settings/player_prefs.h"
#include "core/log.h"
#include "localization/lang.h"
#include "platform/host/completion_queue.h"
#include "platform/host/engine.h"
#include "service/save/save_database.h"
#include "service/save/sqlite_controller.h"

namespace calverin {

void SQLiteConnectTask::DoExecute() {
    ULog::Info("DB path: " + _dbFilePath.string());
    const auto opened = std::make_shared<SaveConnection>();
    Engine::Current().completions().RunInBackground(
        [opened, file = _dbFilePath] { *opened = std::make_shared<SaveDatabase>(file); },
        [self = Self(this), opened](const std::exception_ptr& failure) {
            if (failure) {
                self->FailToCreateTables(failure);
            } else if (self->isWorkingPhase()) {
                self->Succeed(*opened);
            }
        });
}

void SQLiteConnectTask::FailToCreateTables(const std::exception_ptr& failure) {
    if (!isWorkingPhase()) {
        return;
    }
    // What the player can mend is told as it is, with the place.
    if (const Ref<Error> fault = DeviceErrorOf(failure)) {
        ULog::Warn(Concat("Exception during table creation: ", Describe(failure)));
        FailWith(SQLiteErrorCode::CANT_CREATE_TABLES, "Exception during table creation",
                 Lang::sqliteErrorCantCreateTablesMsg, fault);
        return;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception&) {
        FailWithException(SQLiteErrorCode::CANT_CREATE_TABLES, "Exception during table creation",
                          Lang::sqliteErrorCantCreateTablesMsg);
    }
}

void SQLiteDefinePathAndConnectDbTask::DoExecute() {
    _isPathUndefined = !_playerPrefs.HasKey(SaveDatabase::kUseInternalKey);
    if (_isPathUndefined || _isChoiceRepaired) {
        DefinePathAndConnect();
    } else {
        ConnectWithDefinedPath();
    }
}

void SQLiteDefinePathAndConnectDbTask::FailToGetInternalPath() {
    try {
        throw;
    } catch (const LocalFaultException& failure) {
        ULog::Warn(Concat("Can't get internal storage directory: ", failure));
        FailWith(SQLiteErrorCode::CANT_GET_INTERNAL_STORAGE_PATH, "Can't get internal storage directory",
                 Lang::sqliteErrorCantConnectToDataBaseMsg, DeviceError(failure.fault(), std::current_exception()));
    } catch (const std::exception&) {
        FailWithException(SQLiteErrorCode::CANT_GET_INTERNAL_STORAGE_PATH, "Can't get internal storage directory",
                          Lang::sqliteErrorCantConnectToDataBaseMsg);
    }
}

void SQLiteDefinePathAndConnectDbTask::ConnectWithDefinedPath() {
    if (_playerPrefs.GetInt(SaveDatabase::kUseInternalKey) != 1) {
        Trace("Db path defined - use persistent data storage");
        if (!_files.Exists(PersistentFile()) && TryRepairChoice()) {
            return;
        }
        ConnectTo(PersistentFile());
        return;
    }
    Trace("Db path defined - use internal data storage. Try get path.");
    Path file;
    try {
        file = InternalFile();
    } catch (const std::exception&) {
        FailToGetInternalPath();
        return;
    }
    ConnectTo(file);
}

// Damaged preferences may name the data folder while the save lies in internal storage. The save is then used and the
// choice written again, so that they never lead the player to a new, empty save.
bool SQLiteDefinePathAndConnectDbTask::TryRepairChoice() {
    Path internal;
    try {
        internal = InternalFile();
    } catch (const std::exception&) {
        return false;
    }
    if (!_files.Exists(internal)) {
        return false;
    }
    ULog::Warn(
        "Db path defined as persistent data storage, which holds no db, while internal data storage does: use it");
    _useInternal = _isChoiceRepaired = true;
    ConnectTo(internal);
    return true;
}

void SQLiteDefinePathAndConnectDbTask::DefinePathAndConnect() {
    Trace("Db path undefined. Try get internal storage path.");
    const Path source = PersistentFile();
    Path target;
    try {
        target = InternalFile();
        // What stands in the place of the old save and is no plain file may hide the player's progress: it is opened
        // where it lies, which tells the player, rather than started afresh in the internal folder.
        const bool isOldSaveExamined = !platform::LocalFault::OfFilePlace(source);
        _useInternal = _files.Exists(target) ||
                       (isOldSaveExamined && (!_files.Exists(source) || MoveDbToInternalStorage(source, target)));
    } catch (const LocalFaultException&) {
        // The phone has internal storage, and what keeps the game from its folder may hide a save there, which a new
        // one beside it would hide for good: the player is told, as on a later start.
        FailToGetInternalPath();
        return;
    } catch (const std::exception& exception) {
        LogUtil::Error(Concat("Get Android internal path failed with exception: <", exception, ">"),
                       "IApplicationManager");
    }
    ConnectTo(_useInternal ? target : source);
}

// As one file the save moves in one step, so no kill can part it from progress that lies in a companion.
bool SQLiteDefinePathAndConnectDbTask::MoveDbToInternalStorage(const Path& source, const Path& target) {
    Trace("Try move db from <", source.string(), "> to <", target.string(), ">");
    try {
        Database::RecoverIntoOneFile(source);
        _files.Move(source, target);
    } catch (const std::exception& exception) {
        LogError(Concat("Move data base to internal storage failed with exception: <", exception, ">"));
    }
    return _files.Exists(target);
}

void SQLiteDefinePathAndConnectDbTask::ConnectTo(const Path& file) {
    Trace("Will connect db by path: ", file.string());
    ExecuteChildTask(Make<SQLiteConnectTask>(file), Bind<&SQLiteDefinePathAndConnectDbTask::OnConnectComplete>(this));
}

void SQLiteDefinePathAndConnectDbTask::OnConnectComplete(const TaskResult& result) {
    if (!CheckResultOrFail(result, SQLiteErrorCode::CONNECT_DB_FAILED, "Can't connect db",
                           Lang::sqliteErrorCantConnectToDataBaseMsg)) {
        return;
    }
    Trace("Data base connection is established");
    if (_isPathUndefined || _isChoiceRepaired) {
        Trace("Save in Player prefs - use internal storage: ", _useInternal);
        _playerPrefs.SetInt(SaveDatabase::kUseInternalKey, _useInternal ? 1 : 0);
    }
    Succeed(result.data());
}

Path SQLiteDefinePathAndConnectDbTask::InternalFile() const {
    return Path(_application.GetInternalPath()) / SaveDatabase::kFileName;
}

Path SQLiteDefinePathAndConnectDbTask::PersistentFile() const {
    return Path(_application.persistentDataPath()) / SaveDatabase::kFileName;
}

}  // namespace calverin
