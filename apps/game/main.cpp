// The game.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/composition/game_host.h"
#include "base/console.h"
#include "platform/assets/bundle_format.h"
#include "platform/device/device.h"
#include "platform/host/command_line.h"
#include "platform/host/log_file.h"
#include "platform/net/url.h"

namespace {

using namespace calverin;

void AddOptions(CLI::App& app, EngineOptions& engine, LaunchOptions& launch) {
    // The base of the content's addresses, which the names of the files are put after. A refused one is quoted
    // without its user and password, as every other line that names it.
    const auto checkUrl = [](const std::string& url) {
        const std::string problem = platform::BaseUrlProblem(url);
        return problem.empty() ? problem
                               : fmt::format(
                                     "must be an address of http, https or file, such as "
                                     "http://127.0.0.1:8000/, and \"{}\" {}",
                                     platform::ShownUrl(url), problem);
    };
    // An empty folder would otherwise read as none given and quietly play on the default one.
    const auto checkFolder = [](const std::string& folder) {
        return std::string(folder.empty() ? "must not be empty" : "");
    };
    app.add_option("--data-dir", engine.dataFolder, "Where the save and the settings are kept")
        ->type_name("DIR")
        ->check(checkFolder);
    platform::AddSizeOption(app, "The window's size in pixels", [&engine](int width, int height) {
        std::tie(engine.width, engine.height) = std::pair(width, height);
    });
    app.add_flag("--fullscreen", engine.fullscreen, "Fill the screen");
    app.add_option("--lang", engine.language, "The language, if not the system's")->check(CLI::IsMember({"en", "ru"}));
    app.add_option("--assets-url", launch.assetsUrl, "Where to load content from, if not the local pack")
        ->type_name("URL")
        ->check(checkUrl);
    app.add_flag("--console", launch.console, "Enable the developer console");
}

}  // namespace

int main(int argc, char** argv) {
    EngineOptions engine{.headless = false, .title = "Calverin", .width = 1280, .height = 720};
    LaunchOptions launch;
    CLI::App app("Calverin: a detective story, told between boards of crystals.", "calverin");
    AddOptions(app, engine, launch);
    try {
        platform::ParseCommandLine(app, argc, argv);
        engine.contentFolder = DefaultPackFolder();
        if (engine.dataFolder.empty()) {
            engine.dataFolder = UserDataFolder("calverin");
        }
        // The terminal tells the player what is theirs to act on; the game's log goes to its file.
        platform::Console::SetEcho(platform::Echo::Notices);
        platform::LogFile log;
        GameHost(engine, launch,
                 [&log](Engine& opened) { log.Open(opened.Get<platform::Device>().persistentDataPath()); })
            .engine()
            .Run();
        return 0;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        platform::PrintErrorLine("calverin: ", error.what());
        return 2;
    } catch (const std::exception& error) {
        platform::PrintErrorLine("calverin: ", error.what());
        return 1;
    }
}
