// The one place where the subsystems are put together. Each binds its own classes; this file only orders them.
#pragma once

namespace calverin {

class IDependencyContrainer;
class InitReferenceProvider;

/// Every binding of the game, but for the options object, which comes from the start scene.
void BindGame(IDependencyContrainer& container);

/// Hands each controller its collaborators, once the application's model exists.
void SetupControllers(IDependencyContrainer& container, const InitReferenceProvider& references);

}  // namespace calverin
