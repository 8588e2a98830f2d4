// A scene that shows every kind of renderer and control of the engine at once, for looking at and clicking.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "platform/scene/scene_object.h"

namespace platform {

class Engine;
class Label;

/// A control and the line that the status label shows after it has been clicked once; empty for one that says nothing.
struct GalleryTarget {
    std::string name;
    Ref<SceneObject> object;
    std::string expectedStatus;
};

class GalleryScene {
public:
    /// Builds the scene in the engine's, which must be empty.
    explicit GalleryScene(Engine& engine);

    /// What a click at the centre of each should report, in the order in which they are worth clicking.
    const std::vector<GalleryTarget>& targets() const { return _targets; }
    /// The last thing that a control reported.
    const std::string& status() const;
    /// The centre of the object on the screen, in pixels from the bottom left.
    Vec2 ScreenCentre(const SceneObject& object) const;

private:
    void BuildAtlas();
    void Wire();
    void Animate();
    void Report(std::string text);

    Engine& _engine;
    Ref<SceneObject> _root;
    Ref<Label> _status;
    std::vector<GalleryTarget> _targets;
    int _clicks = 0;
};

}  // namespace platform
