// The content compiler with the subcommands that need the game.
#include <CLI/CLI.hpp>

#include "base/format.h"
#include "content/cli/command_line.h"
#include "content/inspect/check.h"
#include "content/inspect/level_checks.h"
#include "content/inspect/preview.h"
#include "match3/level/file/level_file.h"
#include "match3/level/file/level_text.h"
#include "platform/host/command_line.h"

namespace calverin::content {
namespace {

// With no arguments it checks all the content. Otherwise sources are gathered into a scope for one
// check after the build, while level files from elsewhere are checked at once, one by one.
void AddCheckCommand(CommandLine& commandLine) {
    const auto files = std::make_shared<std::vector<Path>>();
    CLI::App* check = commandLine.app().add_subcommand("check", "Build, then look for what the game would refuse");
    check->add_option("file", *files, "Only these sources, folders of them, or level files")
        ->check(platform::ReadablePath(platform::PathKind::FileOrFolder));
    check->callback([&commandLine, files] {
        std::vector<Path> scope;
        for (const Path& file : *files) {
            // A path that leaves the sources begins with "..". With sources in /a/content,
            // /a/content/ui/x becomes "ui/x" and joins the scope, while /a/level becomes
            // "../level" and is taken for a level file.
            if (Path source = std::filesystem::relative(file, commandLine.sources()); *source.begin() != "..") {
                scope.push_back(std::move(source));
            } else {
                CheckLevelFile(file);
            }
        }
        // Level files alone need no pack, so the build is skipped. When nothing was named the
        // scope is empty as well, but then everything is to be checked.
        if (scope.empty() && !files->empty()) {
            return;
        }
        const Catalogue catalogue = commandLine.Build();
        // The checks read the built pack, so they wait until the sources have no problems.
        if (commandLine.problems().empty()) {
            CheckContent(catalogue, commandLine.pack(), scope, commandLine.problems());
        }
    });
}

void AddDumpCommand(CommandLine& commandLine) {
    const auto file = std::make_shared<Path>();
    CLI::App* dump = commandLine.app().add_subcommand("dump", "Print a level file as source");
    dump->add_option("file", *file, "The level file")->required();
    dump->callback([file] {
        try {
            // The file is read to its end before anything is printed, so one that cannot be read
            // leaves no half of a level in the output.
            std::cout << PrintLevelText(
                SimpleBinaryFormatter::Deserialize(ReadNamedFile(*file, SimpleBinaryFormatter::kMaxFileBytes)));
        } catch (const FormatException& error) {
            // The reader gets only bytes and cannot say which file they came from, so the path is
            // put before its message.
            throw ContentError(Concat(file->string(), ": ", error.message()));
        }
    });
}

void AddPreviewCommand(CommandLine& commandLine) {
    const auto request = std::make_shared<PreviewRequest>();
    const auto output = std::make_shared<Path>("preview.png");
    CLI::App* preview = commandLine.app().add_subcommand("preview", "Build, then draw a template, scene or skeleton");
    // Holds only for options added after it, so it has to come first; the help then shows their
    // defaults.
    preview->option_defaults()->always_capture_default();
    preview->add_option("name", request->name, "The end of its path")->required();
    preview->add_option("-o,--output", *output, "The PNG file");
    preview->add_option("-a,--animation", request->animations, "Animations or states to show as strips of frames");
    preview->add_option("--skin", request->skin, "The skin of its skeletons");
    preview->add_option("--frames", request->frames, "Pictures in a strip")->check(CLI::Range(1, 60));
    // The whole-number ranges refuse "nan" by themselves, but a time or a zoom is a fraction and
    // needs NumberFrom for that.
    preview->add_option("--seconds", request->seconds, "The time of the last picture")->check(NumberFrom(0, 600));
    preview->add_option("--width", request->width, "Of the screen")->check(CLI::Range(64, 4096));
    preview->add_option("--height", request->height, "Of the screen")->check(CLI::Range(64, 4096));
    preview->add_option("--zoom", request->zoom, "Enlarges what stands in the world")->check(NumberFrom(0.05, 16));
    preview->add_option("--lang", request->language, "The language of its texts")->check(CLI::IsMember({"en", "ru"}));
    preview->add_option("--background", request->background, "A colour");
    // Builds first, so that the picture shows the sources as they are now. If there are problems
    // no picture is written, and Run prints them.
    preview->callback([&commandLine, request, output] {
        const Catalogue catalogue = commandLine.Build();
        if (commandLine.problems().empty()) {
            // The drawing is finished before the file is touched, so a drawing that throws leaves
            // an earlier picture as it was.
            WriteFile(*output, RenderPreview(catalogue, commandLine.pack(), *request));
        }
    });
}

}  // namespace
}  // namespace calverin::content

// The callbacks hold a reference to commandLine, which therefore has to live until Run returns.
// "build" and "sheet" are there from its constructor; the others have to be added before Run
// parses the arguments.
int main(int argc, char** argv) {
    using namespace calverin::content;
    CommandLine commandLine("Compiles, checks and shows the content of Calverin.");
    AddCheckCommand(commandLine);
    AddDumpCommand(commandLine);
    AddPreviewCommand(commandLine);
    return commandLine.Run(argc, argv);
}
