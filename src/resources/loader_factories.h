// The tasks that fill in the icons and pictures of models before a window shows them.
#pragma once

#include <vector>

#include "core/tasks/task.h"

namespace calverin {

class IComicsPage;
class IGoal;
class IIconModel;
class IInventoryBooster;

class IIconLoaderFactory : public virtual IDisposable {
public:
    /// No task when every goal's icon is loaded.
    virtual Ref<ITask> CreateGoalIconsLoader(const std::vector<Ref<IGoal>>& goals) = 0;
    /// Both first load the products that the items lack.
    virtual Ref<ITask> CreateBoosterIconsLoader(const std::vector<Ref<IInventoryBooster>>& items) = 0;
    virtual Ref<ITask> CreateBoosterImagesLoader(const std::vector<Ref<IInventoryBooster>>& items) = 0;
    virtual Ref<ITask> CreateUnlimitedLivesIconLoader(Ref<IIconModel> product) = 0;
};

class IImageLoaderFactory : public virtual IDisposable {
public:
    virtual Ref<ITask> CreateOriginComicsPageImagesLoader(const std::vector<Ref<IComicsPage>>& pages) = 0;
    virtual Ref<ITask> CreateKeyPointComicsPageImagesLoader(const std::vector<Ref<IComicsPage>>& pages) = 0;
};

}  // namespace calverin
