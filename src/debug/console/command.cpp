/*
 * Finds and runs the command for a typed line. Commands may share a name: they are tried in order
 * until one accepts the arguments, and the usages of those that refuse are gathered for the error.
 */
#include "debug/console/command.h"

#include "base/console.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "core/log.h"

namespace calverin::debug {

std::string Command::usage() const {
    std::string text(_name);
    for (const std::string& parameter : _parameters) {
        text += Concat(" <", parameter, ">");
    }
    return text;
}

bool Command::TryRun(std::span<const Word> arguments) const {
    try {
        // The count is compared first because the reader behind _call indexes the words without a
        // bounds check.
        return arguments.size() == _parameters.size() && _call(arguments);
    } catch (const std::exception& error) {
        if (_failure.empty()) {
            platform::Console::Error(Concat(_name, ": ", error));
        } else {
            ULog::Error(Concat(Format(_failure, _name), ":\n", error));
        }
        // True even after a failure: the arguments fitted, so RunCommandLine must not try another
        // command or print a usage.
        return true;
    }
}

void RunCommandLine(std::span<const Command> commands, std::string_view line) {
    std::vector<Word> words;
    try {
        words = SplitCommandLine(line);
    } catch (const FormatException& error) {
        // The words stay empty here, so the check below ends the call.
        platform::Console::Error(error.message());
    }
    if (words.empty()) {
        return;
    }

    const std::string name = ToLower(words.front().text);
    std::vector<std::string> usages;
    for (const Command& command : commands) {
        if (ToLower(command.name()) == name) {
            if (command.TryRun(std::span(words).subspan(1))) {
                return;
            }
            usages.push_back(command.usage());
        }
    }
    platform::Console::Error(usages.empty() ? Concat("Unknown command: ", words.front().text)
                                            : Concat("Bad arguments. Usage: ", Join(usages, " or ")));
}

}  // namespace calverin::debug
