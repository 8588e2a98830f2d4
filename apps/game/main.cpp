// The game.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "app/composition/game_host.h"
#include "platform/assets/bundle_format.h"
#include "platform/device/device.h"
#include "platform/host/command_line.h"
#include "platform/host/log_file.h"
#include "platform/net/url.h"

namespace {

using namespace calverin;

/// Whether `url` can be the base of the content's addresses: a web address with a host, or a file address of an
/// absolute path, with nothing after its path, since the names of the files are put after it.
bool IsContentBaseUrl(std::string_view url) {
    const std::string scheme = platform::UrlScheme(url);
    const bool isSpaced = std::any_of(url.begin(), url.end(), [](char c) { return c >= 0 && c <= ' '; });
    if (isSpaced || url.find_first_of("?#\x7f") != std::string_view::npos ||
        !url.substr(scheme.size()).starts_with("://")) {
        return false;
    }
    const std::string_view rest = url.substr(scheme.size() + 3);
    const std::string_view host = rest.substr(0, rest.find('/'));
    if (scheme == "file") {
        return (host.empty() || host == "localhost") && rest.size() > host.size();
    }
    return (scheme == "http" || scheme == "https") && !host.empty();
}

void AddOptions(CLI::App& app, EngineOptions& engine, LaunchOptions& launch) {
    const auto checkUrl = [](const std::string& url) {
        return IsContentBaseUrl(url) ? std::string()
                                     : "must be an address of http, https or file, with a host or a full path and "
                                       "nothing after it, such as http://127.0.0.1:8000/, not " +
                                           url;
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
        std::cerr << "calverin: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "calverin: " << error.what() << '\n';
        return 1;
    }
}
