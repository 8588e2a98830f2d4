// Makes `Lang` readable in a test that loads no localisation file.
#pragma once

#include <string>
#include <string_view>

#include "base/object.h"

namespace calverin {

class ILocalizationManager;
class LocalizedStrings;

/// While it exists, an English manager is installed in which each entry of `Lang` reads as its own key.
class TestTexts {
public:
    TestTexts();
    TestTexts(const TestTexts&) = delete;
    TestTexts& operator=(const TestTexts&) = delete;
    ~TestTexts();

    /// Gives a text to any key, of the catalogue or not.
    void Set(std::string_view key, std::string text);

private:
    Ref<ILocalizationManager> _previousManager;
    Ref<LocalizedStrings> _strings;
};

}  // namespace calverin
