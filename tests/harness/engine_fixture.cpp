/*
 * Owns an engine that advances only when a test steps it, and listens to the console for error
 * lines meanwhile. Pointer calls queue an input and step a frame, so the engine has handled each
 * one before the next is sent. The destructor matches the collected lines against the expected
 * ones and fails the test for whatever is left on either side.
 */
#include "harness/engine_fixture.h"

#include <algorithm>
#include <vector>

#include "base/console.h"
#include "base/json.h"
#include "harness/test_files.h"
#include "platform/scene/template.h"

namespace platform {

// The listener holds this object's address, so a State has to stay where it was made; the fixture
// keeps it behind a pointer.
struct EngineFixture::State {
    EngineOptions options;
    TempFolder dataFolder;
    std::vector<std::string> errors;
    std::vector<std::string> expectedErrors;
    Event<LogLevel, std::string_view>::Handler listener = [this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    };
    // Silences the console as soon as the State is made, and keeps the former setting for the
    // destructor to restore.
    Echo echoed = Console::SetEcho(Echo::Nothing);
};

EngineFixture::EngineFixture(EngineOptions options) : _state(std::make_unique<State>()) {
    if (options.dataFolder.empty()) {
        // The temporary folder belongs to the State, not the engine, so its files are still there
        // after RestartEngine.
        options.dataFolder = _state->dataFolder.path();
    }
    _state->options = std::move(options);
    RestartEngine();
    Console::lineWritten().Add(_state->listener);
}

EngineFixture::~EngineFixture() {
    // The engine goes first, while the listener is still attached, so that errors written during
    // its teardown count too.
    _engine.reset();
    Console::lineWritten().Remove(_state->listener);
    Console::SetEcho(_state->echoed);
    std::vector<std::string>& errors = _state->errors;
    // Each expectation uses up one line, the first that contains it. Two equal errors therefore
    // need two ExpectError calls; with one, the second line is reported as unexpected.
    for (const std::string& expected : _state->expectedErrors) {
        const auto containsIt = [&](const std::string& line) { return line.find(expected) != line.npos; };
        if (const auto line = std::find_if(errors.begin(), errors.end(), containsIt); line != errors.end()) {
            errors.erase(line);
        } else {
            ADD_FAILURE() << "No error line contains: " << expected;
        }
    }
    for (const std::string& line : errors) {
        ADD_FAILURE() << "Unexpected error line: " << line;
    }
}

void EngineFixture::RestartEngine() {
    // Without this, the new engine would be built while the old one still had the same folders
    // open.
    _engine.reset();
    _engine = std::make_unique<Engine>(_state->options);
}

Ref<SceneObject> EngineFixture::Build(std::string_view json, SceneObject* parent) {
    return scene().Instantiate(*Template::FromJson(Json::Parse(json)), parent);
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _engine->Step();
    }
}

void EngineFixture::StepSeconds(double seconds) {
    // A simulated second is 60 frames: 0.25 s makes 15 steps, while 0.005 s rounds to none.
    Step(RoundToInt(seconds * 60));
}

bool EngineFixture::StepUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // Measured on the engine's clock, which moves as frames are stepped. The condition is tested
    // before the first step, so one that already holds costs no frame.
    const double deadline = engine().time().realtimeSinceStartup() + timeoutSeconds;
    while (!condition()) {
        if (engine().time().realtimeSinceStartup() >= deadline) {
            ADD_FAILURE() << "The condition did not come true within " << timeoutSeconds << " s.";
            return false;
        }
        Step();
    }
    return true;
}

void EngineFixture::Press(Vec2 position) {
    engine().input().SendMouseDown(position);
    Step();
}

void EngineFixture::MoveTo(Vec2 position) {
    engine().input().SendMouseMove(position);
    Step();
}

void EngineFixture::Release(Vec2 position) {
    engine().input().SendMouseUp(position);
    Step();
}

void EngineFixture::Click(Vec2 position) {
    Press(position);
    Release(position);
}

void EngineFixture::Drag(Vec2 from, Vec2 to, int steps) {
    Press(from);
    // Starts at 1 so that the last move lands on the target: four steps visit 0.25, 0.5, 0.75 and
    // 1 of the way. With the press and the release, that drag takes six frames.
    for (int i = 1; i <= steps; ++i) {
        MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    Release(to);
}

void EngineFixture::ExpectError(std::string text) {
    _state->expectedErrors.push_back(std::move(text));
}

}  // namespace platform
