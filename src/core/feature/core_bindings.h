// What the task framework adds to a container. Every other subsystem has a file like this one.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// The common task factory. Needs `IDependencyInjection` and the pool of reusable objects (`BindPools`).
void BindCore(IDependencyContrainer& container);

}  // namespace calverin
