// What the pools add to the container.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// The pool of reusable objects, `IAutoPoolablePool`. Needs `IDependencyInjection`; comes before `BindCore`.
void BindPools(IDependencyContrainer& container);

}  // namespace calverin
