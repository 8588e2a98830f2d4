// The layout of the save file. Existing saves depend on every name here.
#pragma once

#include "platform/storage/table.h"
#include "service/save/save_database.h"

namespace calverin {

struct SaveSchema {
    Table<KeyValueData> settings;
    Table<KeyValueData> playerParams;
    Table<InventoryItemData> inventory;
    Table<PlayerGameData> attempts;
    Table<KeyValueData> investigation;
    Table<ActiveMissionData> activeMissions;
    Table<InvestigationLogEntryData> investigationLog;
    Table<TutorialCompleteData> tutorials;
    Table<CustomizableItemData> customizableItems;

    /// Every table of the save, in the order they are created.
    std::vector<const TableCore*> tables() const;
    void CreateOrExtend(Database& database) const;
};

const SaveSchema& Schema();

}  // namespace calverin
