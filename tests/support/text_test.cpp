/*
 * Checks the text helpers with tables of input and expected output: word forms, durations,
 * phrases, reading time, trimming, and the parsing of versions, paths and conditions. TestTexts
 * supplies the localised texts; names such as hour_2 and day_5 in the results show which word form
 * was chosen. Cyrillic cases make sure that characters are counted and not bytes.
 */
#include <gmock/gmock.h>

#include <climits>

#include "base/text.h"
#include "game_harness/test_texts.h"
#include "localization/lang.h"
#include "support/conditions.h"
#include "support/text/component_path.h"
#include "support/text/formatting.h"
#include "support/text/parsing.h"
#include "support/text/phrases.h"

namespace calverin {
namespace {

// The last two digits decide, as Russian has it: 111 to 114 take the form of 11 to 14, that of five ("111 дней",
// "112 дней"), and not those of 1 to 4.
TEST(Formatting, AWordAgreesWithItsNumber) {
    const std::pair<int, int> cases[] = {{0, 5},   {1, 1},   {-1, 1},   {4, 2},   {5, 5},         {11, 5},
                                         {14, 5},  {21, 1},  {22, 2},   {100, 5}, {101, 1},       {111, 5},
                                         {112, 5}, {114, 5}, {-113, 5}, {122, 2}, {1'000'011, 5}, {INT_MIN, 5}};
    for (const auto& [count, form] : cases) {
        // The sign plays no part, so -113 goes by 13. INT_MIN, which has no positive counterpart
        // in an int, ends in 48 and takes the form 5.
        EXPECT_EQ(Decline(count, 1, 2, 5), form) << count;
    }
    EXPECT_EQ(Decline(0, 1, 2, 5, 0), 0);

    TestTexts texts;
    texts.Set("timer_hours", "{1}: {0}");
    // Here {0} is the number and {1} the word, so a text can put them in either order.
    EXPECT_EQ(FormatHours(Lang::timerHours, 3), "hour_2: 3");
}

// Up to 1800 seconds the units are minutes and seconds, then hours and minutes; from 86400 on
// there is a single unit, days, and from 604800 weeks. The rest is cut off, not rounded: 604799 is
// still 6 days. A negative time counts as 0. The second form drops a zero unit, but keeps "0~ss"
// when nothing else is left.
TEST(Formatting, ADurationTakesTheUnitsOfItsSize) {
    const TestTexts texts;
    const struct {
        int seconds;
        const char* padded;
        const char* withoutZero;
    } cases[] = {
        {-5, "00~mm 00~ss", "0~ss"},    {65, "01~mm 05~ss", "01~mm 05~ss"}, {1800, "30~mm 00~ss", "30~mm"},
        {1801, "00~hh 30~mm", "30~mm"}, {3600, "01~hh 00~mm", "1~hh"},      {86399, "23~hh 59~mm", "23~hh 59~mm"},
        {86400, "1~day_1", "1~day_1"},  {604799, "6~day_5", "6~day_5"},     {604800, "1~week_1", "1~week_1"},
    };
    // "~" stands for the no-break space that keeps a number on the line of its unit.
    const auto spaced = [](const char* text) { return platform::ReplaceAll(text, "~", "\u00A0"); };
    for (const auto& [seconds, padded, withoutZero] : cases) {
        EXPECT_EQ(FormatSeconds(seconds), spaced(padded)) << seconds;
        EXPECT_EQ(FormatSeconds(seconds, true), spaced(withoutZero)) << seconds;
    }
}

TEST(Phrases, GetTheAssistantsName) {
    TestTexts texts;
    texts.Set("mouse_default_name", "Pip");
    EXPECT_EQ(MouseName(""), "Pip");
    EXPECT_EQ(MouseName("Ada"), "Ada");
    EXPECT_EQ(ReplaceMouseName("%mouse_name%! %mouse_name%?", "Ada"), "Ada! Ada?");
    EXPECT_THAT(ReplaceMouseName(std::vector<std::string>{"Hi", "%mouse_name%"}, ""),
                testing::ElementsAre("Hi", "Pip"));
    EXPECT_THROW(ReplaceMouseName("", "Ada"), ArgumentNullOrEmptyException);
}

// A bracket runs to the first closing one, and is left as it stands when empty, unclosed or broken
// across lines.
TEST(Phrases, BracketsBecomeColour) {
    const std::pair<const char*, const char*> cases[] = {
        {"[key] and [key]!", "<color=red>key</color> and <color=red>key</color>!"},
        {"[a[b]c]", "<color=red>a[b</color>c]"},
        {"empty []", "empty []"},
        {"[a\nb] [в]", "[a\nb] <color=red>в</color>"},
        {"open [", "open ["},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Highlight(text, "red"), expected);
    }
    EXPECT_EQ(ColoredValueOfCount(3, 5, "red"), "<color=red>3</color>/5");
}

// The text 1234 comes to 0.5 + 4 * 0.25 = 1.5 and is raised to the least time, 2. In the Russian
// case only тут, был and дом count; the words of two letters add nothing, though they take four
// bytes each.
TEST(Phrases, ReadingTimeCountsLongWordsAndDigits) {
    const std::pair<const char*, float> cases[] = {
        {"", 2},
        {"1234", 2},
        {"a well-known badger, is it?", 0.5f + 0.55f * 4},
        {"да ну он же не тут был дом", 0.5f + 0.55f * 3},
        {"room 221b on 1890", 0.5f + 0.55f + 0.25f * 7},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_FLOAT_EQ(EstimateReadTime(text), seconds) << text;
    }
}

// In UTF-8 х ends in the byte 85 and Р in A0, so trimming by bytes would cut the final Р in two.
TEST(Parsing, GoesByCodePoints) {
    // These two letters end in the bytes that, as characters, are white space.
    EXPECT_EQ(TrimLatin1("\u00A0\t хР\u0085 "), "хР");
    EXPECT_EQ(TrimLatin1("\u2003a "), "\u2003a");
    EXPECT_EQ(TrimLatin1(" \t"), "");
    EXPECT_TRUE(IsDigitAt("я1", 1));
    EXPECT_FALSE(IsDigitAt("1", 1) || IsDigitAt("1", -1));
}

TEST(Parsing, SystemVersion) {
    EXPECT_EQ(GetAndroidVersion("Android OS 9 / API-28"), "9");
    EXPECT_EQ(GetAndroidVersion("Android OS 10.0.1 "), "10.0.1");
    // A version has at most three numbers and must be followed by a space, which "Android OS 9"
    // lacks.
    for (const char* other : {"", "Linux 6.1 x86", "Android OS 9", "Android OS 1.2.3.4 x", "Android OS Q x"}) {
        EXPECT_EQ(GetAndroidVersion(other), "Unknown") << other;
    }
}

TEST(Parsing, ElementPaths) {
    // A missing index reads as 1, whereas one that is no number gives 0 and leaves the brackets in
    // the name.
    const std::pair<const char*, PathNode> cases[] = {
        {"Button[3]", {"Button", 3}}, {"Button", {"Button", 1}}, {"Button[x]", {"Button[x]", 0}}, {"[2]", {"[2]", 1}}};
    for (const auto& [text, node] : cases) {
        EXPECT_EQ(ComponentPathUtil::ParsePathNode(text), node) << text;
    }
    EXPECT_EQ(ComponentPathUtil::GetPath(
                  {ComponentPathUtil::GetPathNode("Panel", 0), ComponentPathUtil::GetPathNode("Button", 2)}),
              "Panel/Button[2]");
    EXPECT_THAT(ComponentPathUtil::SplitPath("a//b"), testing::ElementsAre("a", "", "b"));
}

TEST(Parsing, Conditions) {
    // The second text lists which of 1, 2 and 3 stand in that relation to 2.
    const std::pair<const char*, const char*> holdsAgainstTwo[] = {
        {"<", "1"}, {"<=", "12"}, {"=", "2"}, {">=", "23"}, {">", "3"}};
    for (const auto& [sign, expected] : holdsAgainstTwo) {
        std::string holds;
        for (const int value : {1, 2, 3}) {
            holds += Check(TryParseMathRelation(sign).value(), value, 2) ? ToText(value) : "";
        }
        EXPECT_EQ(holds, expected);
    }
    EXPECT_FALSE(TryParseMathRelation("==") || TryParseMathRelation("=>") || TryParseLogicOperator("xor"));
    EXPECT_EQ(TryParseLogicOperator("and"), LogicOperator::And);
    EXPECT_EQ(TryParseLogicOperator("||"), LogicOperator::Or);
}

}  // namespace
}  // namespace calverin
