// What the task framework adds to a container. Every other subsystem has a file like this one.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// The pool of reusable objects and the common task factory. Needs `IDependencyInjection`.
void BindCore(IDependencyContrainer& container);

}  // namespace calverin
