/*
 * Keeps the loaded groups of texts in the order they were added and finds a key by going through
 * those of the current language. A static reference makes one manager reachable without passing it
 * around. Reading and replacing texts share `FindGroup`, so both act on the same group. Sprites
 * take another path: `Setup` must have supplied the resource controller and the task holder, and
 * the load runs on after the resource has been returned. Disposal stops those loads, empties the
 * state and clears the static reference.
 */
#include "localization/localization_manager.h"

#include "core/feature/common_task_factory.h"
#include "localization/built_in_texts.h"
#include "localization/localized_strings.h"
#include "platform/render/sprite.h"
#include "resources/resource_controller.h"
#include "support/log/log_util.h"

namespace calverin {
namespace {

// An owning reference: the installed manager stays alive until this is replaced or cleared.
Ref<ILocalizationManager> installedLocalizationManager;

template <class... Pieces>
void TraceLocalization(const Pieces&... pieces) {
    LogUtil::Trace(LogSection::Localization, "calverin::LocalizationManager - ", pieces...);
}

// Nobody waits for the sprite's task, so its error would go unnoticed if it were not logged here.
void LogFailedSpriteLoad(const TaskResult& result) {
    if (result.error()) {
        LogUtil::Error(Concat("LocalizationManager load image error: ", result.error()), "LocalizationManager");
    }
}

}  // namespace

Ref<ILocalizationManager> LocalizationManager::instance() {
    return installedLocalizationManager;
}

void LocalizationManager::SetLocalizationManager(Ref<ILocalizationManager> manager) {
    installedLocalizationManager = std::move(manager);
}

void LocalizationManager::Setup(IResourceController& resourceController, ICommonTaskFactory& commonTaskFactory) {
    _resourceController = Self(&resourceController);
    _taskHolder = commonTaskFactory.CreateHolder();
}

void LocalizationManager::AddStrings(Ref<LocalizedStrings> value) {
    Require(value, "value");
    TraceLocalization("AddStrings: ", value, " (has ", _localizedStringsList.size(), " groups for now)");
    // The same object would also fail the next test, having the same name and locale; this one
    // gives the more exact message.
    if (std::count(_localizedStringsList.begin(), _localizedStringsList.end(), value) > 0) {
        throw InvalidOperationException("Attempt to add localized strings that has been added already!");
    }
    if (HasStrings(value->groupName(), value->locale())) {
        throw InvalidOperationException(Concat("Attempt to add localized strings with the same group name (",
                                               value->groupName(), ") and locale (", value->locale().locale(), ")!"));
    }
    // The name is read before the move below, which gives the reference away.
    TraceLocalization("Added group ", value->groupName());
    _localizedStringsList.push_back(std::move(value));
}

// Goes by name alone, so groups of that name are removed in every locale.
void LocalizationManager::RemoveStrings(std::string_view groupName) {
    std::erase_if(_localizedStringsList, [&](const auto& group) { return group->groupName() == groupName; });
}

void LocalizationManager::RemoveStrings(const Locale& locale) {
    TraceLocalization("RemoveStrings for locale: ", locale);
    // The region is ignored: `en-US` also removes a group of `en-RU`.
    std::erase_if(_localizedStringsList,
                  [language = locale.language()](const auto& group) { return group->locale().language() == language; });
}

void LocalizationManager::RemoveStrings(const Ref<LocalizedStrings>& strings) {
    TraceLocalization("RemoveStrings: ", strings);
    std::erase(_localizedStringsList, Require(strings, "strings"));
}

bool LocalizationManager::HasStrings(std::string_view groupName, const Locale& locale) const {
    // Here the region does count: a group loaded for `en-US` is not found for `en-RU`, though
    // `GetString` would read from it under either.
    return std::any_of(_localizedStringsList.begin(), _localizedStringsList.end(),
                       [&](const auto& group) { return group->groupName() == groupName && group->locale() == locale; });
}

std::string LocalizationManager::GetString(std::string_view key) const {
    if (const LocalizedStrings* group = FindGroup(key)) {
        // `FindGroup` returns only a group that has the key, so there is a text to dereference.
        return *group->GetString(key);
    }
    if (_currentLocale) {
        LogUtil::Error(Concat("String for key '", key, "' not found, locale: ", _currentLocale->locale()), typeName());
    } else {
        LogUtil::Error(Concat("Trying get string for '", key, "' when current locale is not set"), typeName());
    }
    // The last resorts in order: a built-in text, in English while no locale is set, then the key
    // itself.
    return std::string(BuiltInText(key, _currentLocale ? _currentLocale->language() : Language::En).value_or(key));
}

bool LocalizationManager::HasString(std::string_view key) const {
    return FindGroup(key) != nullptr;
}

bool LocalizationManager::ReplaceString(std::string_view key, std::string value) {
    if (LocalizedStrings* group = FindGroup(key)) {
        // This is the group that `GetString` reads, so the new text shows at the next lookup. A
        // later group with the same key keeps its own text.
        group->SetString(key, std::move(value));
        return true;
    }
    // Only a missing locale is logged; with a locale set, an unknown key gives just false.
    if (!_currentLocale) {
        LogUtil::Error(Concat("Trying replace string for '", key, "' when current locale is not set"), typeName());
    }
    return false;
}

Ref<IResource<Sprite>> LocalizationManager::GetSpriteResource(std::string key, std::string sheetName,
                                                              std::string sheetDirPath, bool byVariant,
                                                              AssetType assetType) {
    // Traced before the strings are moved into the asset below.
    TraceLocalization("GetSpriteResource for <", key, ">, sheetDirPath: ", sheetDirPath, ", sheetName=", sheetName,
                      ", currentLocale: ", _currentLocale, ", assetType: ", assetType);
    // Without a locale the sprite is still requested, with `None` as its language.
    const Language language = _currentLocale ? _currentLocale->language() : Language::None;
    Ref<IResource<Sprite>> resource = _resourceController->GetResource<Sprite>(Asset::LocalizedSprite(
        std::move(key), std::move(sheetName), std::move(sheetDirPath), language, byVariant, assetType));
    // Without a loader there is nothing to start, and the resource is returned all the same.
    if (Ref<ITask> load = _resourceController->CreateResourceLoader(resource)) {
        // Run through the holder so that disposal can interrupt a load still under way.
        _taskHolder->Execute(std::move(load), &LogFailedSpriteLoad);
    }
    return resource;
}

void LocalizationManager::DoManagedDispose() {
    // Loads are interrupted before the resource controller is let go.
    if (const Ref<TaskHolder> holder = std::exchange(_taskHolder, nullptr)) {
        holder->Interrupt();
        holder->Dispose();
    }
    _resourceController = nullptr;
    _localizedStringsList.clear();
    _currentLocale.reset();
    // Comes last, as it may release the last reference to this manager; no member may be touched
    // after it.
    SetLocalizationManager(nullptr);
}

// Const, yet it gives a group that can be changed, which `ReplaceString` needs; the list itself
// stays as it is.
LocalizedStrings* LocalizationManager::FindGroup(std::string_view key) const {
    // Precedes the test of the locale, so an empty key is refused even while no locale is set.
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
