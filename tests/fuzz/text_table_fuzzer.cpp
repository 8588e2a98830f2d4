// Any bytes must give a group of texts or an `ArgumentException`, as a localisation file does when the game loads it.
// Each text must then fill its placeholders or refuse them with a `FormatException`, and its markup must parse.
#include "base/exceptions.h"
#include "base/format.h"
#include "localization/localization_parser.h"
#include "localization/localized_strings.h"
#include "platform/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace calverin;
    const Ref<LocalizedStrings> strings = Make<LocalizedStrings>(Locale(Language::En), "calverin_en.txt_en");
    std::vector<std::string> values;
    try {
        LocalizationParser::Parse(
            {data, size},
            [&](std::string_view key, std::string value) {
                values.push_back(value);
                strings->AddString(key, std::move(value));
            },
            nullptr, /*allowEmpty=*/true);
    } catch (const ArgumentException&) {
    }
    for (const std::string& value : values) {
        try {
            Format(value, 7, -12, "Orwen");
        } catch (const FormatException&) {
        }
        ParseRichText(value);
    }
    return 0;
}
