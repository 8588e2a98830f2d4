#include "story/location/customizable/choice_camera.h"

#include <algorithm>
#include <utility>

#include "platform/render/renderer.h"
#include "platform/scene/collider.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/customizable/customizable_object.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/views/iso/iso_character_view.h"
#include "story/camera/camera_tasks.h"
#include "story/camera/choice_framing.h"
#include "story/scene/scene_view_controller.h"

namespace calverin {
namespace {

// A camera closer than this, in world units, is where the framing would put it.
constexpr float kFramedPositionTolerance = 0.001f;

Rect EnclosingRect(const Rect& a, const Rect& b) {
    return Rect::FromMinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

/// What the shown renderers on and below the object draw, or with `measures`, also those that only measure it.
std::optional<Rect> DrawnByRenderers(const SceneObject& object, bool measures = false) {
    std::optional<Rect> drawn;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        const Rect bounds = renderer->bounds();
        if ((measures || renderer->enabled()) && bounds.width > 0 && bounds.height > 0) {
            drawn = drawn ? EnclosingRect(*drawn, bounds) : bounds;
        }
    }
    return drawn;
}

/// What its look draws, the undrawn rig that measures it while a variant is yet to appear or pops in, and the box
/// that answers a tap on it.
std::optional<Rect> BoundsOfChosenThing(const SceneObject& object) {
    std::optional<Rect> bounds = DrawnByRenderers(object, true);
    if (const Ref<Collider2D> collider = object.GetComponentInChildren<Collider2D>()) {
        bounds = bounds ? EnclosingRect(*bounds, collider->bounds()) : collider->bounds();
    }
    return bounds;
}

}  // namespace

Ref<IAnimation> ChoiceCamera::Frame(const ICustomizableObject& object, std::span<const Rect> panel, float seconds) {
    const Ref<ISceneView>& sceneView = _sceneViewController.view();
    const Ref<ILocationCamera> camera = sceneView ? sceneView->locationCamera() : nullptr;
    const std::optional<Rect> thing = BoundsOfChosenThing(*object.gameObject());
    if (!camera || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0 || camera->orthographicSize() <= 0 ||
        !thing) {
        return nullptr;
    }
    // Beside a screen wider than the view, the panel may reach over the side bars.
    const Vec2 origin(camera->ViewportToScreenPoint(Vec3(0)));
    const Vec2 extent = Vec2(camera->ViewportToScreenPoint(Vec3(1, 1, 0))) - origin;
    const auto share = [&](Vec2 point) { return glm::clamp((point - origin) / extent, Vec2(0), Vec2(1)); };
    ChoiceScene scene{.borders = camera->moveBorders(),
                      .aspect = camera->aspect(),
                      .view = {Vec2(camera->position()), camera->orthographicSize()},
                      .thing = *thing};
    for (const Rect& part : panel) {
        scene.panel.push_back(Rect::FromMinMax(share(part.min()), share(part.max())));
    }
    for (const Ref<IIsoCharacterView>& character : sceneView->GetViews<IIsoCharacterView>()) {
        if (character->isActiveInHierarchy()) {
            if (const std::optional<Rect> figure = DrawnByRenderers(*character->gameObject())) {
                scene.figures.push_back(*figure);
            }
        }
    }
    const CameraView framed = ChoiceFraming::Frame(scene);
    Ref<IAnimation> motion =
        Motion(camera, Vec3(framed.centre, camera->position().z), camera->defaultSize() / framed.size, seconds);
    if (motion) {
        _before = Before{camera, camera->position(), camera->zoom()};
    }
    return motion;
}

Ref<IAnimation> ChoiceCamera::GoBack(float seconds) {
    const std::optional<Before> before = std::exchange(_before, std::nullopt);
    const Ref<ILocationCamera> camera = before ? before->camera.Lock() : nullptr;
    return camera ? Motion(camera, before->position, before->zoom, seconds) : nullptr;
}

Ref<IAnimation> ChoiceCamera::Motion(const Ref<ILocationCamera>& camera, const Vec3& position, float zoom,
                                     float seconds) {
    std::vector<Ref<IAnimation>> motions;
    if (glm::distance(Vec2(position), Vec2(camera->position())) > kFramedPositionTolerance) {
        motions.push_back(_animationFactory.MoveTo(camera, position, seconds));
    }
    if (std::abs(zoom - camera->zoom()) > CameraParams::ZOOM_TOLERANCE) {
        motions.push_back(_animationFactory.CreateCameraZoomAnimation(camera, zoom, seconds, true));
    }
    return motions.empty() ? nullptr : _animationFactory.CreateParallelAnimation(motions);
}

}  // namespace calverin
