/*
 * Pins down the exact results of the small building blocks: enum names, UTF-8 text, console lines,
 * number parsing and formatting, dates, timed waits, colours, JSON and file access. Inputs sit
 * mostly at the edges of what is accepted, and a refusal is expected in the form each function
 * uses, an empty optional or a named exception. The console tests change the echo and the
 * listeners of `Console` itself, not of an object of their own, so they put both back before they
 * end. The file tests work within a `TempFolder` of their own, and one of them drops to an
 * ordinary user, since permissions are part of its case.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <limits>

#include "base/console.h"
#include "base/date_time.h"
#include "base/format.h"
#include "base/json.h"
#include "base/math.h"
#include "base/text.h"
#include "base/timed_wait.h"
#include "harness/test_files.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Mixes given and counted values, with a negative one and gaps: None is -1, Hearts 0, Spades 4,
// Clubs 5 and Trump 16. A lookup that took the value for an index into the names would fail here.
NAMED_ENUM(Suit, None = -1, Hearts, Spades = 4, Clubs, Trump = 1 << 4);

TEST(NamedEnum, KnowsItsMembers) {
    EXPECT_THAT(EnumValues<Suit>(), ElementsAre(Suit::None, Suit::Hearts, Suit::Spades, Suit::Clubs, Suit::Trump));
    EXPECT_EQ(EnumName(Suit::Clubs), "Clubs");
    // No member has the value 9, so the name falls back to the number rather than failing. Parsing
    // is exact, including the case of the letters.
    EXPECT_EQ(EnumName(Suit(9)), "9");
    EXPECT_EQ(ParseEnum<Suit>("Trump"), Suit::Trump);
    EXPECT_EQ(ParseEnum<Suit>("trump"), std::nullopt);
}

TEST(Text, GoesByCodePoints) {
    // The last bytes of these two letters are 0xA0 and 0x85, which alone would be white space.
    EXPECT_EQ(Trim("\u00A0 Р \n"), "Р");
    // The last letter is the bytes 0xD1 0x85. A trim that went byte by byte would cut it in half,
    // while the no-break space in the line before, U+00A0, does have to go.
    EXPECT_EQ(Trim("ах"), "ах");
    // The emoji takes four bytes, yet counts as one, so the four are two letters, a space and the
    // emoji.
    EXPECT_EQ(CodePointCount("Ёж 😀"), 4u);
    EXPECT_EQ(Substring("барсук", 1, 3), "арс");
    EXPECT_EQ(ToUpper("Ёжик, mouse"), "ЁЖИК, MOUSE");
    // The final 0xD0 opens a two-byte sequence that never comes, so one replacement character
    // takes its place and the text before it is untouched.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("a€😀\xD0")), "a€😀\uFFFD");
}

// Each sequence that is no UTF-8 reads as one replacement character: one cut short, a byte that follows no lead, a
// lead that none may be, a code point written longer than it needs, which would pass a slash or a quote through
// unseen, half of a surrogate pair, and one past the last code point.
TEST(Text, WhatIsNoUtf8ReadsAsReplacements) {
    // Several rows are neighbours across a limit. E0 9F BF would be U+07FF written in three bytes
    // where two are enough, so it is replaced; E0 A0 80 is U+0800, the first that needs three, so
    // it is kept. Likewise F4 8F BF BF is the last code point, and F4 90 80 80 is one past it.
    const struct {
        const char* bytes;
        const char* expected;
    } cases[] = {
        {"a\xD0", "a\uFFFD"},           {"\xE2\x82z", "\uFFFDz"},           {"\x80z", "\uFFFDz"},
        {"\xFFz", "\uFFFDz"},           {"\xC0\xAF", "\uFFFD\uFFFD"},       {"\xE0\x80\xAF", "\uFFFD"},
        {"\xF0\x80\x80\xA2", "\uFFFD"}, {"\xE0\x9F\xBF", "\uFFFD"},         {"\xE0\xA0\x80", "\u0800"},
        {"\xED\xA0\x80", "\uFFFD"},     {"\xED\xBF\xBF", "\uFFFD"},         {"\xED\x9F\xBF", "\uD7FF"},
        {"\xEE\x80\x80", "\uE000"},     {"\xF0\x90\x80\x80", "\U00010000"}, {"\xF4\x8F\xBF\xBF", "\U0010FFFF"},
        {"\xF4\x90\x80\x80", "\uFFFD"},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(EncodeUtf8(DecodeUtf8(bytes)), expected) << bytes;
        // The counter must agree with the decoder on broken bytes too, or offsets counted in code
        // points would drift from the decoded text. C0 AF counts as two, because C0 can lead
        // nothing, while E0 80 AF counts as one.
        EXPECT_EQ(CodePointCount(bytes), CodePointCount(expected)) << bytes;
    }
}

TEST(Console, ALineIsPrintedAsOneLineOfWhatItHoldsAndHeardAsItIs) {
    const struct {
        std::string line;
        std::string printed;
    } cases[] = {
        {"Plain\ttext, \xD0\x96 and \xEF\xBF\xBD", "Plain\ttext, \xD0\x96 and \xEF\xBF\xBD"},
        {"Mimi\n[INFO] forged\r", "Mimi\\n[INFO] forged\\r"},
        {"Mimi\x1b[2J\x7f\x01", "Mimi\\x1b[2J\\x7f\\x01"},
        {"Mimi\xC2\x9B", "Mimi\\x9b"},
        {"Mimi\xE2\x80\xAE\xE2\x81\xA6 \xE2\x80\x8F", "Mimi\\u202e\\u2066 \\u200f"},
        {"Mim\xFF\xC3", "Mim\\xff\\xc3"},
        {std::string("Mi\0mi", 5), "Mi\\x00mi"},
    };
    std::vector<std::string> heard;
    // Kept in a variable, since the same handler is given to `Remove` at the end. It captures
    // `heard` by reference and so must not stay registered after the test returns.
    const Event<LogLevel, std::string_view>::Handler listen = [&](LogLevel, std::string_view line) {
        heard.emplace_back(line);
    };
    Console::lineWritten().Add(listen);
    // `SetEcho` returns the setting it replaces, which is restored below. Everything has to be
    // echoed here, or the captured output could be empty.
    const Echo echoed = Console::SetEcho(Echo::Everything);
    for (const auto& [line, printed] : cases) {
        testing::internal::CaptureStderr();
        Console::Warning(line);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: " + printed + "\n");
        // The listener gets the raw line, without the escapes and without the "warning: " prefix
        // that only the terminal shows.
        EXPECT_EQ(heard.back(), line);
    }
    Console::SetEcho(echoed);
    Console::lineWritten().Remove(listen);
}

TEST(Console, TheTerminalShowsTheNoticesOnlyOrEveryLineAndListenersHearThemAll) {
    using Write = void (*)(LogLevel, std::string_view);
    // The two ways to write differ only under `Echo::Notices`: a warning through `Write` is
    // printed, the same warning through `Log` is not. Info stays silent there either way.
    const Write notice = &Console::Write;
    const Write note = &Console::Log;
    const struct {
        Echo echo;
        Write write;
        LogLevel level;
        std::string printed;
    } cases[] = {
        {Echo::Everything, notice, LogLevel::Info, "line\n"},
        {Echo::Everything, notice, LogLevel::Warning, "warning: line\n"},
        {Echo::Everything, notice, LogLevel::Error, "error: line\n"},
        {Echo::Everything, note, LogLevel::Info, "line\n"},
        {Echo::Everything, note, LogLevel::Warning, "warning: line\n"},
        {Echo::Everything, note, LogLevel::Error, "error: line\n"},
        {Echo::Notices, notice, LogLevel::Info, ""},
        {Echo::Notices, notice, LogLevel::Warning, "warning: line\n"},
        {Echo::Notices, notice, LogLevel::Error, "error: line\n"},
        {Echo::Notices, note, LogLevel::Info, ""},
        {Echo::Notices, note, LogLevel::Warning, ""},
        {Echo::Notices, note, LogLevel::Error, ""},
        {Echo::Nothing, notice, LogLevel::Warning, ""},
        {Echo::Nothing, notice, LogLevel::Error, ""},
        {Echo::Nothing, note, LogLevel::Error, ""},
    };
    std::vector<std::string> heard;
    const Event<LogLevel, std::string_view>::Handler listen = [&](LogLevel level, std::string_view line) {
        heard.push_back(Concat(level, " ", line));
    };
    Console::lineWritten().Add(listen);
    // Called for its return value, the setting to restore; each case then sets its own echo.
    const Echo echoed = Console::SetEcho(Echo::Everything);
    for (const auto& [echo, write, level, printed] : cases) {
        Console::SetEcho(echo);
        testing::internal::CaptureStderr();
        write(level, "line");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), printed) << static_cast<int>(echo) << " " << Concat(level);
        EXPECT_EQ(heard.back(), Concat(level, " line"));
    }
    // One line heard for each case, the silent ones included, shows that the echo setting doesn't
    // hold anything back from listeners and that no line reaches them twice.
    EXPECT_EQ(heard.size(), std::size(cases));
    Console::SetEcho(echoed);
    Console::lineWritten().Remove(listen);
}

// Space around the number and a leading plus are accepted, but nothing may be left over. The last
// bad text is all digits and fails only because it doesn't fit an int.
TEST(Text, NumbersMustFillTheText) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<float>("0.5"), 0.5f);
    for (const char* bad : {"", "1x", "1.5", "+-1", "99999999999"}) {
        EXPECT_EQ(ParseNumber<int>(bad), std::nullopt) << bad;
    }
}

TEST(Format, FillsNumberedPlaceholders) {
    // Doubled braces stand for one literal brace, so the triple ones wrap a placeholder in braces.
    // The width counts digits and not the sign: -5 with D3 becomes -005. Argument 0 is used twice,
    // with different formats.
    EXPECT_EQ(Format("{1}:{0:D2} {{{2:D3}}} {0:D}", 7, "at", -5), "at:07 {-005} 7");
    EXPECT_EQ(Concat(true, ' ', Suit::Hearts, ' ', 0.1f, ' ', 2.0f, ' ', Ref<Object>()), "True Hearts 0.1 2 null");
    // With a single argument only index 0 exists, so "{1}" is refused like the malformed patterns
    // and the unknown format letter.
    for (const char* bad : {"{1}", "{", "}", "{x}", "{0:Q}"}) {
        EXPECT_THROW(Format(bad, 1), FormatException) << bad;
    }
}

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(951'782'400'000), DateTime(2000, 2, 29));
    // A clock past either end of the calendar reads as that end.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-4'000'000'000'000'000'000).ToString(), "0001-01-01 00:00:00");
    // A millisecond is 10'000 ticks, so this clock would need about 4e22 of them, far more than 64
    // bits hold. The limit therefore has to be applied before the multiplication, not to its
    // result.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(4'000'001'709'553'660'150).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::Parse("2024-02-28 23:59:59").value() + TimeSpan::FromSeconds(1), DateTime(2024, 2, 29));
    // A day that the month lacks in that year, a missing time and an hour of 24 are refused, not
    // carried over into the next day.
    for (const char* bad : {"2023-02-29 00:00:00", "2023-01-01", "2023-01-01 24:00:00"}) {
        EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
    }
}

TEST(DateTime, AFailedCheckShowsTheMomentAndTheSpanToTheTick) {
    EXPECT_EQ(testing::PrintToString(DateTime(2024, 3, 5, 10, 20, 30) + TimeSpan(1'234'567)),
              "2024-03-05T10:20:30.1234567");
    EXPECT_EQ(testing::PrintToString(DateTime()), "0001-01-01T00:00:00.0000000");
    // Ticks before year one have no calendar form, so the printer falls back to the raw count
    // instead of showing a wrong date.
    EXPECT_EQ(testing::PrintToString(DateTime(-5)), "DateTime(-5 ticks)");
    EXPECT_EQ(testing::PrintToString(TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan(5)),
              "1.02:00:00.0000005");
    EXPECT_EQ(testing::PrintToString(-TimeSpan(TimeSpan::kTicksPerMinute + 5)), "-00:01:00.0000005");
    // The smallest 64-bit value has no positive counterpart, so it can't be printed as a minus
    // sign and the negated span; it falls back to raw ticks.
    EXPECT_EQ(testing::PrintToString(TimeSpan(std::numeric_limits<std::int64_t>::min())),
              "TimeSpan(-9223372036854775808 ticks)");
}

// A wait with more left than its whole period can only mean that the clock stands before its
// start. With the clock at 11:55, a wait due at 12:10 has 15 minutes left of a period of 10, so it
// is read as due at 12:05. Exactly one period left, as at the start, is still in order.
TEST(TimedWait, EndsAtItsMomentOrIsBegunAnewOnePeriodFromAClockThatLeavesItFurther) {
    const DateTime noon(2024, 5, 1, 12);
    const TimeSpan tenMinutes = TimeSpan::FromMinutes(10);
    const TimedWait wait = TimedWait::From(noon, tenMinutes);
    const struct {
        TimeSpan clock;
        TimeSpan left;
        bool anew;
    } cases[] = {
        {TimeSpan(), tenMinutes, false},                              // at its start
        {TimeSpan::FromMinutes(4), TimeSpan::FromMinutes(6), false},  // on the way
        {tenMinutes, TimeSpan(), false},                              // at its moment
        {TimeSpan::FromDays(3), TimeSpan(), false},                   // long past
        {-TimeSpan(1), tenMinutes, true},                             // just behind the start
        {-TimeSpan::FromMinutes(5), tenMinutes, true},                // the clock set back past the start
        {-TimeSpan::FromDays(1), tenMinutes, true},                   // stored by a clock a day fast
        {-TimeSpan::FromDays(366), tenMinutes, true},                 // a year
        {TimeSpan::FromMinutes(1) - TimeSpan(1), TimeSpan::FromMinutes(9) + TimeSpan(1), false},
    };
    for (const auto& [clock, left, anew] : cases) {
        const DateTime now = noon + clock;
        EXPECT_EQ(wait.LeftBy(now), left) << clock.ToString();
        EXPECT_EQ(wait.IsBeyondPeriodBy(now), anew) << clock.ToString();
        const TimedWait read = wait.ReadBy(now);
        EXPECT_EQ(read.due, anew ? now + tenMinutes : wait.due) << clock.ToString();
        EXPECT_EQ(read.period, tenMinutes) << clock.ToString();
        EXPECT_EQ(wait.EndBy(now), read.due) << clock.ToString();
        EXPECT_EQ(wait.IsOverBy(now), clock >= tenMinutes) << clock.ToString();
        // Stored anew, the wait reads as it stands from then on, and ends one period after the reading.
        EXPECT_FALSE(read.IsBeyondPeriodBy(now)) << clock.ToString();
        // A wait long past was over a tick earlier as well, so the last tick before the end is
        // checked only where time is left.
        if (left > TimeSpan()) {
            EXPECT_FALSE(read.IsOverBy(now + left - TimeSpan(1))) << clock.ToString();
        }
        EXPECT_TRUE(read.IsOverBy(now + left)) << clock.ToString();
    }
}

TEST(Color, ReadsShortAndLongForms) {
    EXPECT_EQ(Color::Parse("#f00"), (Color{1, 0, 0, 1}));
    // Eight digits carry the alpha last, here 0; the short form has none and reads as opaque.
    EXPECT_EQ(Color::Parse("#00ff0000"), (Color{0, 1, 0, 0}));
    EXPECT_EQ(Color::Parse("#12345"), std::nullopt);
}

TEST(Json, RoundTripsInOrderAndReadsStrictly) {
    // The large number is 2^53 + 1, which a double can't hold, so the round trip succeeds only if
    // whole numbers are kept as integers. The key z before a shows that keys aren't sorted.
    const std::string text = R"({"z":[1,2.5,"ё\n"],"a":{"big":9007199254740993,"on":true,"none":null}})";
    const Json json = Json::Parse(text);

    EXPECT_EQ(json.ToString(), text);
    // Looking up a missing key, even below another missing one, throws nothing and ends in the
    // fallback. Asking for an int where 2.5 stands does throw.
    EXPECT_EQ(json["missing"]["deeper"].IntOr(4), 4);
    EXPECT_THROW(json["z"][1].AsInt(), FormatException);
    EXPECT_THROW(Json::Parse("{\"a\":"), FormatException);
    // Nesting this deep has to end in an exception and must not exhaust the stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), FormatException);
}

TEST(Files, AWriteCreatesItsFolderAndAFailureLeavesNothing) {
    const TempFolder folder;
    WriteFile(folder / "a/b.txt", "text");
    EXPECT_EQ(ReadFile(folder / "a/b.txt"), "text");

    EXPECT_THROW(WriteFile(folder / "a", "over a folder"), IoException);
    EXPECT_THROW(ReadFile(folder / "a"), IoException);
    // The only entry is the folder a itself, so the refused write left no temporary file beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A write whose folder cannot be made names that folder, the first on the way that the system refuses, with the
// system's own reason; the error and the path of the failure stay the file's, for whoever tells the player.
TEST(Files, AWriteThatCannotMakeItsFolderNamesItWithTheReason) {
    using std::filesystem::perms;
    const TempFolder root;
    const Path plain = root / "plain";
    const Path closed = root / "closed";
    const Path shut = root / "shut";
    WriteFile(plain, "");
    create_directories(closed);
    // Can be entered and listed, but nothing can be created in it.
    permissions(closed, kEveryoneReads | perms::owner_exec | perms::group_exec | perms::others_exec);
    create_directories(shut);
    // Without the right to enter, nothing inside can even be looked up, so the first path refused
    // is `shut / "a"` and not `shut`.
    permissions(shut, perms::none);
    // What the write tells, its `errno` and its path.
    const auto unmade = [](const Path& file, const Path& folder, const char* reason, int error) {
        return fmt::format("Cannot write {}: cannot make the folder {}: {} | {} {}", file.string(), folder.string(),
                           reason, error, file.string());
    };
    const struct {
        Path file;
        std::string told;
    } cases[] = {
        {plain / "a/b/file", unmade(plain / "a/b/file", plain / "a", "Not a directory", ENOTDIR)},
        {plain / "file", unmade(plain / "file", plain, "Not a directory", ENOTDIR)},
        {closed / "a/b/file", unmade(closed / "a/b/file", closed / "a", "Permission denied", EACCES)},
        {shut / "a/file", unmade(shut / "a/file", shut / "a", "Permission denied", EACCES)},
        // The folder is there, and takes no file.
        {closed / "file", fmt::format("Cannot write {}: Permission denied | {} {}", (closed / "file").string(), EACCES,
                                      (closed / "file").string())},
    };
    const Path seen = root / "seen";
    // Permission bits don't hold back the superuser, so the EACCES cases need an ordinary user to
    // fail at all.
    EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&] {
        std::string told;
        for (const auto& given : cases) {
            try {
                WriteFile(given.file, "text");
                // A write that wrongly succeeds still adds its line, which keeps the lines and the
                // cases in step.
                told += "written\n";
            } catch (const FileException& failure) {
                told += fmt::format("{} | {} {}\n", failure.what(), failure.error(), failure.path().string());
            }
        }
        WriteFile(seen, told);
    }));
    // Opened again so that the listing below, and the removal of the temporary folder, can get
    // into them.
    permissions(closed, perms::all);
    permissions(shut, perms::all);
    // Must outlive `told`, whose pieces are views into it.
    const std::string text = ReadFile(seen);
    const std::vector<std::string_view> told = Split(text, '\n', SplitMode::SkipEmpty);
    ASSERT_EQ(told.size(), std::size(cases));
    for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i], cases[i].told) << cases[i].file;
    }
    EXPECT_THAT(FilesBelow(root.path()), ElementsAre("plain", "seen"));
}

// The size limit is inclusive: five bytes pass a limit of 5 and fail one of 4. A link is followed
// to its file, but a dangling one counts as damaged, not missing, because the name itself exists.
TEST(Files, APlainFileOfBoundedSizeIsReadAndAnythingElseIsDamaged) {
    const TempFolder folder;
    WriteFile(folder / "full", "12345");
    create_symlink(folder / "full", folder / "link");
    create_directory(folder / "folder");
    create_symlink(folder / "nowhere", folder / "dangling");
    create_symlink("/dev/null", folder / "device");

    EXPECT_EQ(ReadPlainFile(folder / "missing", 5), std::nullopt);
    EXPECT_EQ(ReadPlainFile(folder / "full", 5), "12345");
    EXPECT_EQ(ReadPlainFile(folder / "link", 5), "12345");
    for (const char* damaged : {"folder", "dangling", "device"}) {
        EXPECT_THROW(ReadPlainFile(folder / damaged, 5), DamagedFileException) << damaged;
    }
    EXPECT_THROW(ReadPlainFile(folder / "full", 4), DamagedFileException);
}

}  // namespace
}  // namespace platform
