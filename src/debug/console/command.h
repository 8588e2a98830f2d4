// A command is a function with a name; what it takes from the line follows from its parameters.
#pragma once

#include <functional>
#include <span>
#include <tuple>

#include "debug/console/command_line.h"

namespace calverin::debug {

class Command {
public:
    /// As `failure`: the command's name followed by " failed".
    static constexpr std::string_view kByName = "{0} failed";

    /// What the function throws becomes an error line of the game that begins with `failure`. Without one, only the
    /// console reports it.
    template <class... Parameters>
    Command(std::string_view name, void (*function)(Parameters...), std::string_view failure = {})
        : _name(name),
          _failure(failure),
          _parameters{Argument<std::decay_t<Parameters>>::Name()...},
          _call([function](std::span<const Word> words) {
              return ReadAndCall(function, words, std::index_sequence_for<Parameters...>());
          }) {}

    std::string_view name() const { return _name; }
    /// "AddCash <int>"
    std::string usage() const;

    /// False, with nothing done, when the arguments do not fit.
    bool TryRun(std::span<const Word> arguments) const;

private:
    template <class... Parameters, std::size_t... kIndex>
    static bool ReadAndCall(void (*function)(Parameters...), [[maybe_unused]] std::span<const Word> words,
                            std::index_sequence<kIndex...>) {
        [[maybe_unused]] const auto values =
            std::make_tuple(Argument<std::decay_t<Parameters>>::Read(words[kIndex])...);
        if (!(std::get<kIndex>(values).has_value() && ...)) {
            return false;
        }
        function(*std::get<kIndex>(values)...);
        return true;
    }

    std::string_view _name;
    std::string_view _failure;
    std::vector<std::string> _parameters;
    std::function<bool(std::span<const Word>)> _call;
};

/// Runs the first command that has the line's name, in any case, and takes its arguments. A line that runs none,
/// unless it is blank, earns one error line.
void RunCommandLine(std::span<const Command> commands, std::string_view line);

}  // namespace calverin::debug
