// Turns the raw pointer and touches into gestures on the location. What lands on the UI is left out.
#pragma once

#include <set>

#include "app/input/input_view.h"
#include "presentation/views/view.h"

namespace platform {
struct Touch;
}

namespace calverin {

class InputView final : public View, public IInputView {
public:
    /// The furthest, in pixels, that a release may be from its press and still be a click.
    static constexpr float kMaxOffsetClick = 20;

    bool isEventInputEnabled() const override;
    void setEventInputEnabled(bool enabled) override;
    void Setup(ILocationCameraProvider& sceneViewController) override { _sceneViewController = &sceneViewController; }

private:
    void OnUpdate() override;
    void OnPress(Vec2 position);
    void OnRelease(Vec2 position);
    void TrackFingers();
    void HandleTouches();
    /// Null unless the touch at that index is under way and began off the UI.
    const Touch* UsableTouch(std::size_t index) const;
    MouseButtonAction HitTest(Vec2 screenPosition) const;
    bool IsOverUI(Vec2 screenPosition) const;
    void DoManagedDispose() override;

    ILocationCameraProvider* _sceneViewController = nullptr;
    Vec2 _lastMouseDownPosition{0.0f};
    Vec2 _lastMousePosition{0.0f};
    bool _mouseDown = false;
    /// Began over the UI.
    std::set<int> _ignoreFingerIds;
    /// Have taken part in a pinch.
    std::set<int> _ignoreDragFingerIds;
};

}  // namespace calverin
