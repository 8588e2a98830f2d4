/*
 * Settles the locale at setup and from then on makes load tasks and answers whether a chapter's
 * texts are loaded, both for that locale. The device's language is mapped to one of the game's, or
 * to the default. The manager keeps the locale, and each request reads it back from there through
 * `currentLocale()`. `Setup` must therefore come first, and after disposal requests that need the
 * locale throw.
 */
#include "localization/localization_controller.h"

#include "app/engine/application_manager.h"
#include "localization/localization_load_task.h"
#include "localization/localization_manager.h"

namespace calverin {
namespace {

Language GetLanguage(SystemLanguage systemLanguage) {
    switch (systemLanguage) {
        case SystemLanguage::English:
            return Language::En;
        case SystemLanguage::Russian:
            return Language::Ru;
        default:
            // `None` means that the game does not speak the language; `ChooseLanguage` replaces
            // it, so it never reaches the constructor of `Locale`, which would throw.
            return Language::None;
    }
}

}  // namespace

void LocalizationController::Setup(IResourceController& resourceController, ICommonTaskFactory& commonTaskFactory,
                                   ILocalizationTaskFactory& taskFactory, ILocalizationManager& localizationManager,
                                   IApplicationManager& applicationManager) {
    _taskFactory = &taskFactory;
    _localizationManager = Self(&localizationManager);
    // From here on the static accessor of `LocalizationManager` gives this same manager.
    LocalizationManager::SetLocalizationManager(_localizationManager);
    localizationManager.Setup(resourceController, commonTaskFactory);
    localizationManager.setCurrentLocale(Locale(ChooseLanguage(applicationManager)));
    Trace("Set currentLocale: ", localizationManager.currentLocale());
    SetupComplete();
}

Ref<ITask> LocalizationController::CreateStartupLocalizationLoadTask() {
    // Read before the factory pointer is used, so that a call before `Setup` ends in the exception
    // of `currentLocale()` and not in a null dereference.
    const Locale locale = currentLocale();
    return _taskFactory->CreateStartupLocalizationLoadTask(locale);
}

Ref<ITask> LocalizationController::CreateChapterLocalizationLoader(SeasonChapter chapter) {
    if (chapter.season == 0) {
        throw ArgumentOutOfRangeException("season", "season must not be equal or less zhen zero.");
    }
    const Locale locale = currentLocale();
    return _taskFactory->CreateLocalizationLoad(chapter, locale);
}

// Makes no test of the season itself, unlike `CreateChapterLocalizationLoader`.
Ref<ITask> LocalizationController::CreateOriginChapterLocalizationLoad(SeasonChapter chapter) {
    const Locale locale = currentLocale();
    return _taskFactory->CreateOriginChapterLocalizationLoad(chapter, locale);
}

bool LocalizationController::HasChapterLocalization(SeasonChapter chapter) const {
    const Locale locale = currentLocale();
    // The group name must be built from the same asset that the task factory loads, since the load
    // task names its group by that asset. If the two differ, a loaded chapter is reported as
    // absent.
    return _localizationManager->HasStrings(GetLocalizationGroupName(Asset::ChapterLocalization(chapter, locale)),
                                            locale);
}

bool LocalizationController::HasOriginChapterLocalization(SeasonChapter chapter) const {
    const Locale locale = currentLocale();
    return _localizationManager->HasStrings(
        GetLocalizationGroupName(Asset::ChapterOriginComicsLocalization(chapter, locale)), locale);
}

void LocalizationController::DoManagedDispose() {
    // The member is emptied before the manager is disposed of, so a repeated call finds nothing to
    // do. The local reference keeps the manager alive while its own disposal clears the static
    // one.
    if (const Ref<ILocalizationManager> manager = std::exchange(_localizationManager, nullptr)) {
        manager->Dispose();
    }
}

// A device in Russian gives `Ru`, one in English `En`, and one in a third language goes through
// `None` to the default, `En`.
Language LocalizationController::ChooseLanguage(const IApplicationManager& applicationManager) const {
    const Language language = GetLanguage(applicationManager.systemLanguage());
    Trace("App manager: systemLanguage=", applicationManager.systemLanguage(), "->", language);
    if (language != Language::None) {
        return language;
    }
    Trace("Language is not supported, using default: ", ApplicationLanguage::kDefault);
    return ApplicationLanguage::kDefault;
}

Locale LocalizationController::currentLocale() const {
    if (!_localizationManager) {
        throw InvalidOperationException("Localization manager hasn't been initialized yet!");
    }
    if (!_localizationManager->currentLocale()) {
        throw InvalidOperationException("Current locale hasn't been set yet!");
    }
    return *_localizationManager->currentLocale();
}

}  // namespace calverin
