#include "story/camera/dialog_camera.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/views/iso/iso_character_view.h"
#include "story/camera/camera_tasks.h"
#include "story/camera/dialog_framing.h"
#include "story/camera/drawn_bounds.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"
#include "story/script/dialog/dialog.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {
namespace {

// The frames for which the camera must stand still before the line is framed: the story may move it along with the
// line.
constexpr int kStillFrames = 3;
constexpr float kGlideSeconds = 0.3f;
constexpr float kStillTolerance = 1e-4f;

Ref<ILocationCamera> LocationCameraOf(ISceneViewController& sceneViewController) {
    const Ref<ISceneView>& sceneView = sceneViewController.view();
    return sceneView ? sceneView->locationCamera() : nullptr;
}

std::optional<Rect> FigureOf(ISceneView& sceneView, const std::string& uid) {
    const Ref<IIsoCharacterView> view = sceneView.GetView<IIsoCharacterView>(uid);
    return view && view->isActiveInHierarchy() ? DrawnByRenderers(*view->gameObject()) : std::nullopt;
}

/// The story zooms in from the default view, never out: that, or the largest that a pinch reaches where it is less.
float StoryLargestSize(ILocationCamera& camera) {
    const float pinched = camera.freeMaxSize();
    return std::min(pinched, camera.defaultSize());
}

/// None without a location camera that draws.
std::optional<CameraView> FindFraming(ISceneViewController& sceneViewController, const IDialogPanelView& panel,
                                      const DialogLine& line, bool talksUnderCloud) {
    const Ref<ISceneView>& sceneView = sceneViewController.view();
    const Ref<ILocationCamera> camera = sceneView ? sceneView->locationCamera() : nullptr;
    const Ref<Dialog> dialog = line.dialog();
    if (!camera || !dialog || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0 ||
        camera->orthographicSize() <= 0) {
        return {};
    }
    const Vec2 bars = panel.letterboxShares();
    DialogScene scene{.borders = camera->moveBorders(),
                      .aspect = camera->aspect(),
                      .view = {Vec2(camera->position()), camera->orthographicSize()},
                      .topBar = bars.x,
                      .bottomBar = bars.y,
                      .largestSize = StoryLargestSize(*camera)};
    // Beside a screen wider than the view, the panel may reach over the side bars.
    const Vec2 origin(camera->ViewportToScreenPoint(Vec3(0)));
    const Vec2 extent = Vec2(camera->ViewportToScreenPoint(Vec3(1, 1, 0))) - origin;
    for (const Rect& part : talksUnderCloud ? panel.GetShownScreenParts() : std::vector<Rect>()) {
        scene.panel.push_back(Rect::FromMinMax((part.min() - origin) / extent, (part.max() - origin) / extent));
    }
    const std::string& speaker = line.character() ? line.character()->uid() : std::string();
    if (!speaker.empty()) {
        scene.speaker = FigureOf(*sceneView, speaker);
    }
    std::set<std::string> others;
    for (const Ref<DialogLine>& each : dialog->lines()) {
        if (each->character() && each->character()->uid() != speaker) {
            others.insert(each->character()->uid());
        }
    }
    for (const std::string& uid : others) {
        if (const std::optional<Rect> figure = FigureOf(*sceneView, uid)) {
            scene.others.push_back(*figure);
        }
    }
    return DialogFraming::Frame(scene);
}

}  // namespace

Routine DialogCamera::FrameLine(ISceneViewController& sceneViewController, Ref<IDialogPanelView> panel,
                                Ref<DialogLine> line, bool talksUnderCloud) {
    Vec3 last(NAN);
    float lastSize = -1;
    for (int still = 0; still < kStillFrames; co_await NextFrame()) {
        const Ref<ILocationCamera> camera = LocationCameraOf(sceneViewController);
        if (!camera) {
            co_return;
        }
        const bool isStill = glm::distance(camera->position(), last) < kStillTolerance &&
                             std::abs(camera->orthographicSize() - lastSize) < kStillTolerance;
        still = isStill ? still + 1 : 0;
        last = camera->position();
        lastSize = camera->orthographicSize();
    }
    const std::optional<CameraView> framed = FindFraming(sceneViewController, *panel, *line, talksUnderCloud);
    const Ref<ILocationCamera> camera = LocationCameraOf(sceneViewController);
    if (!framed || !camera) {
        co_return;
    }
    const CameraView from{Vec2(camera->position()), camera->orthographicSize()};
    if (glm::distance(from.centre, framed->centre) < kStillTolerance &&
        std::abs(from.size - framed->size) < kStillTolerance) {
        co_return;
    }
    // The story's next move goes back to its own zoom, as it does from a view that framed a choice.
    const float zoom = camera->defaultSize() / framed->size;
    if (!camera->zoomBeforeFraming() && std::abs(zoom - camera->zoom()) > CameraParams::ZOOM_TOLERANCE) {
        camera->setZoomBeforeFraming(camera->zoom());
    }
    const Ref<Camera> drawing = camera->GetCamera();
    if (!drawing) {
        co_return;
    }
    const float z = camera->position().z;
    for (float elapsed = 0; elapsed < kGlideSeconds;) {
        elapsed = std::min(kGlideSeconds, elapsed + drawing->engine().time().deltaTime());
        const float t = elapsed / kGlideSeconds;
        const float eased = t * t * (3 - 2 * t);
        const CameraView at{glm::mix(from.centre, framed->centre, eased), glm::mix(from.size, framed->size, eased)};
        camera->setPosition(Vec3(at.centre, z));
        camera->setZoom(camera->defaultSize() / at.size);
        last = camera->position();
        lastSize = camera->orthographicSize();
        if (elapsed >= kGlideSeconds) {
            break;
        }
        co_await NextFrame();
        // Anything else that moves the camera meanwhile has the last word.
        if (glm::distance(camera->position(), last) > kStillTolerance ||
            std::abs(camera->orthographicSize() - lastSize) > kStillTolerance) {
            co_return;
        }
    }
}

}  // namespace calverin
