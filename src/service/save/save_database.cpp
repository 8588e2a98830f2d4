#include "service/save/save_database.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "core/log.h"

#include "service/save/refusal.h"
#include "service/save/save_schema.h"

namespace calverin {
namespace {

template <class Entry, class... Arguments>
std::vector<Entry> LoadEntryList(Database& database, const Table<Entry>& table, std::string_view clause = {},
                                 const Arguments&... arguments) {
    return AttemptLoad(Concat("Load entries of type ", ShortName<Entry>(), " failed"),
                       [&] { return table.Select(database, clause, arguments...); });
}

template <class Entry>
std::optional<Entry> SingleEntry(const std::vector<Entry>& entries) {
    if (entries.size() > 1) {
        throw Refusal(ServiceErrorCode::MULTIPLE_ENTRIES_FOR_SINGLE_LOAD,
                      Concat("Expected 1 ", ShortName<Entry>(), ", got ", entries.size()),
                      Lang::serviceErrorMultipleEntriesForSingleLoadMsg);
    }
    return entries.empty() ? std::nullopt : std::optional(entries.front());
}

template <class Entry, class... Arguments>
void RemoveEntryList(Database& database, const Table<Entry>& table, std::string_view clause = {},
                     const Arguments&... arguments) {
    AttemptLoad(Concat("Remove entries of type ", ShortName<Entry>(), " failed"),
                [&] { table.Delete(database, clause, arguments...); });
}

template <class Entry>
void CreateEntry(Database& database, const Table<Entry>& table, Entry& entry) {
    AttemptSave("Can't create entry", [&] { table.Insert(database, entry); });
}

template <class Entry>
void SaveEntry(Database& database, const Table<Entry>& table, const Entry& entry) {
    AttemptSave(Concat("Can't save entry data: ", ShortName<Entry>()), [&] { table.InsertOrReplace(database, entry); });
}

void SaveKeyValues(Database& database, const Table<KeyValueData>& table, const std::vector<KeyValueData>& entries,
                   std::string_view failure = {}) {
    AttemptSave(failure.empty() ? "Can't save key value data: " + Join(entries, ", ") : std::string(failure), [&] {
        for (const KeyValueData& entry : entries) {
            table.InsertOrReplace(database, entry);
        }
    });
}

void SaveWholeRecord(Database& database, const Table<KeyValueData>& table, const SaveRecordData& record) {
    SaveKeyValues(database, table, record.GetKeyValueRecords(), "Can't save player data");
}

std::vector<KeyValueData> EntriesOf(const SaveRecordData& record, SaveDatabase::Keys keys) {
    std::vector<KeyValueData> entries;
    for (const std::string_view key : keys) {
        entries.push_back(record.GetKeyValue(key));
    }
    return entries;
}

/// A value that the game never writes, which a sound copy of the file mends where a retry cannot, is damage.
template <class Record>
Record RestoredFrom(const Database& database, const TableCore& table, const std::vector<KeyValueData>& entries) {
    Record record;
    AttemptLoad(Concat("Load entries of type ", ShortName<Record>(), " failed"), [&] {
        for (const KeyValueData& entry : entries) {
            try {
                record.RestoreDataByKeyValueRecords({entry});
            } catch (const std::exception& failure) {
                throw DatabaseException(Concat(table.name(), ".", entry.key, " cannot be read: ", failure.what()),
                                        {LocalFault::Kind::Damaged, database.path()});
            }
        }
    });
    return record;
}

/// The keys of the profile that its whole record has not written since the first version of the game: a profile made
/// before one was added lacks it until it is next written, and reads its default.
constexpr std::string_view kPlayerKeysAddedLater[] = {"infLivesPeriod"};
/// The keys of the investigation that only its whole record writes, as the next chapter does, with every other key.
constexpr std::string_view kInvestigationWholeRecordKeys[] = {"season", "chapter"};

bool HasKey(const std::vector<KeyValueData>& entries, std::string_view key) {
    return std::any_of(entries.begin(), entries.end(), [key](const KeyValueData& entry) { return entry.key == key; });
}

/// A record that the game has written whole lacks no key but those of `mayLack`: a default read in the place of what
/// it wrote would give again what was given, or lose what was earned.
void RequireEveryKey(const Database& database, const TableCore& table, const SaveRecordData& record,
                     const std::vector<KeyValueData>& entries, std::span<const std::string_view> mayLack,
                     std::string_view what) {
    for (const SaveProperty& property : record.properties()) {
        if (!HasKey(entries, property.name) &&
            std::find(mayLack.begin(), mayLack.end(), property.name) == mayLack.end()) {
            throw DatabaseException(Concat(table.name(), " holds ", what, " without its key ", property.name),
                                    {LocalFault::Kind::Damaged, database.path()});
        }
    }
}

/// The fault of the file that the failure, or one of its causes, carries, which the player can mend.
LocalFault FaultOfFile(const std::exception_ptr& failure) {
    if (!failure) {
        return {};
    }
    try {
        std::rethrow_exception(failure);
    } catch (const DatabaseException& exception) {
        return exception.fault();
    } catch (const Exception& exception) {
        return FaultOfFile(exception.inner());
    } catch (...) {
        return {};
    }
}

/// Whether the save is not in its place: opening what lies there would lose what the game holds.
bool IsOutOfPlace(LocalFault::Kind kind) {
    using Kind = LocalFault::Kind;
    return kind == Kind::Gone || kind == Kind::Replaced || kind == Kind::LaterFormat || kind == Kind::UnreadableFormat;
}

constexpr std::string_view kGameClockKey = "gameClock";

std::string StoreTransactionKey(std::string_view transactionUid) {
    return Concat("transaction:", transactionUid);
}

}  // namespace

SaveDatabase::SaveDatabase(const Path& file) : SaveDatabase(file, [](Database&) {}) {}

SaveDatabase::SaveDatabase(const Path& file, const std::function<void(Database&)>& prepare) : _database(file) {
    // So that a copy of the save that went further elsewhere is not taken for the save taken further by a tool.
    _database.setMarksCommits(true);
    RequireWritable();
    prepare(_database);
    _database.InTransaction([this] { Schema().CreateOrExtend(_database); });
    try {
        _gameClockAtOpen = LoadGameClock();
    } catch (const std::exception& failure) {
        // The clock then goes on from the device's, as in a new save.
        ULog::Warn(Concat("Can't read the game clock's reading: ", failure.what()));
    }
}

void SaveDatabase::InTransaction(const std::function<void()>& work) {
    try {
        if (!_mayBeReplaced) {
            RequireInPlace();
        } else if (_database.standing() != Database::Standing::Same) {
            // Since the damage the player may have put a sound copy in the save's place, or moved it away.
            _isToBeReopened = true;
        }
        if (_isToBeReopened) {
            Reopen();
        }
        _database.InTransaction(work);
    } catch (const DatabaseException&) {
        NoteFailure(std::current_exception());
        throw Refusal(ServiceErrorCode::SAVE_DATA_FAILED, "Can't commit the request",
                      Lang::serviceErrorSaveDataFailedMsg, std::current_exception());
    } catch (...) {
        NoteFailure(std::current_exception());
        throw;
    }
}

void SaveDatabase::NoteFailure(const std::exception_ptr& failure) {
    _userParams.reset();
    const LocalFault fault = FaultOfFile(failure);
    // The file is opened anew after a fault, as one that the player may have mended by putting another in its place,
    // but never over a save that has left its place.
    _isToBeReopened = fault && !IsOutOfPlace(fault.kind);
    _mayBeReplaced = _mayBeReplaced || fault.kind == LocalFault::Kind::Damaged;
}

void SaveDatabase::RequireInPlace() {
    using Standing = Database::Standing;
    const auto refuse = [file = _database.path()](LocalFault::Kind kind) {
        const LocalFault fault{kind, file};
        return DatabaseException(Concat("Cannot use '", file.string(), "': ", fault.description()), fault);
    };
    switch (_database.standing()) {
        case Standing::Same:
            return;
        case Standing::ChangedElsewhere:
            // Opened anew, as a start would find it: the program may have dropped or changed a table.
            _isToBeReopened = true;
            return;
        case Standing::Copy:
        case Standing::Unknown:
            // Judged as at a start: a copy goes on, and what is no save is told as it is.
            _isToBeReopened = true;
            return;
        case Standing::Gone:
            throw refuse(LocalFault::Kind::Gone);
        case Standing::Replaced:
            throw refuse(LocalFault::Kind::Replaced);
        case Standing::LaterFormat:
            throw refuse(LocalFault::Kind::LaterFormat);
    }
}

// What lies at the path now may be a file from elsewhere, or, after damage, none, where a new save begins.
void SaveDatabase::Reopen() {
    using Standing = Database::Standing;
    // The damaged file opened anew is still the damaged one, whatever a request that does not read its damage writes
    // to it: whatever the player puts in its place later is still taken as the save.
    const Standing standing = _database.standing();
    const bool isSameFile =
        standing == Standing::Same || standing == Standing::ChangedElsewhere || standing == Standing::Copy;
    _userParams.reset();
    _database.Reopen();
    RequireWritable();
    _database.InTransaction([this] { Schema().CreateOrExtend(_database); });
    _isToBeReopened = false;
    _mayBeReplaced = _mayBeReplaced && isSameFile;
}

void SaveDatabase::RequireWritable() {
    const Path& file = _database.path();
    if (_database.isOfLaterFormat()) {
        const LocalFault fault{LocalFault::Kind::LaterFormat, file};
        throw DatabaseException(Concat("Cannot open '", file.string(), "' for writing: ", fault.description()), fault);
    }
    if (_database.isReadOnly()) {
        const LocalFault fault = LocalFault::OfRefusedWrite(file);
        throw DatabaseException(Concat("Cannot open '", file.string(), "' for writing: ", fault.description()), fault);
    }
}

PlayerData SaveDatabase::LoadPlayerData() {
    const Table<KeyValueData>& table = Schema().playerParams;
    if (_userParams) {
        return RestoredFrom<PlayerData>(_database, table, *_userParams);
    }
    const std::vector<KeyValueData> entries = LoadEntryList(_database, table);
    if (entries.empty()) {
        RequireNoProgress();
    }
    const auto player = RestoredFrom<PlayerData>(_database, table, entries);
    // The first start stores the whole profile at once: values without its moment of creation are none that the game
    // wrote, and a new profile would start over them.
    if (!entries.empty() && !player.created.isSet()) {
        throw DatabaseException(
            Concat(table.name(), " holds ", entries.size(), " values of a profile, but not when it was created"),
            {LocalFault::Kind::Damaged, _database.path()});
    }
    if (player.created.isSet()) {
        RequireEveryKey(_database, table, player, entries, kPlayerKeysAddedLater, "a profile");
    }
    _userParams = player.GetKeyValueRecords();
    return player;
}

// Progress is only ever stored for a profile: a new one would start over it. The tutorials seen are none that a new
// profile loses.
void SaveDatabase::RequireNoProgress() {
    const SaveSchema& schema = Schema();
    for (const TableCore* table : schema.tables()) {
        if (table == &schema.settings || table == &schema.playerParams || table == &schema.tutorials) {
            continue;
        }
        const std::vector<SqlRow> rows = AttemptLoad(Concat("Load entries of ", table->name(), " failed"), [&] {
            return _database.Query(Concat("SELECT 1 FROM \"", table->name(), "\" LIMIT 1"));
        });
        if (!rows.empty()) {
            throw DatabaseException(Concat(Schema().playerParams.name(), " holds no profile, but ", table->name(),
                                           " holds the progress of one"),
                                    {LocalFault::Kind::Damaged, _database.path()});
        }
    }
}

void SaveDatabase::SavePlayerData(const PlayerData& player) {
    SaveWholeRecord(_database, Schema().playerParams, player);
    _userParams = player.GetKeyValueRecords();
}

void SaveDatabase::SavePlayerParams(const PlayerData& player, Keys keys) {
    SavePlayerParams(EntriesOf(player, keys));
}

void SaveDatabase::SavePlayerParams(const std::vector<KeyValueData>& entries) {
    SaveKeyValues(_database, Schema().playerParams, entries);
    if (!_userParams) {
        return;
    }
    for (const KeyValueData& entry : entries) {
        std::erase_if(*_userParams, [&](const KeyValueData& cached) { return cached.key == entry.key; });
        _userParams->push_back(entry);
    }
}

std::vector<InventoryItemData> SaveDatabase::LoadInventoryItemDataList() {
    return LoadEntryList(_database, Schema().inventory);
}

std::optional<InventoryItemData> SaveDatabase::LoadInventoryItemData(InventoryItemType type, int itemId) {
    return SingleEntry(LoadEntryList(_database, Schema().inventory, "WHERE type = ? AND itemId = ?", type, itemId));
}

void SaveDatabase::SaveInventoryItemData(const InventoryItemData& item) {
    SaveEntry(_database, Schema().inventory, item);
}

std::optional<PlayerGameData> SaveDatabase::LoadPlayerGameDataWithId(int gameId) {
    return SingleEntry(LoadEntryList(_database, Schema().attempts, "WHERE id = ?", gameId));
}

std::vector<PlayerGameData> SaveDatabase::LoadPlayerGameDataWithReason(FinishGameReason reason) {
    return LoadEntryList(_database, Schema().attempts, "WHERE reason = ? ORDER BY id", reason);
}

std::vector<PlayerGameData> SaveDatabase::LoadLastPlayerGameData(int count) {
    return LoadEntryList(_database, Schema().attempts, "ORDER BY id DESC LIMIT ?", count);
}

void SaveDatabase::InsertPlayerGameData(PlayerGameData& attempt) {
    CreateEntry(_database, Schema().attempts, attempt);
}

void SaveDatabase::SavePlayerGameData(const PlayerGameData& attempt) {
    SaveEntry(_database, Schema().attempts, attempt);
}

CurrentInvestigationData SaveDatabase::LoadInvestigationData(bool loadLogEntries) {
    const Table<KeyValueData>& table = Schema().investigation;
    const std::vector<KeyValueData> entries = LoadEntryList(_database, table);
    auto investigation = RestoredFrom<CurrentInvestigationData>(_database, table, entries);
    // Before its first chapter the investigation stores its keys one at a time.
    if (std::any_of(std::begin(kInvestigationWholeRecordKeys), std::end(kInvestigationWholeRecordKeys),
                    [&](std::string_view key) { return HasKey(entries, key); })) {
        RequireEveryKey(_database, table, investigation, entries, {}, "a chapter");
    }
    investigation.activeMissions =
        AttemptLoad("Can't load active missions.", [&] { return LoadEntryList(_database, Schema().activeMissions); });
    // A timer runs only in a task begun, and is hurried only once it runs: the task could not be restored.
    for (const ActiveMissionData& mission : investigation.activeMissions) {
        const bool isTimerAlone = mission.timerStarted.isSet() && !mission.actionStarted.isSet();
        if (isTimerAlone || (mission.speedUp && !mission.timerStarted.isSet())) {
            throw DatabaseException(Concat(Schema().activeMissions.name(), " holds mission ", mission.num,
                                           isTimerAlone ? " with a timer but no start" : " hurried without a timer"),
                                    {LocalFault::Kind::Damaged, _database.path()});
        }
    }
    if (loadLogEntries) {
        investigation.logDataList = AttemptLoad("Can't load log entries.", [&] {
            return LoadEntryList(_database, Schema().investigationLog, "ORDER BY id");
        });
    }
    return investigation;
}

void SaveDatabase::SaveInvestigationData(const CurrentInvestigationData& investigation) {
    SaveWholeRecord(_database, Schema().investigation, investigation);
}

void SaveDatabase::SaveInvestigationEntries(const CurrentInvestigationData& investigation, Keys keys) {
    SaveKeyValues(_database, Schema().investigation, EntriesOf(investigation, keys));
}

void SaveDatabase::SaveActiveMission(const ActiveMissionData& mission) {
    SaveEntry(_database, Schema().activeMissions, mission);
}

void SaveDatabase::RemoveActiveMission(const ActiveMissionData& mission) {
    RemoveEntryList(_database, Schema().activeMissions, "WHERE num = ?", mission.num);
}

void SaveDatabase::RemoveActiveMissions() {
    RemoveEntryList(_database, Schema().activeMissions);
}

void SaveDatabase::SaveInvestigationLogData(InvestigationLogEntryData& entry) {
    RemoveEntryList(_database, Schema().investigationLog, "WHERE mission = ? AND actionIndex = ? AND logEntryType = ?",
                    entry.mission, entry.actionIndex, entry.logEntryType);
    CreateEntry(_database, Schema().investigationLog, entry);
}

void SaveDatabase::RemoveInvestigationLog() {
    RemoveEntryList(_database, Schema().investigationLog);
}

std::vector<TutorialCompleteData> SaveDatabase::LoadCompleteTutorialDataList() {
    return LoadEntryList(_database, Schema().tutorials);
}

void SaveDatabase::SaveCompleteTutorial(const TutorialCompleteData& tutorial) {
    SaveEntry(_database, Schema().tutorials, tutorial);
}

std::vector<CustomizableItemData> SaveDatabase::LoadCustomizableItemDataList() {
    return LoadEntryList(_database, Schema().customizableItems);
}

void SaveDatabase::SaveCustomizableObjectStateItemData(const CustomizableItemData& item) {
    SaveEntry(_database, Schema().customizableItems, item);
}

bool SaveDatabase::HasStoreTransaction(std::string_view transactionUid) {
    return !LoadEntryList(_database, Schema().settings, "WHERE key = ?", StoreTransactionKey(transactionUid)).empty();
}

void SaveDatabase::SaveStoreTransaction(std::string_view transactionUid, std::string productUid) {
    SaveKeyValues(_database, Schema().settings, {{StoreTransactionKey(transactionUid), std::move(productUid)}});
}

std::optional<GameClockReading> SaveDatabase::LoadGameClock() {
    const std::vector<KeyValueData> rows =
        LoadEntryList(_database, Schema().settings, "WHERE key = ?", std::string(kGameClockKey));
    if (rows.empty()) {
        return std::nullopt;
    }
    // "game device sinceBoot boot": the two clocks, the milliseconds since the machine's start, and the name of that
    // run of the machine, last and possibly empty.
    GameClockReading reading;
    std::string_view text = rows.front().value;
    const auto read = [&text](std::int64_t& value) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end == text.data() + text.size() || *end != ' ') {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
        return true;
    };
    if (!read(reading.game) || !read(reading.device) || !read(reading.sinceBoot)) {
        ULog::Warn(Concat("The game clock's reading is damaged: ", rows.front().value));
        return std::nullopt;
    }
    reading.boot = std::string(text);
    return reading;
}

void SaveDatabase::SaveGameClock(GameClockReading reading) {
    SaveKeyValues(_database, Schema().settings,
                  {{std::string(kGameClockKey),
                    Concat(reading.game, " ", reading.device, " ", reading.sinceBoot, " ", reading.boot)}});
}

}  // namespace calverin
