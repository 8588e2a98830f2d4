// What the riddles add to the container.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// `IEnigmaController`. Needs nothing.
void BindEnigma(IDependencyContrainer& container);

/// After the options and player controllers.
void SetupEnigmaController(IDependencyContrainer& container);

}  // namespace calverin
