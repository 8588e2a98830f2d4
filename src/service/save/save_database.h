// The nine tables of the save, and every way in which they are read and written.
//
// Calls block and throw `Refusal`. The game makes them only inside a request, on the background thread; a tool may open
// a save file with this class alone.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/time/game_clock.h"
#include "economy/inventory/inventory_item_data.h"
#include "economy/player/player_data.h"
#include "match3/model/level/player_game_data.h"
#include "platform/storage/database.h"
#include "story/investigation/saved_investigation.h"

namespace calverin {

class SaveDatabase {
public:
    /// Names of a record's properties.
    using Keys = std::initializer_list<std::string_view>;

    static constexpr std::string_view kFileName = "calverin.sqlite";
    /// The preference that is 1 when the file lies in the internal folder, and 0 when in the data folder.
    static constexpr std::string_view kUseInternalKey = "use_internal";

    /// Opens or creates the file, and adds the tables and columns that it lacks. Throws `DatabaseException`.
    explicit SaveDatabase(const Path& file);
    /// The same, handing the connection to `prepare` before the tables are touched: a test sets its write hook there.
    SaveDatabase(const Path& file, const std::function<void(Database&)>& prepare);

    Database& database() { return _database; }

    /// Keeps all that `work` writes, or nothing. A save that is no longer in its place, as moved, removed, emptied or
    /// written over while the game runs, refuses: the game holds progress that the file there lacks, and keeps it until
    /// the save is back. A copy of the save as the game left it, put back, is opened and goes on. After damage, what
    /// lies in its place is opened, since the player mends it by putting a sound copy there or moving it away.
    void InTransaction(const std::function<void()>& work);

    /// The record as stored, without the lives that have come due since.
    PlayerData LoadPlayerData();
    void SavePlayerData(const PlayerData& player);
    void SavePlayerParams(const PlayerData& player, Keys keys);
    void SavePlayerParams(const std::vector<KeyValueData>& entries);

    std::vector<InventoryItemData> LoadInventoryItemDataList();
    std::optional<InventoryItemData> LoadInventoryItemData(InventoryItemType type, int itemId);
    void SaveInventoryItemData(const InventoryItemData& item);

    std::optional<PlayerGameData> LoadPlayerGameDataWithId(int gameId);
    /// Oldest first.
    std::vector<PlayerGameData> LoadPlayerGameDataWithReason(FinishGameReason reason);
    /// Newest first.
    std::vector<PlayerGameData> LoadLastPlayerGameData(int count);
    /// Gives the attempt its id.
    void InsertPlayerGameData(PlayerGameData& attempt);
    void SavePlayerGameData(const PlayerGameData& attempt);

    /// With its active missions, and with its log if asked.
    CurrentInvestigationData LoadInvestigationData(bool loadLogEntries);
    /// Without the missions and the log.
    void SaveInvestigationData(const CurrentInvestigationData& investigation);
    void SaveInvestigationEntries(const CurrentInvestigationData& investigation, Keys keys);
    void SaveActiveMission(const ActiveMissionData& mission);
    void RemoveActiveMission(const ActiveMissionData& mission);
    void RemoveActiveMissions();
    /// Replaces the entry of the same mission, action and type, and gives this one its id.
    void SaveInvestigationLogData(InvestigationLogEntryData& entry);
    void RemoveInvestigationLog();

    std::vector<TutorialCompleteData> LoadCompleteTutorialDataList();
    void SaveCompleteTutorial(const TutorialCompleteData& tutorial);

    std::vector<CustomizableItemData> LoadCustomizableItemDataList();
    void SaveCustomizableObjectStateItemData(const CustomizableItemData& item);

    /// The store transactions that have been granted, kept in `settings`.
    bool HasStoreTransaction(std::string_view transactionUid);
    void SaveStoreTransaction(std::string_view transactionUid, std::string productUid);

    /// The game clock's last reading, kept in `settings`; none before the first, or where the row is damaged.
    std::optional<GameClockReading> LoadGameClock();
    void SaveGameClock(GameClockReading reading);
    /// What `LoadGameClock` gave as the file was opened.
    const std::optional<GameClockReading>& gameClockAtOpen() const { return _gameClockAtOpen; }

private:
    /// SQLite falls back to reading alone, and the game would only learn of it at its first write.
    void RequireWritable();
    /// Throws when the file at the save's path is not the one that is open, as the game left it.
    void RequireInPlace();
    /// Throws when a table other than the profile's and the settings holds a row.
    void RequireNoProgress();
    void Reopen();
    /// What a failed transaction leaves for the next.
    void NoteFailure(const std::exception_ptr& failure);

    Database _database;
    bool _isToBeReopened = false;
    /// After damage, whatever the player puts in the save's place is taken as the save.
    bool _mayBeReplaced = false;
    /// The rows of `player_param`, once they have been read.
    std::optional<std::vector<KeyValueData>> _userParams;
    std::optional<GameClockReading> _gameClockAtOpen;
};

}  // namespace calverin
