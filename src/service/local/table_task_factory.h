// Reads and writes rows as they are, past the rules, for the developer console. Each task is one transaction.
#pragma once

#include <vector>

#include "core/models/save_record.h"
#include "economy/inventory/inventory_item_data.h"
#include "service/local/service_task_factory.h"

namespace calverin {

class ISQLiteTableTaskFactory : public virtual IDisposable {
public:
    /// The data is the `PlayerData`.
    virtual Ref<ITask> CreateLoadPlayerData() = 0;
    virtual Ref<ITask> CreateSavePlayerParams(std::vector<KeyValueData> entries) = 0;
    Ref<ITask> CreateSavePlayerParam(KeyValueData entry) { return CreateSavePlayerParams({std::move(entry)}); }

    /// The data is a `std::vector<InventoryItemData>`.
    virtual Ref<ITask> CreateLoadInventoryItemDataList() = 0;
    virtual Ref<ITask> CreateSaveInventoryItemData(InventoryItemData entry) = 0;
};

class SQLiteTableTaskFactory final : public SQLiteServiceTaskFactory, public ISQLiteTableTaskFactory {
public:
    using SQLiteServiceTaskFactory::SQLiteServiceTaskFactory;

    Ref<ITask> CreateLoadPlayerData() override;
    Ref<ITask> CreateSavePlayerParams(std::vector<KeyValueData> entries) override;
    Ref<ITask> CreateLoadInventoryItemDataList() override;
    Ref<ITask> CreateSaveInventoryItemData(InventoryItemData entry) override;
};

}  // namespace calverin
