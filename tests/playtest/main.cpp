// The play-test driver: the real game, headless, played by a Lua script.
#include <CLI/CLI.hpp>
#include <iostream>

#include "base/files.h"
#include "platform/script/script_interpreter.h"
#include "playtest/driver/screen.h"
#include "playtest/driver/scripting.h"

namespace calverin::playtest {
namespace {

void RunScriptFile(Session& session, const Path& script) {
    RunScript(session, ReadFile(script), script.filename().string());
    session.CheckErrors(true);
}

void ReportFailure(const Session& session, const std::exception& failure) {
    std::cerr << "FAILED: " << failure.what() << '\n';
    if (const auto* error = dynamic_cast<const ScriptRunError*>(&failure)) {
        for (const ScriptRunError::Frame& frame : error->callStack()) {
            std::cerr << "  in " << frame.function << " (" << frame.location << ")\n";
        }
    }
    if (session.isRunning()) {
        std::cerr << DescribeGame(session);
        session.SavePicture("failure");
    }
}

int Play(const SessionOptions& options, const Path& script) {
    Object::SetCountingByClass(true);  // for `Memory()`
    Session session(options);
    try {
        RunScriptFile(session, script);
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
    const auto setSize = [&](const std::pair<int, int>& size) { std::tie(options.width, options.height) = size; };

    CLI::App app("Plays Calverin, headless, by a Lua script. See docs/testing.md.", "calverin-playtest");
    app.add_option("script", script, "The script")->required()->check(CLI::ExistingFile);
    app.add_option("--data-dir", options.dataFolder, "The game's data folder, if not a temporary one");
    app.add_option("--seed", options.seed, "Of all that is random")->capture_default_str();
    app.add_option("--shots", options.shotsFolder, "Where pictures go; without it none is taken");
    app.add_option("--lang", options.language, "Unless the script names one")->check(CLI::IsMember({"en", "ru"}));
    app.add_option_function<std::pair<int, int>>("--size", setSize, "Of the screen, unless the script names one")
        ->type_name("WxH")
        ->delimiter('x')
        ->check(CLI::Range(320, 8192));
    app.add_flag("-v,--verbose", options.verbose, "Print the game's log");
    try {
        app.parse(argc, argv);
        return calverin::playtest::Play(options, script);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "calverin-playtest: " << error.what() << '\n';
        return 2;
    }
}
