// A headless engine for tests: steps frames, plays the pointer, and fails the test on an error line nobody expected.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/engine.h"
#include "platform/scene/scene.h"

namespace platform {

class EngineFixture : public testing::Test {
protected:
    /// A 1920x1080 screen and, unless the options name one, a data folder that is removed afterwards.
    explicit EngineFixture(EngineOptions options = {});
    ~EngineFixture() override;

    Engine& engine() { return *_engine; }
    Scene& scene() { return _engine->scene(); }
    /// Replaces the engine by a new one on the same folders, without a `Shutdown`.
    void RestartEngine();

    /// Makes objects from the JSON of a template.
    Ref<SceneObject> Build(std::string_view json, SceneObject* parent = nullptr);

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Returns false, and fails the test, when the condition has not come true within the simulated time.
    bool StepUntil(const std::function<bool()>& condition, double timeoutSeconds = 10);

    // Screen pixels, origin bottom left. Each steps until the engine has seen it.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release(Vec2 position);
    void Click(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int steps = 4);

    /// One error line that contains `text` must be written, before or after this call, by the end of the test.
    void ExpectError(std::string text);

private:
    struct State;

    std::unique_ptr<State> _state;
    std::unique_ptr<Engine> _engine;
};

}  // namespace platform
