// Turns the pointer into presses, drags and clicks on the objects that the raycasters find under it.
#pragma once

#include <vector>

#include "platform/scene/pointer_event.h"

namespace platform {

class Input;
struct PointerStep;

/// Every hit of the UI lies in front of every hit of the world.
enum class RaycastPlane { UI, World };

class EventSystem {
public:
    /// In pixels.
    static constexpr float kDragThreshold = 10;

    bool enabled() const { return _enabled; }
    /// Switching off ends a gesture in progress, in the next frame, with its up and end-drag but without a click.
    void setEnabled(bool enabled) { _enabled = enabled; }

    /// The raycaster must last as long as the engine: none is ever taken out.
    void AddRaycaster(IRaycaster& raycaster, RaycastPlane plane);

    /// Everything under a screen point, the foremost first. Hit tests also work while events are off.
    std::vector<RaycastHit> RaycastAll(Vec2 screenPosition) const;
    RaycastHit Raycast(Vec2 screenPosition) const;
    bool IsOverUI(Vec2 screenPosition) const;

    const PointerEvent& pointer() const { return _pointer; }

private:
    friend class Engine;

    struct Source {
        IRaycaster* raycaster;
        RaycastPlane plane;
    };

    RaycastHit FirstHit(Vec2 screenPosition, RaycastPlane deepest) const;
    void Process(const Input& input);
    void Forget() { *this = {}; }
    void Follow(const PointerStep& step, const Input& input);
    void Track(Vec2 position, bool hasPointer);
    void Hover(SceneObject* target);
    void Press();
    void Drag();
    void BeginDrag();
    void EndGesture(const Ref<SceneObject>& clicked);

    std::vector<Source> _sources;
    PointerEvent _pointer;
    /// The object under the pointer and its ancestors, innermost first.
    std::vector<Ref<SceneObject>> _hovered;
    Ref<SceneObject> _pressTarget;
    Ref<SceneObject> _clickTarget;
    bool _held = false;
    bool _enabled = true;
};

}  // namespace platform
