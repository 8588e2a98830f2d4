/*
 * Binds the common task factory to its interface as a singleton.
 */
#include "core/feature/core_bindings.h"

#include "core/feature/common_task_factory.h"

namespace calverin {

void BindCore(IDependencyContrainer& container) {
    container.BindSingleton<ICommonTaskFactory, CommonTaskFactory>();
}

}  // namespace calverin
