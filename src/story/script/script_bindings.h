// What the script engine, the scene restore, the dialogs and the characters add to the container.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// Needs `BindCore` and the localisation manager.
void BindScripts(IDependencyContrainer& container);

void SetupEmbeddedScriptController(IDependencyContrainer& container);
void SetupSceneSaveController(IDependencyContrainer& container);
void SetupDialogController(IDependencyContrainer& container);
void SetupCharacterController(IDependencyContrainer& container);

}  // namespace calverin
