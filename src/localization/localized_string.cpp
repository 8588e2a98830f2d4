/*
 * Keeps a text key and looks up its text anew at every read.
 */
#include "localization/localized_string.h"

#include "localization/localization_manager.h"

namespace calverin {

// Copies share the owned string, so their view of it stays valid after this object is gone.
LocalizedString::LocalizedString(std::string key)
    : _ownedKey(std::make_shared<const std::string>(RequireNotEmpty(std::move(key), "key"))), _key(*_ownedKey) {}

std::string LocalizedString::ToString() const {
    const Ref<ILocalizationManager> manager = LocalizationManager::instance();
    if (!manager) {
        throw InvalidOperationException("LocalizationManager hasn't been initialized yet!");
    }
    return manager->GetString(_key);
}

}  // namespace calverin
