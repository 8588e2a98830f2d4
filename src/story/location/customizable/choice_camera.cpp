/*
 * Moves the location camera so that a customizable object is in view beside the choice panel.
 * FindFraming gathers the scene's measurements and turns the answer into a position and a zoom;
 * Frame animates towards it, FrameAtOnce jumps there, and FollowScreen repeats it when the screen
 * changes. Framing starts from the camera's current view, so the view it started from is
 * remembered and also forms part of the saved record. That record lets FrameAtOnce bring back the
 * same view later.
 */
#include "story/location/customizable/choice_camera.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "app/settings/player_prefs.h"
#include "platform/host/engine.h"
#include "platform/render/renderer.h"
#include "platform/scene/collider.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/customizable/customizable_object.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/views/iso/iso_character_view.h"
#include "story/camera/camera_tasks.h"
#include "story/camera/choice_framing.h"
#include "story/camera/drawn_bounds.h"
#include "story/scene/scene_view_controller.h"

namespace calverin {
namespace {

// A camera closer than this, in world units, is where the framing would put it.
constexpr float kFramedPositionTolerance = 0.001f;
// The last choice framed, the view that it was framed from and the view that framed it.
constexpr std::string_view kFramedChoiceKey = "framed_choice";

/// What its look draws, and the undrawn rig that measures it while a variant is yet to appear or pops in. The box
/// that answers a tap on it is left out: it stands for the floor that the thing takes, which may reach far beyond
/// what any look draws, and only where it draws nothing does it stand for the thing.
std::optional<Rect> BoundsOfChosenThing(const SceneObject& object) {
    if (std::optional<Rect> drawn = DrawnByRenderers(object, true)) {
        return drawn;
    }
    // With neither renderers nor a collider there is nothing to measure, and FindFraming gives no
    // framing.
    const Ref<Collider2D> collider = object.GetComponentInChildren<Collider2D>();
    return collider ? std::optional<Rect>(collider->bounds()) : std::nullopt;
}

}  // namespace

std::optional<ChoiceCamera::Framing> ChoiceCamera::FindFraming(const ICustomizableObject& object,
                                                               std::span<const Rect> panel, bool whereHidden) const {
    const Ref<ISceneView>& sceneView = _sceneViewController.view();
    Ref<ILocationCamera> camera = sceneView ? sceneView->locationCamera() : nullptr;
    const std::optional<Rect> thing = BoundsOfChosenThing(*object.gameObject());
    // A view without size would make the divisions below meaningless, so it counts as no framing.
    if (!camera || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0 || camera->orthographicSize() <= 0 ||
        !thing) {
        return {};
    }
    // Beside a screen wider than the view, the panel may reach over the side bars.
    const Vec2 origin(camera->ViewportToScreenPoint(Vec3(0)));
    const Vec2 extent = Vec2(camera->ViewportToScreenPoint(Vec3(1, 1, 0))) - origin;
    // Turns screen points into shares of the view from 0 to 1. With the view's origin at (100, 0)
    // and an extent of (800, 600), the point (500, 300) becomes (0.5, 0.5), while x = 50 would
    // give -0.0625 and is clamped to 0.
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
    const CameraView framed = whereHidden ? ChoiceFraming::FrameWhereHidden(scene) : ChoiceFraming::Frame(scene);
    // The framing works in the plane; depth stays as the camera has it.
    const Vec3 position(framed.centre, camera->position().z);
    // Zoom is the inverse of size: a default size of 6 framed at 3 gives a zoom of 2.
    const float zoom = camera->defaultSize() / framed.size;
    return Framing{std::move(camera), position, zoom};
}

// Remembers the zoom from before the first framing that changes it. If the story stands at 1 and
// two framings go to 1.5 and then 2, the held value stays 1. Call it before the new zoom is set,
// since it reads the camera's current one.
void ChoiceCamera::HoldStoryZoom(const Framing& framing) {
    ILocationCamera& camera = *framing.camera;
    if (!camera.zoomBeforeFraming() && std::abs(framing.zoom - camera.zoom()) > CameraParams::ZOOM_TOLERANCE) {
        camera.setZoomBeforeFraming(camera.zoom());
    }
}

// Builds the text by which a saved framing is recognised: location, object, aspect and the view
// before framing. Three fixed decimals hide tiny float differences. It must be called while the
// camera still stands at that starting view.
std::string ChoiceCamera::DescribeChoice(const ICustomizableObject& object, std::string_view locationUid,
                                         const ILocationCamera& camera) {
    const Vec3 position = camera.position();
    std::ostringstream text;
    text << locationUid << ' ' << object.name() << std::fixed << std::setprecision(3) << ' ' << camera.aspect() << ' '
         << position.x << ' ' << position.y << ' ' << camera.orthographicSize();
    return text.str();
}

// Null means either that no framing was found or that the camera is already there, so a caller has
// nothing to play in both cases.
Ref<IAnimation> ChoiceCamera::Frame(const ICustomizableObject& object, std::span<const Rect> panel,
                                    std::string_view locationUid, float seconds, bool whereHidden) {
    const std::optional<Framing> framing = FindFraming(object, panel, whereHidden);
    if (!framing) {
        return nullptr;
    }
    const Ref<ILocationCamera>& camera = framing->camera;
    // Taken before any motion plays; FollowScreen goes back to this view to frame afresh.
    _framedFrom = View{camera->position(), camera->zoom(), whereHidden};
    // A restore frames only the story's choices.
    if (!whereHidden) {
        KeepFraming(object, locationUid, *framing);
    }
    std::vector<Ref<IAnimation>> motions;
    if (glm::distance(Vec2(framing->position), Vec2(camera->position())) > kFramedPositionTolerance) {
        motions.push_back(_animationFactory.MoveTo(camera, framing->position, seconds));
    }
    if (std::abs(framing->zoom - camera->zoom()) > CameraParams::ZOOM_TOLERANCE) {
        motions.push_back(_animationFactory.CreateCameraZoomAnimation(camera, framing->zoom, seconds, true));
    }
    HoldStoryZoom(*framing);
    return motions.empty() ? nullptr : _animationFactory.CreateParallelAnimation(motions);
}

// One key holds one record, so each framing kept replaces the last. Nine significant digits are
// enough to read a float back unchanged.
void ChoiceCamera::KeepFraming(const ICustomizableObject& object, std::string_view locationUid,
                               const Framing& framing) {
    std::ostringstream kept;
    kept << DescribeChoice(object, locationUid, *framing.camera) << std::setprecision(9) << ' ' << framing.position.x
         << ' ' << framing.position.y << ' ' << framing.position.z << ' ' << framing.zoom;
    _prefs.SetString(kFramedChoiceKey, kept.str());
}

// The parameters are taken by value so that they outlive the caller across the waits. The camera
// is therefore a copy: start this after Frame, or the copy has no starting view and the loop never
// reframes. The loop has no end of its own.
Routine ChoiceCamera::FollowScreen(ChoiceCamera camera, Ref<ICustomizableObject> object,
                                   std::function<std::vector<Rect>()> panel, std::string locationUid) {
    for (std::uint64_t shape = Engine::Current().screenChanges();; co_await NextFrame()) {
        if (Engine::Current().screenChanges() == shape || !camera._framedFrom) {
            // Continue still runs the loop's NextFrame, so each idle round waits a frame.
            continue;
        }
        // Read before the wait, so a further change during that frame differs from this count and
        // is handled in the next round.
        shape = Engine::Current().screenChanges();
        // The window's panel lays itself out for the new size in the frame that the size changed in.
        co_await NextFrame();
        const Ref<ISceneView>& sceneView = camera._sceneViewController.view();
        const Ref<ILocationCamera> location = sceneView ? sceneView->locationCamera() : nullptr;
        if (!location) {
            continue;
        }
        // Framing from the already framed view would build one framing on another, and KeepFraming
        // would describe the wrong start. If no framing is found, the camera stays at this view.
        location->setPosition(camera._framedFrom->position);
        location->setZoom(camera._framedFrom->zoom);
        if (const std::optional<Framing> framing =
                camera.FindFraming(*object, panel(), camera._framedFrom->whereHidden)) {
            if (!camera._framedFrom->whereHidden) {
                camera.KeepFraming(*object, locationUid, *framing);
            }
            location->setPosition(framing->position);
            location->setZoom(framing->zoom);
        }
    }
}

void ChoiceCamera::FrameAtOnce(const ICustomizableObject& object, std::span<const Rect> panel,
                               std::string_view locationUid) {
    // Computed even when a saved view will replace it, because it supplies the camera and serves
    // as the fallback.
    std::optional<Framing> framing = FindFraming(object, panel, false);
    if (!framing) {
        return;
    }
    const std::string kept = _prefs.GetString(kFramedChoiceKey);
    const std::string choice = DescribeChoice(object, locationUid, *framing->camera);
    // The space marks the end of the description, after which come the four numbers of the view. A
    // match is preferred to the fresh result, which depends on where the characters stand now.
    if (kept.starts_with(choice + ' ')) {
        std::istringstream view(kept.substr(choice.size()));
        Vec3 position;
        float zoom = 0;
        // A record that can't be read in full, or whose zoom is not positive, leaves the fresh
        // framing in place.
        if (view >> position.x >> position.y >> position.z >> zoom && zoom > 0) {
            framing->position = position;
            framing->zoom = zoom;
        }
    }
    // Must come before setZoom, or the framed zoom would be held as the story's.
    HoldStoryZoom(*framing);
    framing->camera->setPosition(framing->position);
    framing->camera->setZoom(framing->zoom);
}

}  // namespace calverin
