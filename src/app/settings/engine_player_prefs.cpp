#include "app/settings/engine_player_prefs.h"

namespace calverin {

void EnginePlayerPrefs::Save() {
    _store.Save();
    if (!_tell) {
        return;
    }
    if (const platform::LocalFault fault = TakeFaultToTell()) {
        _tell(fault);
    }
}

platform::LocalFault EnginePlayerPrefs::TakeFaultToTell() {
    const platform::LocalFault fault = _store.saveFault();
    const bool isTold = fault.kind == _toldFault.kind && fault.path == _toldFault.path;
    _toldFault = fault;
    return isTold ? platform::LocalFault() : fault;
}

}  // namespace calverin
