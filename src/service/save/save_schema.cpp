/*
 * Describes the tables of the save as columns bound to members of the records, and creates or
 * extends them in a database. `Schema()` builds one shared description, whose tables the queries
 * of `SaveDatabase` name. `CreateOrExtend` goes through the list that `tables()` gives, and so
 * does the search for progress without a profile: a table left out of it would be neither created
 * nor searched.
 */
#include "service/save/save_schema.h"

namespace calverin {
namespace {

// The key is the primary key, so storing a key again replaces its row: `season` written twice
// leaves one row, with the later value.
Table<KeyValueData> KeyValueTable(std::string_view name) {
    return {name, {Column::Of<&KeyValueData::key>("key").PrimaryKey(), Column::Of<&KeyValueData::value>("value")}};
}

}  // namespace

// The pointers lead into this object and hold only while it lives. `RequireNoProgress` tells
// tables apart by address, so these must be the members themselves, not copies.
std::vector<const TableCore*> SaveSchema::tables() const {
    return {&settings,       &playerParams,     &inventory, &attempts,         &investigation,
            &activeMissions, &investigationLog, &tutorials, &customizableItems};
}

// Opens no transaction itself: `SaveDatabase` calls it inside one, so that a failure at a later
// table also undoes the earlier ones.
void SaveSchema::CreateOrExtend(Database& database) const {
    for (const TableCore* table : tables()) {
        table->CreateOrExtend(database);
    }
}

const SaveSchema& Schema() {
    // Columns that share a `Unique` name are unique together: items (1, 5) and (2, 5) are two
    // rows, while saving (1, 5) again replaces its own. The log has no such rule, so
    // `SaveInvestigationLogData` deletes the old entry first. Queries spell column names out, as
    // in `WHERE num = ?`, and must change with them.
    static const SaveSchema schema = {
        .settings = KeyValueTable("settings"),
        .playerParams = KeyValueTable("player_param"),
        .inventory = {"inventory_item",
                      {
                          Column::Of<&InventoryItemData::type>("type").Unique("type_itemId").Required(),
                          Column::Of<&InventoryItemData::itemId>("itemId").Unique("type_itemId").AtLeast(0).Required(),
                          Column::Of<&InventoryItemData::count>("count").AtLeast(0).Required(),
                      }},
        .attempts = {"player_game",
                     {
                         Column::Of<&PlayerGameData::id>("id").AutoIncrement(),
                         Column::Of<&PlayerGameData::level>("level").AtLeast(1),
                         Column::Of<&PlayerGameData::levelStarted>("levelStarted"),
                         Column::Of<&PlayerGameData::levelDifficulty>("levelDifficulty"),
                         Column::Of<&PlayerGameData::boosters>("boosters"),
                         Column::Of<&PlayerGameData::moves>("moves"),
                         Column::Of<&PlayerGameData::goals>("goals"),
                         Column::Of<&PlayerGameData::reason>("reason"),
                     }},
        .investigation = KeyValueTable("investigation"),
        .activeMissions = {"investigation_active_missions",
                           {
                               Column::Of<&ActiveMissionData::num>("num").Unique(),
                               Column::Of<&ActiveMissionData::currentAction>("currentAction"),
                               Column::Of<&ActiveMissionData::actionStarted>("actionStarted"),
                               Column::Of<&ActiveMissionData::timerStarted>("timerStarted"),
                               Column::Of<&ActiveMissionData::speedUp>("speedUp"),
                           }},
        .investigationLog = {"investigation_log",
                             {
                                 Column::Of<&InvestigationLogEntryData::id>("id").AutoIncrement(),
                                 Column::Of<&InvestigationLogEntryData::logEntryType>("logEntryType"),
                                 Column::Of<&InvestigationLogEntryData::mission>("mission"),
                                 Column::Of<&InvestigationLogEntryData::actionIndex>("actionIndex"),
                                 Column::Of<&InvestigationLogEntryData::entryDate>("entryDate"),
                             }},
        .tutorials = {"tutorial_complete",
                      {
                          Column::Of<&TutorialCompleteData::tutorialId>("tutorialId").Unique(),
                          Column::Of<&TutorialCompleteData::finished>("finished"),
                      }},
        .customizableItems =
            {"customizable_item",
             {
                 Column::Of<&CustomizableItemData::locationUid>("locationUid").Unique("locationUid_objectUid"),
                 Column::Of<&CustomizableItemData::objectUid>("objectUid").Unique("locationUid_objectUid"),
                 Column::Of<&CustomizableItemData::state>("state").AtLeast(0),
             }},
    };
    return schema;
}

}  // namespace calverin
