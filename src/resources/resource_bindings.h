// What resources and texts add to a container.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// Needs the core, `IOptionsController`, `IApplicationManager` and `IPathResolverProvider`. The other engine managers,
/// `IVideoManager` and `IBoosterProductLoader` are needed only by the time a task that uses them is made.
void BindResources(IDependencyContrainer& container);

void SetupCleanupController(IDependencyContrainer& container);
void SetupResourceController(IDependencyContrainer& container);
void SetupLocalizationController(IDependencyContrainer& container);

}  // namespace calverin
