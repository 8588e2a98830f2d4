/*
 * Feeds small texts to the localization parser and folds the entries it hands out, and the fault
 * that may end the reading, into one string per case.
 */
#include "localization/localization_parser.h"

#include <gtest/gtest.h>

namespace calverin {
namespace {

/// "[key|value]" for each entry, and then the message of the fault, if any.
std::string Parsed(std::string_view content) {
    std::string text;
    try {
        LocalizationParser::Parse(content, [&](std::string_view key, std::string value) {
            text += "[" + std::string(key) + "|" + value + "]";
        });
    } catch (const ArgumentException& fault) {
        text += fault.message();
    }
    return text;
}

TEST(LocalizationFiles, AreReadLineByLineUpToTheFirstFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"a=b=c\r\n# note\n // note\n\n _k1= x \nK_2=", "[a|b=c][_k1| x][K_2|]"},
        {"a=one\\ntwo\\t", "[a|one\ntwo\\t]"},
        {"a=лёх\nb=Р", "[a|лёх][b|Р]"},
        {"\n\na=1\n\nkey = value", "[a|1]Invalid key at line 3"},
        {"1k=v", "Invalid key at line 1"},
        {"a=1\nwords", "[a|1]Equality sign (=) has not been found at line 2"},
        {"# note", "Lines with key=value hasn't been found!"},
        {" \n", "Content is empty!"},
    };
    for (const auto& [content, expected] : cases) {
        EXPECT_EQ(Parsed(content), expected);
    }
}

}  // namespace
}  // namespace calverin
