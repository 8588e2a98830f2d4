// What the level flow adds to the container.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// After `BindResources`.
void BindLevelFlow(IDependencyContrainer& container);
/// After the player controller's set-up.
void SetupGameController(IDependencyContrainer& container);
/// Before the UI root is set up.
void SetupGameUIController(IDependencyContrainer& container);
void SetupGameStatController(IDependencyContrainer& container);

}  // namespace calverin
