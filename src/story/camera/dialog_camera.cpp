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
                                      const DialogLine& line, CameraView story) {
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
                      .view = story,
                      .topBar = bars.x,
                      .bottomBar = bars.y,
                      .largestSize = StoryLargestSize(*camera)};
    // Beside a screen wider than the view, the panel may reach over the side bars.
    const Vec2 origin(camera->ViewportToScreenPoint(Vec3(0)));
    const Vec2 extent = Vec2(camera->ViewportToScreenPoint(Vec3(1, 1, 0))) - origin;
    for (const Rect& part : panel.GetShownScreenParts()) {
        scene.panel.push_back(Rect::FromMinMax((part.min() - origin) / extent, (part.max() - origin) / extent));
    }
    const std::string& speaker = line.character() ? line.character()->uid() : std::string();
    std::set<std::string> speakers;
    if (!speaker.empty()) {
        scene.speaker = FigureOf(*sceneView, speaker);
        speakers.insert(speaker);
    }
    for (const Ref<DialogLine>& each : dialog->lines()) {
        if (each->character() && speakers.insert(each->character()->uid()).second) {
            if (const std::optional<Rect> figure = FigureOf(*sceneView, each->character()->uid())) {
                scene.others.push_back(*figure);
            }
        }
    }
    std::set<const IIsoCharacterView*> speaking;
    for (const std::string& uid : speakers) {
        speaking.insert(sceneView->GetView<IIsoCharacterView>(uid).get());
    }
    for (const Ref<IIsoCharacterView>& character : sceneView->GetViews<IIsoCharacterView>()) {
        if (!speaking.contains(character.get()) && character->isActiveInHierarchy()) {
            if (const std::optional<Rect> figure = DrawnByRenderers(*character->gameObject())) {
                scene.bystanders.push_back(*figure);
            }
        }
    }
    return DialogFraming::Frame(scene);
}

bool Stands(const ILocationCamera& camera, Vec3 position, float size) {
    return glm::distance(Vec2(camera.position()), Vec2(position)) < kStillTolerance &&
           std::abs(camera.orthographicSize() - size) < kStillTolerance;
}

/// Glides the camera from where it stands to the view, and stops wherever anything else moves it meanwhile. A
/// conversation's hold follows it, so that a line that ends halfway leaves the next one framed from the story's view.
Routine Glide(ISceneViewController& sceneViewController, Ref<ILocationCamera> camera, CameraView to) {
    const Ref<Camera> drawing = camera->GetCamera();
    if (!drawing) {
        co_return;
    }
    const CameraView from{Vec2(camera->position()), camera->orthographicSize()};
    const float z = camera->position().z;
    const float seconds = DialogFraming::GlideSeconds(from, to);
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed = std::min(seconds, elapsed + drawing->engine().time().deltaTime());
        const float t = elapsed / seconds;
        const float eased = t * t * (3 - 2 * t);
        const Vec3 at(glm::mix(from.centre, to.centre, eased), z);
        const float size = glm::mix(from.size, to.size, eased);
        camera->setPosition(at);
        camera->setZoom(camera->defaultSize() / size);
        const Vec3 set = camera->position();
        const float setSize = camera->orthographicSize();
        if (std::optional<DialogFramingHold> hold = camera->dialogFramingHold()) {
            hold->framedPosition = set;
            hold->framedSize = setSize;
            camera->setDialogFramingHold(hold);
        }
        if (elapsed >= seconds) {
            break;
        }
        co_await NextFrame();
        if (LocationCameraOf(sceneViewController) != camera || !Stands(*camera, set, setSize)) {
            co_return;
        }
    }
}

/// Frames the line for the screen as it is.
Routine FrameLineOnce(ISceneViewController& sceneViewController, Ref<IDialogPanelView> panel, Ref<DialogLine> line) {
    Vec3 last(NAN);
    float lastSize = -1;
    for (int still = 0; still < kStillFrames; co_await NextFrame()) {
        const Ref<ILocationCamera> camera = LocationCameraOf(sceneViewController);
        if (!camera) {
            co_return;
        }
        still = Stands(*camera, last, lastSize) ? still + 1 : 0;
        last = camera->position();
        lastSize = camera->orthographicSize();
    }
    const Ref<ILocationCamera> camera = LocationCameraOf(sceneViewController);
    if (!camera) {
        co_return;
    }
    // Every line is framed from the story's own view: the one that the conversation's framing left holds it still,
    // unless something else has moved the camera since.
    DialogFramingHold hold;
    if (const std::optional<DialogFramingHold>& held = camera->dialogFramingHold();
        held && Stands(*camera, held->framedPosition, held->framedSize)) {
        hold = *held;
    } else {
        hold = {.storyPosition = camera->position(),
                .storySize = camera->orthographicSize(),
                .zoomBeforeFraming = camera->zoomBeforeFraming()};
    }
    const CameraView story{Vec2(hold.storyPosition), hold.storySize};
    const std::optional<CameraView> framed = FindFraming(sceneViewController, *panel, *line, story);
    if (!framed) {
        co_return;
    }
    hold.framedPosition = Vec3(framed->centre, camera->position().z);
    hold.framedSize = framed->size;
    camera->setDialogFramingHold(hold);
    if (Stands(*camera, hold.framedPosition, hold.framedSize)) {
        co_return;
    }
    // The story's next move goes back to its own zoom, as it does from a view that framed a choice.
    const float zoom = camera->defaultSize() / framed->size;
    if (!camera->zoomBeforeFraming() && std::abs(zoom - camera->zoom()) > CameraParams::ZOOM_TOLERANCE) {
        camera->setZoomBeforeFraming(camera->zoom());
    }
    co_await Glide(sceneViewController, camera, *framed);
}

}  // namespace

// A screen of a new shape needs a framing of its own: the camera has kept its zoom and the story's view, and the line
// is framed again from there.
Routine DialogCamera::FrameLine(ISceneViewController& sceneViewController, Ref<IDialogPanelView> panel,
                                Ref<DialogLine> line) {
    for (;;) {
        const std::uint64_t shape = Engine::Current().screenChanges();
        co_await FrameLineOnce(sceneViewController, panel, line);
        while (Engine::Current().screenChanges() == shape) {
            co_await NextFrame();
        }
    }
}

Routine DialogCamera::ReturnToStory(ISceneViewController& sceneViewController) {
    const Ref<ILocationCamera> camera = LocationCameraOf(sceneViewController);
    if (!camera || !camera->dialogFramingHold()) {
        co_return;
    }
    const DialogFramingHold hold = *camera->dialogFramingHold();
    camera->setDialogFramingHold({});
    if (!Stands(*camera, hold.framedPosition, hold.framedSize) || Stands(*camera, hold.storyPosition, hold.storySize)) {
        co_return;
    }
    camera->setZoomBeforeFraming(hold.zoomBeforeFraming);
    co_await Glide(sceneViewController, camera, {Vec2(hold.storyPosition), hold.storySize});
}

}  // namespace calverin
