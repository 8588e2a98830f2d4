// What video adds to a container.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// Makes the scene object "VideoManager", which outlives scene loads, and binds it with the video controller. Needs
/// `IDependencyInjection`.
void BindVideo(IDependencyContrainer& container);

/// Needs `ILocalizationManager` and the engine's managers.
void SetupVideoController(IDependencyContrainer& container);

}  // namespace calverin
