// The level editor's player: one level file, on the game's board, without story or save.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "base/console.h"
#include "editor/host/editor_host.h"
#include "platform/assets/bundle_format.h"
#include "platform/host/command_line.h"

namespace {

using namespace calverin;

/// The window stays after the end, so that the last board can be looked at.
void RunUntilClosed(editor::EditorHost& host) {
    auto isReported = std::make_shared<bool>(false);
    host.engine().AddHook(FramePhase::EndOfFrame, [&host, isReported] {
        if (host.outcome() != editor::EditorOutcome::Playing && !std::exchange(*isReported, true)) {
            std::cout << host.report() << std::endl;
        }
    });
    host.engine().Run();
}

}  // namespace

int main(int argc, char** argv) {
    EngineOptions engine{.headless = false, .title = "Calverin level editor", .width = 1280, .height = 720};
    editor::EditorSettings settings;
    CLI::App app("Plays one level file on the game's board, without story or save.", "calverin-editor");
    app.add_option("FILE", settings.levelFile, "A level file")->required();
    app.add_option("--seed", settings.seed, "The seed of the level's chance, the same for the same board");
    try {
        platform::ParseCommandLine(app, argc, argv);
        engine.contentFolder = DefaultPackFolder();
        const Ref<editor::EditorHost> host = Make<editor::EditorHost>(engine);
        // The host's container holds the host, whose engine would then outlive the run, and with it the temporary
        // data folder that its end removes.
        const std::unique_ptr<editor::EditorHost, void (*)(editor::EditorHost*)> disposal(
            host.get(), [](editor::EditorHost* ended) { ended->Dispose(); });
        host->Setup(settings);
        RunUntilClosed(*host);
        return 0;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        platform::PrintErrorLine("calverin-editor: ", error.what());
        return 2;
    } catch (const std::exception& error) {
        platform::PrintErrorLine("calverin-editor: ", error.what());
        return 1;
    }
}
