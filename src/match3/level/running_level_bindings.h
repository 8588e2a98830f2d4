// What the running level adds to a container.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// Its singletons need nothing else. Each resolution of `IGameplay` makes a new running level.
void BindRunningLevel(IDependencyContrainer& container);
/// `IDeserializator`, the reader of level files that the resources parse them with. Needs nothing.
void BindLevelFiles(IDependencyContrainer& container);
void SetupGameplayHistoryController(IDependencyContrainer& container);

}  // namespace calverin
