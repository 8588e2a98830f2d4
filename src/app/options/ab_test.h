// The switches of experiments. Each is set for the whole run.
#pragma once

namespace calverin {

class ILocalizationManager;

struct ABTest {
    /// Whether crystals, and their goal icons, are drawn from the "Element" art.
    static constexpr bool useNewElements = true;

    /// Makes the loaded texts that describe the board speak of that art.
    static void ABTestSettingDidSet(ILocalizationManager& localizationManager);
};

}  // namespace calverin
