// Makes the tasks that the UI controller hands out or runs itself.
#pragma once

#include <string_view>

#include "core/feature/factory.h"
#include "core/holder.h"
#include "core/tasks/task.h"
#include "ui/framework/controller/ui_types.h"
#include "ui/framework/covers/cover_mode.h"

namespace calverin {

class Asset;
class IAutoPoolablePool;
class IGameParams;
class UICover;
class IUIStarsPopupWindow;

class UITaskFactory final : public FactoryByDependencyInjection {
public:
    using Inject = Deps<IDependencyInjection, IAutoPoolablePool>;
    UITaskFactory(IDependencyInjection& dependencyInjection, IAutoPoolablePool& pool)
        : FactoryByDependencyInjection(dependencyInjection), _pool(pool) {}

    /// For the tasks of feature_tasks.h, by their interface.
    using FactoryByDependencyInjection::Create;

    Ref<ITask> CreateTranslate();
    /// Both throw while there is no location scene or no board view.
    Ref<ITask> CreateShowGameTask(const Asset& asset, Ref<IGameParams> gameParams);
    Ref<ITask> CreateShowLocationTask();
    Ref<ITask> CreateShowStarsPopupWindow(Ref<IUIStarsPopupWindow> window);
    Ref<ITask> CreateShowCoverTask(Ref<UICover> cover, std::string_view reason, CoverMode mode);
    Ref<ITask> CreateHideCoverTask(Ref<UICover> cover, std::string_view reason, bool showElementsRightNow);
    /// Interrupting it leaves the group moving.
    Ref<ITask> CreateShowHideLocationElements(const HoldKey& owner, std::string_view reason,
                                              ScreenUIElementType screenElementType, bool show, bool ignoreCount);

    /// Fills the pool with what the framework takes from it.
    static void FillPool(IAutoPoolablePool& pool);

private:
    IAutoPoolablePool& _pool;
};

}  // namespace calverin
