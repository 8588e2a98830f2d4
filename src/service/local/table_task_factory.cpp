/*
 * Builds tasks whose rules are small lambdas over the save's own load and save calls. The loads
 * answer with the rows, the saves with empty data.
 */
#include "service/local/table_task_factory.h"

#include "service/rules/request.h"

namespace calverin {

Ref<ITask> SQLiteTableTaskFactory::CreateLoadPlayerData() {
    return CreateRequest("LoadPlayerData", [](Request& request) { return request.save.LoadPlayerData(); });
}

Ref<ITask> SQLiteTableTaskFactory::CreateSavePlayerParams(std::vector<KeyValueData> entries) {
    // Checked at creation, so that an empty list is turned away before there is a task.
    RequireNotEmpty(entries, "entries");
    return CreateRequest("SavePlayerParams", [entries](Request& request) { request.save.SavePlayerParams(entries); });
}

Ref<ITask> SQLiteTableTaskFactory::CreateLoadInventoryItemDataList() {
    return CreateRequest("LoadInventory", [](Request& request) { return request.save.LoadInventoryItemDataList(); });
}

Ref<ITask> SQLiteTableTaskFactory::CreateSaveInventoryItemData(InventoryItemData entry) {
    return CreateRequest("SaveInventoryItem", [entry](Request& request) { request.save.SaveInventoryItemData(entry); });
}

}  // namespace calverin
