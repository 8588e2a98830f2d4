/*
 * Each call builds its own interpreter, binds the commands to the given session, and runs the
 * library files before the script, so that the script can use what they define and nothing carries
 * over between calls except the session's state.
 */
#include "playtest/driver/scripting.h"

#include "base/files.h"
#include "harness/test_files.h"
#include "playtest/driver/commands.h"

namespace calverin::playtest {

void RunScript(Session& session, const std::string& text, const std::string& name) {
    // The script drives the whole game from one call.
    constexpr ScriptLimits kLimits{.instructions = 2'000'000'000, .bytes = 512 << 20, .time = std::chrono::hours(1)};
    const Ref<ScriptInterpreter> interpreter = ScriptInterpreter::Create(kLimits);
    Commands commands(*interpreter);
    AddDeviceCommands(commands, session);
    AddPlayerCommands(commands, session);
    AddGameCommands(commands, session);

    const Path library = SourcePath("tests/playtest/lib");
    // The path below the library, not the full one, is the name each file runs under.
    for (const std::string& file : FilesBelow(library)) {
        interpreter->Run(ReadFile(library / file), file);
    }
    interpreter->Run(text, name);
}

}  // namespace calverin::playtest
