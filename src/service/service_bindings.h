// What the game service and the save add to a container.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// The save's controller, the request factories and the four end points. Needs `IOptionsController` and
/// `ITimeController`.
void BindService(IDependencyContrainer& container);

/// Needs `IApplicationManager`, `IPlayerPrefs` and `IFileManager`.
void SetupSQLiteController(IDependencyContrainer& container);

/// From then on, a request of the player's progress that this device refuses is told through `IConnectionErrorHandler`,
/// which must be bound, and made again at each confirmation.
void SetupSaveFaults(IDependencyContrainer& container);

}  // namespace calverin
