/*
 * Runs console lines against a small table of commands and compares the text written in reply. The
 * commands in the table echo their parsed arguments or throw, so one written line shows which
 * overload was picked and what its arguments became. LinesOf builds the table, listens to the
 * platform console while RunCommandLine works and returns what it heard. The test then expects
 * exactly one line per case, be it a call, a usage text or an error.
 */
#include "debug/console/command.h"

#include <gtest/gtest.h>

#include "base/console.h"
#include "base/format.h"
#include "match3/model/level/booster_type.h"

namespace calverin::debug {
namespace {

/// Every command writes what it was called with.
template <class... Values>
void EchoCall(Values... values) {
    // The expansion puts a slash before each value, so -0.5 and true give "call/-0.5/True". One
    // empty string gives "call/", which keeps it apart from a call without arguments, "call".
    platform::Console::Info(Concat("call", ("/" + ToText(values))...));
}

void EchoList(const std::vector<int>& values) {
    // The other prefix shows that the list overload of Bonus ran, and an empty list still leaves
    // "list/".
    platform::Console::Info("list/" + Join(values, "/"));
}

void ThrowFromCommand() {
    throw InvalidOperationException("broken");
}

std::vector<std::string> LinesOf(std::string_view line) {
    // Bonus is listed twice with different argument types and Run with different argument counts,
    // so the arguments have to decide between them. The usage text expected for Bonus names both
    // forms in the order of this table.
    const Command commands[] = {
        {"Plain", &EchoCall<>},
        {"Scale", &EchoCall<float, bool>},
        {"Give", &EchoCall<BoosterType, int>},
        {"Title", &EchoCall<std::uint16_t, std::string>},
        {"Bonus", &EchoCall<int>},
        {"Bonus", &EchoList},
        {"Run", &EchoCall<std::string, std::string>},
        {"Run", &EchoCall<std::string>},
        {"Break", &ThrowFromCommand},
    };
    std::vector<std::string> lines;
    // Kept in a variable because Remove is given the same handler as Add. It writes to a local by
    // reference, so it has to be removed before the function returns.
    const Event<LogLevel, std::string_view>::Handler listener = [&](LogLevel, std::string_view text) {
        lines.emplace_back(text);
    };
    platform::Console::lineWritten().Add(listener);
    // The echo is off only while the line runs, and the earlier setting is put back. The listener
    // is expected to hear the lines all the same.
    const platform::Echo echo = platform::Console::SetEcho(platform::Echo::Nothing);
    RunCommandLine(commands, line);
    platform::Console::SetEcho(echo);
    platform::Console::lineWritten().Remove(listener);
    return lines;
}

TEST(ConsoleCommands, ALineRunsOneCommandOrEarnsOneLine) {
    const std::string badGive = "Bad arguments. Usage: Give <None|Rainbow|Moves|Bombs|Hammer|Explosive> <int>";
    const std::string badScale = "Bad arguments. Usage: Scale <float> <true|false>";
    const std::string badBonus = "Bad arguments. Usage: Bonus <int> or Bonus <[int, ...]>";
    // Names and truth words match in any case: "plain" finds Plain. Numbers are tried at the edges
    // of their types, so 65535 fits uint16 and 65536 does not. A booster may be given by number, 1
    // being Rainbow, but 6 is past the last name. Quotes make an argument text, so Bonus "2" is
    // refused where Bonus 2 runs. Commas and spaces both part list items, yet an empty place as in
    // [1,,2] is refused.
    const std::pair<std::string, std::string> cases[] = {
        {"  plain ", "call"},
        {"Scale -0.5 TRUE", "call/-0.5/True"},
        {"Scale 2\t0", "call/2/False"},
        {"Give hammer +3", "call/Hammer/3"},
        {"Give 1 -3", "call/Rainbow/-3"},
        {"Title 65535 \"Дело о \\\"ключе\\\"\"", "call/65535/Дело о \"ключе\""},
        {"Bonus 2", "call/2"},
        {"Bonus [1, 2 3]", "list/1/2/3"},
        {"Bonus []", "list/"},
        {R"(Run 'a = "x\n"' b)", R"(call/a = "x\n"/b)"},
        {"Run \"\"", "call/"},
        {"Scale .5 1", "call/0.5/True"},
        {"Give none 0", "call/None/0"},
        {"Give Hammer -2147483648", "call/Hammer/-2147483648"},
        {"Title 0 [a]", "Bad arguments. Usage: Title <uint16> <text>"},
        {"Run 'a\xff\x01'", "call/a\xff\x01"},

        {"Nothing 1", "Unknown command: Nothing"},
        {"Plain 1", "Bad arguments. Usage: Plain"},
        {"Scale nan true", badScale},
        {"Scale 1 yes", badScale},
        {"Give Spoon 1", badGive},
        {"Give 9 1", badGive},
        {"Give Hammer 1.5", badGive},
        {"Give Hammer 2147483648", badGive},
        {"Title 65536 a", "Bad arguments. Usage: Title <uint16> <text>"},
        {"Bonus \"2\"", badBonus},
        {"Bonus [1, x]", badBonus},
        {"Bonus [1", "The closing ] is missing."},
        {"Run \"a\\", "The closing \" is missing."},
        {"Run \"a\"b", "A space is missing before b"},
        {"Break", "Break: " + Describe(InvalidOperationException("broken"))},
        // Each kind of argument with what does not fit it, and a command given too few or too many.
        {"Give Hammer", badGive},
        {"Give Hammer 1 2", badGive},
        {"Give", badGive},
        {"Give Hammer -2147483649", badGive},
        {"Give Hammer 0x10", badGive},
        {"Give Hammer 1e3", badGive},
        {"Give Hammer ''", badGive},
        {"Give Hammer \"1\"", badGive},
        {"Give Hammer \xd9\xa3", badGive},
        {"Give 6 1", badGive},
        {"Give -1 1", badGive},
        {"Give \"Hammer\" 1", badGive},
        {"Give [4] 1", badGive},
        {"Title -1 a", "Bad arguments. Usage: Title <uint16> <text>"},
        {"Title 1.0 a", "Bad arguments. Usage: Title <uint16> <text>"},
        {"Title 1", "Bad arguments. Usage: Title <uint16> <text>"},
        {"Scale 1e39 true", badScale},
        {"Scale inf true", badScale},
        {"Scale 1,5 true", badScale},
        {"Scale '1' true", badScale},
        {"Scale 1 2", badScale},
        {"Scale 1 'true'", badScale},
        {"Scale 1", badScale},
        {"Bonus [2147483648]", badBonus},
        {"Bonus [1,,2]", badBonus},
        {"Bonus [,1]", badBonus},
        {"Bonus [1.5]", badBonus},
        {"Bonus [1] [2]", badBonus},
        {"Bonus", badBonus},
    };
    for (const auto& [line, expected] : cases) {
        // The expected value is a vector of one string, so a second written line fails the case as
        // surely as a wrong one.
        EXPECT_EQ(LinesOf(line), std::vector{expected}) << line;
    }
    // A blank line is no command at all: it must not earn even the "Unknown command" reply.
    EXPECT_TRUE(LinesOf(" \t").empty());
}

}  // namespace
}  // namespace calverin::debug
