// What the icon loaders need of the product storage.
#pragma once

#include <vector>

#include "core/tasks/task.h"

namespace calverin {

class IInventoryBooster;

class IBoosterProductLoader : public virtual Object {
public:
    /// Gives each item its product, which is an `IIconModel` and an `IImageModel`. No task when nothing must be loaded.
    virtual Ref<ITask> CreateLoadBoosterProducts(const std::vector<Ref<IInventoryBooster>>& boosters) = 0;
};

}  // namespace calverin
