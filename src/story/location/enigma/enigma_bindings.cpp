/*
 * Binds one controller class under both of its interfaces, then hands it the player, options, UI
 * and time controllers in a separate step, which has to precede any riddle because it creates the
 * riddle's model.
 */
#include "story/location/enigma/enigma_bindings.h"

#include "app/time/time_controller.h"
#include "story/location/enigma/enigma_controller_impl.h"

namespace calverin {

void BindEnigma(IDependencyContrainer& container) {
    container.BindSingleton<IEnigmaController, EnigmaController>().BindSingleton<IEnigmaActivation, EnigmaController>();
}

void SetupEnigmaController(IDependencyContrainer& container) {
    container.Shared<EnigmaController>().Setup(container.Shared<IPlayerController>(),
                                               container.Shared<IOptionsController>(),
                                               container.Shared<IUIController>(), container.Shared<ITimeController>());
}

}  // namespace calverin
