/*
 * Reads and edits the game's save database directly, so that a test can prepare a state or check
 * what was stored. Edits go through `SaveDatabase` and its record types, which keeps them in the
 * form the game reads. `Rows` and `Dump` query the tables themselves and turn them into text.
 * Every method opens the file anew, so no connection is held between calls.
 */
#include "game_harness/save_file.h"

namespace calverin {
namespace {

// Anything that is neither an integer nor text comes out as "null", the same as a stored text
// "null".
std::string SqlValueText(const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return ToText(*number);
    }
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "null";
}

}  // namespace

SaveFile SaveFile::In(const Path& dataFolder) {
    return SaveFile(dataFolder / "Internal" / SaveDatabase::kFileName);
}

void SaveFile::CreateProfile(DateTime created) const {
    PlayerData profile;
    profile.lives = 5;
    profile.created = profile.lastVisit = created;
    profile.isNewPrologue = true;
    SaveDatabase save = Open();
    save.InTransaction([&] { save.SavePlayerData(profile); });
}

// A default record is used only to look up the key under which the value is stored.
void SaveFile::SetPlayerText(std::string_view key, std::string text) const {
    Open().SavePlayerParams({{PlayerData().GetKeyValue(key).key, std::move(text)}});
}

// The game stores a season or a chapter only with the whole record, as the next chapter does.
void SaveFile::SetInvestigationText(std::string_view key, std::string text) const {
    SaveDatabase save = Open();
    const bool isWhole = key == "season" || key == "chapter";
    // For a season or chapter the stored record is loaded first, because all of it is written back
    // and an empty one would wipe the other fields. Any other key is written alone, so a blank
    // record is enough.
    CurrentInvestigationData investigation = isWhole ? save.LoadInvestigationData(false) : CurrentInvestigationData();
    investigation.RestoreDataByKeyValueRecords({{std::string(key), std::move(text)}});
    if (isWhole) {
        save.SaveInvestigationData(investigation);
    } else {
        save.SaveInvestigationEntries(investigation, {key});
    }
}

// With no stored row, this gives the count of a default record.
int SaveFile::boosters(BoosterType type) const {
    return Open().LoadInventoryItemData(InventoryItemType::Booster, ToNumber(type)).value_or(InventoryItemData()).count;
}

void SaveFile::SetBoosters(BoosterType type, int count) const {
    Open().SaveInventoryItemData({InventoryItemType::Booster, ToNumber(type), count});
}

// Values are joined by "|" and rows by line breaks, with none at the end: rows (1, a) and (2,
// null) give "1|a" and "2|null" on two lines. No rows give an empty string.
std::string SaveFile::Rows(const std::string& statement) const {
    std::vector<std::string> lines;
    for (const SqlRow& row : Database(_file).Query(statement)) {
        std::vector<std::string> values;
        for (const SqlValue& value : row) {
            values.push_back(SqlValueText(value));
        }
        lines.push_back(Join(values, "|"));
    }
    return Join(lines, "\n");
}

// Tables are sorted by name and rows by their first two columns, so that dumps can be compared as
// text. SQLite rejects `ORDER BY 1, 2` on a table with a single column, so each table needs at
// least two.
std::string SaveFile::Dump() const {
    std::string dump;
    for (const SqlRow& row :
         Database(_file).Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const std::string table = SqlValueText(row.front());
        dump += Concat("[", table, "]\n", Rows(Concat("SELECT * FROM \"", table, "\" ORDER BY 1, 2")), "\n");
    }
    return dump;
}

}  // namespace calverin
