// What the programs' command lines share: the parse, with what the parser lets through or tells in its own terms
// refused in a line of ours, and the size of a window. Header-only, so that a program that links nothing of the
// engine, such as the content compiler, can use it too.
#pragma once

#include <sys/stat.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

namespace command_line_detail {

/// The option that `word` names in `app` or one of its subcommands, with what follows its name; none for a word that
/// names no option, such as a value or a file.
inline std::pair<const CLI::Option*, std::string_view> FindOption(const CLI::App& app, std::string_view word) {
    if (!word.starts_with('-') || word == "-") {
        return {};
    }
    const std::size_t equals = word.find('=');
    const std::string name(word.substr(0, equals));
    const std::string_view rest = equals == std::string_view::npos ? std::string_view() : word.substr(equals);
    if (const CLI::Option* option = app.get_option_no_throw(name)) {
        return {option, rest};
    }
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (const auto found = FindOption(*command, word); found.first) {
            return found;
        }
    }
    return {};
}

}  // namespace command_line_detail

/// Parses as `CLI::App::parse` does. First it refuses, as a `CLI::ValidationError` that names the option, a flag given
/// a value ("--fullscreen=3", which the parser would take for a yes) and an option of one value given more than once.
inline void ParseCommandLine(CLI::App& app, int argc, char** argv) {
    std::map<const CLI::Option*, int> counts;
    for (int index = 1; index < argc; ++index) {
        const std::string_view word = argv[index];
        if (word == "--") {
            break;
        }
        const auto [option, rest] = command_line_detail::FindOption(app, word);
        if (!option) {
            continue;
        }
        const bool isFlag = option->get_expected_max() == 0;
        if (isFlag && !rest.empty()) {
            throw CLI::ValidationError(option->get_name(), "takes no value");
        }
        if (option->get_items_expected_max() <= 1 && ++counts[option] > 1) {
            throw CLI::ValidationError(option->get_name(), "given more than once");
        }
        // The value of an option may look like an option itself; it is skipped.
        index += !isFlag && rest.empty() ? 1 : 0;
    }
    app.parse(argc, argv);
}

/// What a path given on a command line must name.
enum class PathKind { Folder, FileOrFolder };

/// Refuses a path that names nothing of `kind` that this user may read, saying why in the system's words: a file in a
/// folder that may not be entered is "Permission denied", not missing. The reader still tells what it meets later.
inline CLI::Validator ReadablePath(PathKind kind) {
    return CLI::Validator(
        [kind](const std::string& path) -> std::string {
            const auto refusal = [&path](const std::string& reason) { return "Cannot read " + path + ": " + reason; };
            struct stat status {};
            if (stat(path.c_str(), &status) != 0) {
                return refusal(std::strerror(errno));
            }
            const bool isFolder = S_ISDIR(status.st_mode);
            if (kind == PathKind::Folder && !isFolder) {
                return refusal("it is not a folder");
            }
            if (access(path.c_str(), isFolder ? R_OK | X_OK : R_OK) != 0) {
                return refusal(std::strerror(errno));
            }
            return {};
        },
        kind == PathKind::Folder ? "DIR" : "PATH");
}

/// `--size WxH`, the size of a window or screen in pixels, each side from 320 to 8192.
inline CLI::Option* AddSizeOption(CLI::App& app, const std::string& description, std::function<void(int, int)> set) {
    constexpr int kMin = 320;
    constexpr int kMax = 8192;
    const auto parse = [](std::string_view text) -> std::optional<std::pair<int, int>> {
        const std::size_t cross = text.find('x');
        const auto side = [](std::string_view digits) -> std::optional<int> {
            int value = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            const bool isWhole = error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
            return isWhole && value >= kMin && value <= kMax ? std::optional(value) : std::nullopt;
        };
        if (cross == std::string_view::npos) {
            return std::nullopt;
        }
        const std::optional<int> width = side(text.substr(0, cross));
        const std::optional<int> height = side(text.substr(cross + 1));
        return width && height ? std::optional(std::pair(*width, *height)) : std::nullopt;
    };
    return app
        .add_option_function<std::string>(
            "--size", [parse, set = std::move(set)](const std::string& text) { std::apply(set, *parse(text)); },
            description)
        ->type_name("WxH")
        ->check(
            [parse](const std::string& text) {
                return parse(text) ? std::string()
                                   : "must be WIDTHxHEIGHT, such as 1280x720, each from 320 to 8192, not " + text;
            },
            "WxH");
}

}  // namespace platform
