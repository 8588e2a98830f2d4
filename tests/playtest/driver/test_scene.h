// A template of the pack on a screen of its own, without the game: a test of the kit's pieces through the same taps,
// texts and pictures as the game's.
#pragma once

#include <string>
#include <vector>

#include "core/trigger.h"
#include "platform/host/engine.h"
#include "platform/scene/scene_object.h"

namespace calverin::playtest {

class TestScene {
public:
    /// Shows the template at "Assets/BundlesContent/" + `name` + ".prefab", from the built-in bundle or any bundle of
    /// the pack, on a canvas of the reference size. Throws `ArgumentException` when the pack has no such template.
    TestScene(EngineOptions options, const std::string& name);
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;
    ~TestScene();

    Engine& engine() { return _engine; }
    /// The paths of the controls whose triggers have fired, in order.
    const std::vector<std::string>& triggered() const;

private:
    class TriggerLog;

    Engine _engine;
    Ref<TriggerLog> _log;
};

}  // namespace calverin::playtest
