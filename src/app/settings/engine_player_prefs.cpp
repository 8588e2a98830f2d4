#include "app/settings/engine_player_prefs.h"

namespace calverin {

platform::LocalFault EnginePlayerPrefs::TakeFaultToTell() {
    const platform::LocalFault fault = _store.saveFault();
    const bool isTold = fault.kind == _toldFault.kind && fault.path == _toldFault.path;
    _toldFault = fault;
    return isTold ? platform::LocalFault() : fault;
}

}  // namespace calverin
