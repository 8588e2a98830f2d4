// What the experiments change in the texts, once start-up has loaded them.
#pragma once

#include "app/options/ab_test.h"

namespace calverin {

class ILocalizationManager;

namespace ABTest {

/// Makes the loaded texts that describe the board speak of the "Element" art.
void ABTestSettingDidSet(ILocalizationManager& localizationManager);

}  // namespace ABTest
}  // namespace calverin
