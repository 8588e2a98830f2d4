// A save file seen from outside the game, to prepare it before a start and to read it at any time.
//
//   SaveFile save = SaveFile::In(dataFolder);
//   save.CreateProfile(now);
//   save.SetPlayer("level", 12);
//   save.Rows("SELECT itemId, count FROM inventory_item");  // "4|2\n5|1"
//
// A running game caches the player's rows, and does not see changes that are made to them here.
#pragma once

#include <string>

#include "match3/model/level/booster_type.h"
#include "service/save/save_database.h"

namespace calverin {

class SaveFile {
public:
    explicit SaveFile(Path file) : _file(std::move(file)) {}
    /// Where a game with that data folder keeps its save.
    static SaveFile In(const Path& dataFolder);

    const Path& path() const { return _file; }

    /// Every typed load and save. Creates the file and its tables if they are missing.
    SaveDatabase Open() const { return SaveDatabase(_file); }

    /// A profile as the first start makes it, with five lives and no coins.
    void CreateProfile(DateTime created) const;

    PlayerData player() const { return Open().LoadPlayerData(); }
    /// Both take the value or its stored text, and throw for a key that the record does not have.
    template <class Value>
    void SetPlayer(std::string_view key, const Value& value) const {
        SetPlayerText(key, SaveRecordUtil::GetValueForSave(value));
    }
    template <class Value>
    void SetInvestigation(std::string_view key, const Value& value) const {
        SetInvestigationText(key, SaveRecordUtil::GetValueForSave(value));
    }

    int boosters(BoosterType type) const;
    void SetBoosters(BoosterType type, int count) const;

    /// Runs any statement, and gives its rows as lines with "|" between the values.
    std::string Rows(const std::string& statement) const;
    /// Every row of every table.
    std::string Dump() const;

private:
    void SetPlayerText(std::string_view key, std::string text) const;
    void SetInvestigationText(std::string_view key, std::string text) const;

    Path _file;
};

}  // namespace calverin
