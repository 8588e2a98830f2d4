/*
 * Fills one English string table with every catalogue key as its own text, then installs a manager
 * over it as the global one, remembering the former manager until destruction.
 */
#include "game_harness/test_texts.h"

#include "localization/lang.h"
#include "localization/localization_manager.h"
#include "localization/localized_strings.h"

namespace calverin {

TestTexts::TestTexts()
    : _previousManager(LocalizationManager::instance()),
      _strings(Make<LocalizedStrings>(Locale(Language::En), "test")) {
    for (const LocalizedString* entry : Lang::All()) {
        Set(entry->key(), std::string(entry->key()));
    }
    const auto manager = Make<LocalizationManager>();
    manager->setCurrentLocale(_strings->locale());
    manager->AddStrings(_strings);
    LocalizationManager::SetLocalizationManager(manager);
}

TestTexts::~TestTexts() {
    // Puts back the manager found at construction, so overlapping instances have to end in reverse
    // order.
    LocalizationManager::SetLocalizationManager(_previousManager);
}

void TestTexts::Set(std::string_view key, std::string text) {
    _strings->SetString(key, std::move(text));
}

}  // namespace calverin
