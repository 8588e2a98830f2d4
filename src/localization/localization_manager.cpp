#include "localization/localization_manager.h"

#include "localization/localized_strings.h"
#include "support/log/log_util.h"

namespace calverin {
namespace {

Ref<ILocalizationManager> installedLocalizationManager;

template <class... Pieces>
void TraceLocalization(const Pieces&... pieces) {
    LogUtil::Trace(LogSection::Localization, "calverin::LocalizationManager - ", pieces...);
}

}  // namespace

Ref<ILocalizationManager> LocalizationManager::instance() {
    return installedLocalizationManager;
}

void LocalizationManager::SetLocalizationManager(Ref<ILocalizationManager> manager) {
    installedLocalizationManager = std::move(manager);
}

void LocalizationManager::AddStrings(Ref<LocalizedStrings> value) {
    Require(value, "value");
    TraceLocalization("AddStrings: ", value, " (has ", _localizedStringsList.size(), " groups for now)");
    if (std::count(_localizedStringsList.begin(), _localizedStringsList.end(), value) > 0) {
        throw InvalidOperationException("Attempt to add localized strings that has been added already!");
    }
    if (HasStrings(value->groupName(), value->locale())) {
        throw InvalidOperationException(Concat("Attempt to add localized strings with the same group name (",
                                               value->groupName(), ") and locale (", value->locale().locale(), ")!"));
    }
    TraceLocalization("Added group ", value->groupName());
    _localizedStringsList.push_back(std::move(value));
}

void LocalizationManager::RemoveStrings(std::string_view groupName) {
    std::erase_if(_localizedStringsList, [&](const auto& group) { return group->groupName() == groupName; });
}

void LocalizationManager::RemoveStrings(const Locale& locale) {
    TraceLocalization("RemoveStrings for locale: ", locale);
    std::erase_if(_localizedStringsList,
                  [language = locale.language()](const auto& group) { return group->locale().language() == language; });
}

void LocalizationManager::RemoveStrings(const Ref<LocalizedStrings>& strings) {
    TraceLocalization("RemoveStrings: ", strings);
    std::erase(_localizedStringsList, Require(strings, "strings"));
}

bool LocalizationManager::HasStrings(std::string_view groupName, const Locale& locale) const {
    return std::any_of(_localizedStringsList.begin(), _localizedStringsList.end(),
                       [&](const auto& group) { return group->groupName() == groupName && group->locale() == locale; });
}

std::string LocalizationManager::GetString(std::string_view key) const {
    if (const LocalizedStrings* group = FindGroup(key)) {
        return *group->GetString(key);
    }
    if (_currentLocale) {
        LogUtil::Error(Concat("String for key '", key, "' not found, locale: ", _currentLocale->locale()), typeName());
    } else {
        LogUtil::Error(Concat("Trying get string for '", key, "' when current locale is not set"), typeName());
    }
    return std::string(key);
}

bool LocalizationManager::HasString(std::string_view key) const {
    return FindGroup(key) != nullptr;
}

bool LocalizationManager::ReplaceString(std::string_view key, std::string value) {
    if (LocalizedStrings* group = FindGroup(key)) {
        group->SetString(key, std::move(value));
        return true;
    }
    if (!_currentLocale) {
        LogUtil::Error(Concat("Trying replace string for '", key, "' when current locale is not set"), typeName());
    }
    return false;
}

void LocalizationManager::DoManagedDispose() {
    _localizedStringsList.clear();
    _currentLocale.reset();
    SetLocalizationManager(nullptr);
}

LocalizedStrings* LocalizationManager::FindGroup(std::string_view key) const {
    RequireNotEmpty(key, "key");
    if (!_currentLocale) {
        return nullptr;
    }
    for (const Ref<LocalizedStrings>& group : _localizedStringsList) {
        if (group->locale().language() == _currentLocale->language() && group->HasString(key)) {
            return group.get();
        }
    }
    return nullptr;
}

}  // namespace calverin
