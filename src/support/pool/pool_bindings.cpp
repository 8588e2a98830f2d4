/*
 * Makes one AutoPoolablePool serve all who ask the container for IAutoPoolablePool.
 */
#include "support/pool/pool_bindings.h"

#include "support/pool/auto_poolable_pool.h"

namespace calverin {

void BindPools(IDependencyContrainer& container) {
    container.BindSingleton<IAutoPoolablePool, AutoPoolablePool>();
}

}  // namespace calverin
