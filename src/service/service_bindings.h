// What the game service and the save add to a container.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// The save's controller, the request factories and the four end points. Needs `IOptionsController` and
/// `ITimeController`.
void BindService(IDependencyContrainer& container);

/// Needs `IApplicationManager`, `IPlayerPrefs` and `IFileManager`.
void SetupSQLiteController(IDependencyContrainer& container);

}  // namespace calverin
