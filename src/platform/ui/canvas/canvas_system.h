// What all canvases of an engine share: the layout phase of the frame and the UI's part in hit tests.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/pointer_event.h"

namespace platform {

class Canvas;
class RectTransform;

/// Running totals of work that an unchanged canvas never does.
struct CanvasWork {
    std::uint64_t layoutRebuilds = 0;
    std::uint64_t textLayouts = 0;
    std::uint64_t geometryBuilds = 0;

    bool operator==(const CanvasWork&) const = default;
};

struct CanvasMaterials {
    Ref<Material> standard = Make<Material>(Shader::Find("UI/Default"));
    Ref<Material> grey = Make<Material>(Shader::Find("UI/Grey"));
};

class CanvasSystem final : public IRaycaster {
public:
    static CanvasSystem& Current();

    /// Fits the canvases to their cameras and carries out the layout rebuilds that were asked for.
    void UpdateCanvases();
    void Raycast(Vec2 screenPosition, std::vector<RaycastHit>& hits) override;

    void AddCanvas(Canvas& canvas);
    void QueueLayout(RectTransform& root);
    /// Repeats until the layouts stop asking for each other.
    void FlushLayouts();

    const CanvasMaterials& materials() const { return _materials; }
    CanvasWork& work() { return _work; }

private:
    std::vector<Ref<Canvas>> LiveCanvases();

    std::vector<Weak<Canvas>> _canvases;
    std::vector<Ref<RectTransform>> _pendingLayouts;
    CanvasMaterials _materials;
    CanvasWork _work;
};

}  // namespace platform
