// What the running level adds to a container.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// Its singletons need nothing else. Each resolution of `IGameplay` makes a new running level.
void BindRunningLevel(IDependencyContrainer& container);
void SetupGameplayHistoryController(IDependencyContrainer& container);

}  // namespace calverin
