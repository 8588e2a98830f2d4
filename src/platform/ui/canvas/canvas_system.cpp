/*
 * Keeps the engine's canvases fitted and laid out, and finds the graphics under a screen point.
 * Canvases register themselves weakly on awakening, and both jobs work on a fresh list of the live
 * ones. Layout requests gather in a queue that is emptied in rounds. A hit test sorts the canvases
 * front to back and then collects candidates within each before asking their filters.
 */
#include "platform/ui/canvas/canvas_system.h"

#include <algorithm>

#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/ui_parts.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout.h"

namespace platform {
namespace {

/// Layouts that still disturb each other after this many rounds go on in the next frame.
constexpr int kMaxLayoutRounds = 8;

/// Finds the graphics of one canvas under a screen point.
class CanvasHitTest {
public:
    // The world point is computed from _camera, so that member must stay declared before
    // _worldPoint.
    CanvasHitTest(const Canvas& canvas, Vec2 screenPoint)
        : _canvas(canvas),
          _camera(canvas.worldCamera()),
          _screenPoint(screenPoint),
          _worldPoint(ScreenToWorld(_camera.get(), screenPoint)) {}

    void AppendHits(std::vector<RaycastHit>& hits) {
        CollectCandidates(_canvas.object());
        for (const Ref<SceneObject>& candidate : _candidates) {
            if (PassesFilters(*candidate)) {
                hits.push_back({candidate, _worldPoint, _camera});
            }
        }
    }

private:
    // Runs against the painting order: for a parent P with children A and B the candidates are B,
    // A, P. Children are visited even where the point misses their parent's rectangle.
    void CollectCandidates(SceneObject& object) {
        const RectTransform* rect = RectTransform::Find(object);
        const Canvas* nested = rect && &object != &_canvas.object() ? rect->parts().canvas : nullptr;
        if (!object.isActiveSelf() || (nested && (!nested->isActiveAndEnabled() || nested->overrideSorting()))) {
            return;
        }
        for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
            CollectCandidates(**child);
        }
        const Graphic* graphic = rect ? rect->parts().graphic : nullptr;
        if (IsRunning(graphic) && graphic->raycastTarget() && rect->ContainsWorldPoint(_worldPoint)) {
            _candidates.push_back(Self(&object));
        }
    }

    // Asks the filters of the object and of everything above it, up to and including the canvas
    // being tested. One refusal drops this candidate but not the others.
    bool PassesFilters(const SceneObject& object) const {
        const RectTransform* rect = RectTransform::Find(object);
        // The list is fetched anew on every turn, so a filter that changes it leaves no stale
        // iterator behind.
        for (std::size_t i = 0; rect && i < rect->parts().raycastFilters.size(); ++i) {
            const auto [filter, behaviour] = rect->parts().raycastFilters[i];
            if (behaviour->isActiveAndEnabled() && !filter->IsRaycastLocationValid(_screenPoint, _camera.get())) {
                return false;
            }
        }
        return &object == &_canvas.object() || !object.parent() || PassesFilters(*object.parent());
    }

    const Canvas& _canvas;
    Ref<Camera> _camera;
    Vec2 _screenPoint;
    Vec3 _worldPoint;
    /// The foremost first.
    std::vector<Ref<SceneObject>> _candidates;
};

bool IsCanvasInFront(const Ref<Canvas>& first, const Ref<Canvas>& second) {
    const auto depthOf = [](const Canvas& canvas) {
        const Ref<Camera> camera = canvas.worldCamera();
        return camera ? camera->depth() : 0;
    };
    const float firstDepth = depthOf(*first);
    const float secondDepth = depthOf(*second);
    // The greater camera depth is in front, and no camera counts as depth 0. At equal depth the
    // canvas drawn later wins.
    return firstDepth != secondDepth ? firstDepth > secondDepth : IsDrawnBefore(*second, *first);
}

}  // namespace

CanvasSystem& CanvasSystem::Current() {
    return Engine::Current().Get<CanvasSystem>();
}

void CanvasSystem::UpdateCanvases() {
    for (const Ref<Canvas>& canvas : LiveCanvases()) {
        // Has to come before the flush, because a resized canvas queues its layout here.
        canvas->FitCamera();
    }
    FlushLayouts();
}

void CanvasSystem::Raycast(Vec2 screenPosition, std::vector<RaycastHit>& hits) {
    std::vector<Ref<Canvas>> canvases = LiveCanvases();
    // Canvases that don't sort themselves are reached through the canvas above them; keeping them
    // would report their graphics twice.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas->isShown() || !canvas->sortsItself(); });
    std::stable_sort(canvases.begin(), canvases.end(), &IsCanvasInFront);
    for (const Ref<Canvas>& canvas : canvases) {
        CanvasHitTest(*canvas, screenPosition).AppendHits(hits);
    }
}

void CanvasSystem::AddCanvas(Canvas& canvas) {
    // Duplicates are not looked for, so a canvas must register only once.
    _canvases.push_back(Self(&canvas));
}

void CanvasSystem::QueueLayout(RectTransform& root) {
    // A root waits in the queue once, however often it is requested.
    if (std::find(_pendingLayouts.begin(), _pendingLayouts.end(), &root) == _pendingLayouts.end()) {
        _pendingLayouts.push_back(Self(&root));
    }
}

void CanvasSystem::FlushLayouts() {
    for (int round = 0; round < kMaxLayoutRounds && !_pendingLayouts.empty(); ++round) {
        // The queue is emptied before the round starts, so requests made during it wait for the
        // next. If the layout of A asks for B, round 0 runs A and round 1 runs B.
        for (const Ref<RectTransform>& root : std::exchange(_pendingLayouts, {})) {
            RunLayoutPasses(*root);
        }
    }
}

std::vector<Ref<Canvas>> CanvasSystem::LiveCanvases() {
    std::erase_if(_canvases, [](const Weak<Canvas>& canvas) { return !canvas || canvas.get()->isDestroyed(); });
    std::vector<Ref<Canvas>> live;
    for (const Weak<Canvas>& canvas : _canvases) {
        // Canvases on inactive objects are left out but stay registered, so they return once
        // active. Disabled canvases on active objects are included.
        if (canvas.get()->object().isActiveInHierarchy()) {
            live.push_back(canvas.Lock());
        }
    }
    return live;
}

}  // namespace platform
