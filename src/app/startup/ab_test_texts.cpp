/*
 * Overwrites chosen texts of the loaded locale with their experiment wording, so later lookups by
 * the usual key find the new text.
 */
#include "app/startup/ab_test_texts.h"

#include "localization/localization_manager.h"

namespace calverin::ABTest {
namespace {

// The second key is written out because it does not always just add _tmp: match3_1 becomes
// match3_1_1_tmp. No replacement is itself a key to replace, so the order of the rows is free.
constexpr struct {
    std::string_view key;
    std::string_view replacement;
} kNewElementTexts[] = {
    {"preloader_hint_0", "preloader_hint_0_tmp"},
    {"preloader_hint_1", "preloader_hint_1_tmp"},
    {"tutorial_text_match3_1", "tutorial_text_match3_1_1_tmp"},
    {"tutorial_text_match3_3", "tutorial_text_match3_3_1_tmp"},
    {"tutorial_text_glass_0", "tutorial_text_glass_0_tmp"},
    {"tutorial_text_chain_0", "tutorial_text_chain_0_tmp"},
    {"tutorial_text_ice_0", "tutorial_text_ice_0_tmp"},
    {"tutorial_text_comboLine_0", "tutorial_text_comboLine_0_tmp"},
    {"tutorial_text_comboBomb_0", "tutorial_text_comboBomb_0_tmp"},
    {"tutorial_text_comboRainbow_0", "tutorial_text_comboRainbow_0_tmp"},
    {"tutorial_text_comboRainbow_1", "tutorial_text_comboRainbow_1_tmp"},
};

}  // namespace

void ABTestSettingDidSet(ILocalizationManager& localizationManager) {
    if (!useNewElements || !localizationManager.currentLocale()) {
        return;
    }
    for (const auto& [key, replacement] : kNewElementTexts) {
        // A locale that lacks the key is left without it.
        if (localizationManager.HasString(key)) {
            localizationManager.ReplaceString(key, localizationManager.GetString(replacement));
        }
    }
}

}  // namespace calverin::ABTest
