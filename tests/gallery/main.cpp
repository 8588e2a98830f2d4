// Shows every kind of renderer and control in a window, or plays them headless and checks what each click reports.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <iostream>

#include "base/console.h"
#include "gallery/gallery_scene.h"
#include "harness/test_files.h"
#include "platform/host/engine.h"
#include "platform/render/render_system.h"

namespace {

using namespace platform;

// Setting either check or a shot path makes the run headless, and the two can be combined. With
// neither, a window opens and the targets' positions are printed.
struct GalleryOptions {
    bool check = false;
    std::string shot;
    int width = 1280;
    int height = 720;
};

/// Clicks each control in turn and compares what the status line says. Returns the number of mismatches.
int CheckClicks(Engine& engine, GalleryScene& gallery) {
    // Counts mismatches instead of stopping at the first, so one run reports every wrong status
    // line.
    int failures = 0;
    const auto expect = [&](const std::string& what, const std::string& expected) {
        if (gallery.status() != expected) {
            std::cerr << fmt::format("{}: the status says \"{}\", not \"{}\"\n", what, gallery.status(), expected);
            ++failures;
        }
    };
    for (const GalleryTarget& target : gallery.targets()) {
        const Vec2 point = gallery.ScreenCentre(*target.object);
        // Press and release are sent in separate steps, so the engine runs a frame with the button
        // down before the release arrives.
        engine.input().SendMouseDown(point);
        engine.Step();
        engine.input().SendMouseUp(point);
        engine.Step();
        if (!target.expectedStatus.empty()) {
            expect("A click on the " + target.name, target.expectedStatus);
        }
        // Typing follows the click on the input field without another click between them. The
        // Cyrillic word makes the check cover text outside ASCII.
        if (target.name == "input") {
            engine.input().SendText("Сыщик");
            engine.Step();
            expect("Typing", "Input: Сыщик");
        }
    }
    return failures;
}

/// Where to click, for someone driving the window from outside: pixels from its top left.
void PrintTargets(const Engine& engine, const GalleryScene& gallery) {
    for (const GalleryTarget& target : gallery.targets()) {
        const Vec2 point = gallery.ScreenCentre(*target.object);
        // The scene measures y from the bottom, so it is turned over here: with a height of 720, a
        // centre at y 700 is printed as 20.
        std::cout << fmt::format("{}: {:.0f} {:.0f}\n", target.name, point.x,
                                 static_cast<float>(engine.screen().height) - point.y);
    }
    // The caller goes on to run the window, so the list is flushed now; otherwise a program
    // reading it through a pipe could wait for it.
    std::cout.flush();
}

int Run(const GalleryOptions& options) {
    // Declared before the engine and so destroyed after it: the engine has its data folder for its
    // whole life.
    const TempFolder data;
    Engine engine({.headless = options.check || !options.shot.empty(),
                   .title = "Calverin engine gallery",
                   .width = options.width,
                   .height = options.height,
                   .dataFolder = data.path()});
    int errors = 0;
    const Event<LogLevel, std::string_view>::Handler countErrors = [&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            std::cerr << line << '\n';
            ++errors;
        }
    };
    // Added before the gallery is built, so an error logged while the scene is being put together
    // also fails a headless run.
    Console::lineWritten().Add(countErrors);
    GalleryScene gallery(engine);
    if (!engine.isHeadless()) {
        PrintTargets(engine, gallery);
        engine.Run();
        return 0;
    }
    // Sixty steps pass before the clicks and the picture. Errors logged during them count towards
    // the result.
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step();
    }
    const int failures = options.check ? CheckClicks(engine, gallery) : 0;
    // Comes after the clicks, so with both options the picture shows the scene as the clicks left
    // it.
    if (!options.shot.empty()) {
        engine.Get<RenderSystem>().SavePicture(options.shot);
    }
    Console::lineWritten().Remove(countErrors);
    // Mismatches and logged errors are added: no mismatch but one error still gives exit code 1.
    return failures + errors == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    GalleryOptions options;
    CLI::App app("Every renderer and control of the engine in one scene.", "calverin-gallery");
    app.add_flag("--check", options.check, "Play it headless, click each control and check what it reports");
    app.add_option("--shot", options.shot, "Headless, save a picture after a second")->type_name("FILE");
    app.add_option("--width", options.width, "The window's width in pixels")->check(CLI::Range(320, 8192));
    app.add_option("--height", options.height, "The window's height in pixels")->check(CLI::Range(240, 8192));
    try {
        app.parse(argc, argv);
        return Run(options);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here as a ParseError, and exit() turns it into code 0.
        // This handler must stay above the general one, which would catch it too.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "calverin-gallery: " << error.what() << '\n';
        return 1;
    }
}
