/*
 * Writes each change to the engine's store, saves it at once, and lets a save tell a fault that
 * was not told yet.
 */
#include "app/settings/engine_player_prefs.h"

namespace calverin {

void EnginePlayerPrefs::SetInt(std::string_view key, int value) {
    _store.SetInt(key, value);
    Save();
}

void EnginePlayerPrefs::SetFloat(std::string_view key, float value) {
    _store.SetFloat(key, value);
    Save();
}

void EnginePlayerPrefs::SetString(std::string_view key, std::string value) {
    _store.SetString(key, std::move(value));
    Save();
}

void EnginePlayerPrefs::DeleteKey(std::string_view key) {
    _store.DeleteKey(key);
    Save();
}

void EnginePlayerPrefs::DeleteAll() {
    _store.DeleteAll();
    Save();
}

void EnginePlayerPrefs::Save() {
    _store.Save();
    // Without a callback the fault is not taken, so a later TakeFaultToTell can still return it.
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
    // Kept even when it is none, so a fault that was seen to clear is told again when it returns.
    _toldFault = fault;
    return isTold ? platform::LocalFault() : fault;
}

}  // namespace calverin
