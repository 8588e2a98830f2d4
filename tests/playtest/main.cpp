// The play-test driver: the real game, headless, played by a Lua script.
#include <CLI/CLI.hpp>
#include <iostream>

#include "base/console.h"
#include "base/files.h"
#include "platform/host/command_line.h"
#include "platform/script/script_interpreter.h"
#include "playtest/driver/screen.h"
#include "playtest/driver/scripting.h"

namespace calverin::playtest {
namespace {

/// Far more than any script.
constexpr std::uintmax_t kMaxScriptBytes = 1 << 24;

// The check for errors is reached only when the script returns normally. What either call throws
// goes on to the handler in `Play`.
void RunScriptFile(Session& session, const std::string& source, const Path& script) {
    RunScript(session, source, script.filename().string());
    session.CheckErrors(true);
}

// Prints the message for any failure, and the script's call stack only when the failure carries
// one.
void ReportFailure(const Session& session, const std::exception& failure) {
    platform::PrintErrorLine("FAILED: ", failure.what());
    if (const auto* error = dynamic_cast<const ScriptRunError*>(&failure)) {
        for (const ScriptRunError::Frame& frame : error->callStack()) {
            platform::PrintErrorLine("  in ", frame.function + " (" + frame.location + ")");
        }
    }
    // The description and the picture both need a live game, so a session that has ended gets
    // neither.
    if (session.isRunning()) {
        std::cerr << DescribeGame(session);
        session.SavePicture("failure");
    }
}

// Returns 0 when the script ran through and 1 when it failed. What is thrown before the `try` goes
// on to `main`, which returns 2.
int Play(const SessionOptions& options, const Path& script) {
    // Read before the game starts, so that a script that cannot be read is refused in one line that tells why.
    const std::string source = ReadNamedFile(script, kMaxScriptBytes);
    // Switched on before the session exists, so that objects made while the game starts are
    // counted as well.
    Object::SetCountingByClass(true);  // for `Memory()`
    // Stays outside the `try`, since `ReportFailure` needs a session that was built.
    Session session(options);
    try {
        RunScriptFile(session, source, script);
        return 0;
    } catch (const std::exception& failure) {
        ReportFailure(session, failure);
        return 1;
    }
}

}  // namespace
}  // namespace calverin::playtest

int main(int argc, char** argv) {
    calverin::playtest::SessionOptions options;
    platform::Path script;

    CLI::App app("Plays Calverin, headless, by a Lua script. See docs/testing.md.", "calverin-playtest");
    app.add_option("script", script, "The script")->required();
    // An empty folder would otherwise read as none given, and an empty seed as 0.
    const auto checkGiven = [](const std::string& value) {
        // CLI11 takes an empty string from a check as approval and any other text as the reason
        // for refusal.
        return std::string(value.empty() ? "must not be empty" : "");
    };
    app.add_option("--data-dir", options.dataFolder, "The game's data folder, if not a temporary one")
        ->check(checkGiven);
    app.add_option("--seed", options.seed, "Of all that is random")->capture_default_str()->check(checkGiven);
    app.add_option("--shots", options.shotsFolder, "Where pictures go; without it none is taken")->check(checkGiven);
    app.add_option("--lang", options.language, "Unless the script names one")->check(CLI::IsMember({"en", "ru"}));
    // The two numbers arrive together through a callback, as they fill two fields of the options.
    platform::AddSizeOption(app, "Of the screen, unless the script names one", [&options](int width, int height) {
        std::tie(options.width, options.height) = std::pair(width, height);
    });
    app.add_flag("-v,--verbose", options.verbose, "Print the game's log");
    try {
        platform::ParseCommandLine(app, argc, argv);
        // Runs inside the `try`, so a script file that cannot be read or a game that cannot start
        // ends in the same one-line message as a wrong argument.
        return calverin::playtest::Play(options, script);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. `CLI::Success` derives from
        // `std::exception`, so this handler must stand before the general one, or help would be
        // printed as an error with code 2.
        return app.exit(help);
    } catch (const std::exception& error) {
        platform::PrintErrorLine("calverin-playtest: ", error.what());
        return 2;
    }
}
