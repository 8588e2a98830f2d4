/*
 * Finds objects in the running scene and tells where they are on the screen, what they draw and
 * whether a tap would reach them. Most questions start from the topmost camera that sees the
 * object, which turns its extent in the world into screen points. Reach is tested with the
 * engine's own raycast, and coverage by drawing the objects alone into a transparent picture and
 * counting its pixels. Rectangles count from the bottom of the screen while the rows of a picture
 * run from the top, so each reading of pixels for a rectangle flips the row.
 */
#include "playtest/driver/screen.h"

#include <algorithm>
#include <array>

#include "app/input/input_controller.h"
#include "app/startup/application_controller.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/collider.h"
#include "platform/scene/event_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas/rect_transform.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/label.h"
#include "ui/framework/components/highlight_target.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin::playtest {

namespace {

// Each group is held against the limit on its own, not their product: nested groups at 0.1 and
// 0.05 pass, though together they leave 0.005. An object without groups or canvases, as in the
// world, needs only to be active.
bool IsShown(const SceneObject& object) {
    constexpr float kInvisibleAlpha = 0.01f;
    const auto groups = object.GetComponentsInParent<CanvasGroup>();
    const auto canvases = object.GetComponentsInParent<Canvas>();
    return object.isActiveInHierarchy() &&
           std::all_of(groups.begin(), groups.end(), [&](auto& group) { return group->alpha() > kInvisibleAlpha; }) &&
           std::all_of(canvases.begin(), canvases.end(), [](auto& canvas) { return canvas->enabled(); });
}

// A plain node must equal the object's name, while one that starts with "=" needs only to occur in
// the text of the object's label: "=Play" also finds "Play again".
bool IsNamed(const SceneObject& object, std::string_view node) {
    if (!node.starts_with('=')) {
        return object.name() == node;
    }
    const Ref<Label> label = object.GetComponent<Label>();
    return label && label->text().find(node.substr(1)) != std::string::npos;
}

// Walks the trees depth first, parents before children. The nodes of a path may have other objects
// between them: "Menu/Close" finds a Close at any depth below a Menu. Each object is visited once,
// with one remaining path, so nothing is found twice.
void CollectAtPath(const std::vector<Ref<SceneObject>>& subtrees, std::string_view path,
                   std::vector<Ref<SceneObject>>& found) {
    // After "=" the whole rest is text, so a label may hold a slash; such a node can only be the
    // last of its path.
    const std::size_t slash = path.starts_with('=') ? path.npos : path.find('/');
    for (const Ref<SceneObject>& object : subtrees) {
        // An inactive object hides its whole subtree. Its own flag is enough, because the walk has
        // already passed its ancestors.
        if (!object->isActiveSelf()) {
            continue;
        }
        const bool isNamed = IsNamed(*object, path.substr(0, slash));
        if (isNamed && slash == path.npos && IsShown(*object)) {
            found.push_back(object);
        }
        // A match drops its node from the path; otherwise the search goes on below with the path
        // unchanged. The last node is never dropped, so a match nested in another match is found
        // too.
        CollectAtPath(object->children(), isNamed && slash != path.npos ? path.substr(slash + 1) : path, found);
    }
}

Ref<Camera> CameraThatSees(const Session& session, const SceneObject& object) {
    // What lies on a canvas is drawn on the canvas's layer.
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    const auto layer = (canvas ? canvas->object() : object).layer();
    Ref<Camera> topmost;
    for (const Ref<Camera>& camera : session.engine().scene().FindComponents<Camera>()) {
        // The comparison is strict, so of cameras at equal depth the first one found stays. The
        // result is null when no enabled camera sees the layer.
        if (camera->enabled() && camera->SeesLayer(layer) && (!topmost || camera->depth() > topmost->depth())) {
            topmost = camera;
        }
    }
    return topmost;
}

/// In the world: a UI rectangle, a collider on or below the object, or else its position.
Rect ExtentOf(const SceneObject& object) {
    if (RectTransform::Find(object)) {
        return GetWorldBounds(object);
    }
    const Ref<Collider2D> collider = object.GetComponentInChildren<Collider2D>();
    // A bare position has no size, so its centre and all the tap offsets fall on that one point.
    return collider ? collider->bounds() : Rect{object.position().x, object.position().y, 0, 0};
}

bool WouldReach(const Session& session, const SceneObject& object, Vec2 point) {
    const Engine& engine = session.engine();
    // The screen is half open: on a width of 800, x may be 799.5 but not 800.
    if (point.x < 0 || point.y < 0 || point.x >= engine.screen().width || point.y >= engine.screen().height) {
        return false;
    }
    const Ref<SceneObject> hit = engine.events().Raycast(point).object;
    if (!hit || IsPressRefused(hit.get())) {
        return false;
    }
    if (!RectTransform::Find(object)) {
        // Objects in the world answer to the input controller, those of the UI to the event system
        // below. Outside a running game the controller is not asked for at all, which the order of
        // the two tests ensures.
        return hit->IsChildOf(object) && (!session.isGameRunning() || session.Shared<IInputController>().enabled());
    }
    // A caption stands for the control that it is on.
    const Ref<Selectable> control = object.GetComponentInParent<Selectable>();
    // The hit may lie anywhere in the control, so a caption counts as reachable when the ray meets
    // the button's background instead of the text.
    return engine.events().enabled() && hit->IsChildOf(control ? control->object() : object) &&
           (!control || control->IsInteractable());
}

void AppendSection(std::string& text, std::string_view title, const std::vector<std::string>& lines) {
    constexpr std::size_t kLongestLine = 220;
    text += Concat(title, ":\n");
    for (const std::string& line : lines) {
        // The limit counts bytes, not letters. A section without lines still shows its title.
        text += Concat("  ", line.substr(0, kLongestLine), "\n");
    }
}

}  // namespace

std::vector<Ref<SceneObject>> FindShown(const Session& session, std::string_view path) {
    std::vector<Ref<SceneObject>> found;
    // The order of the walk is kept, and callers that use only the first match depend on it.
    CollectAtPath(session.engine().scene().roots(), path, found);
    return found;
}

Vec2 ScreenPointOf(const Session& session, const SceneObject& object) {
    return WorldToScreen(CameraThatSees(session, object).get(), Vec3(ExtentOf(object).center(), 0));
}

/// What the renderers on and below the object draw, for an object that has neither a UI rectangle nor a collider,
/// such as a character on a location; else its extent.
Rect DrawnExtentOf(const SceneObject& object) {
    if (RectTransform::Find(object) || object.GetComponentInChildren<Collider2D>()) {
        return ExtentOf(object);
    }
    std::optional<Rect> drawn;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        const Rect bounds = renderer->bounds();
        // Bounds without area are left out, since their place would otherwise stretch the union:
        // an empty one at 0 beside one from 50 to 60 would give 0 to 60.
        if (!renderer->enabled() || !renderer->object().isActiveInHierarchy() || bounds.width <= 0 ||
            bounds.height <= 0) {
            continue;
        }
        drawn = drawn ? Rect::FromMinMax(glm::min(drawn->min(), bounds.min()), glm::max(drawn->max(), bounds.max()))
                      : bounds;
    }
    return drawn.value_or(ExtentOf(object));
}

Rect ScreenRectOf(const Session& session, const SceneObject& object) {
    const Camera* camera = CameraThatSees(session, object).get();
    const Rect extent = DrawnExtentOf(object);
    const Vec2 a = WorldToScreen(camera, Vec3(extent.min(), 0));
    const Vec2 b = WorldToScreen(camera, Vec3(extent.max(), 0));
    // The two mapped corners are sorted again, so the rectangle is valid whichever way the view
    // turns the axes. Two corners describe it fully only while the view is not rotated.
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

std::optional<Rect> ScreenRectOfDrawing(const Session& session, const SceneObject& object) {
    // Below this alpha lie the soft edges of shadows and glows, which a panel over them hides nothing of.
    constexpr std::uint8_t kDrawnAlpha = 128;
    const Ref<Camera> camera = CameraThatSees(session, object);
    if (!camera) {
        return std::nullopt;
    }
    const platform::Screen& screen = session.engine().screen();
    DrawList list;
    // The picture starts fully transparent, so any alpha in it comes from the object's renderers
    // alone.
    list.Reset({screen.width, screen.height}, Color{0, 0, 0, 0});
    list.SetView(camera->worldToPixels());
    list.Isolate([&] {
        list.PushClip(camera->worldRect());
        for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
            if (renderer->isActiveAndEnabled() && renderer->IsSeenBy(*camera)) {
                renderer->Draw(list, *camera);
            }
        }
    });
    const Bitmap picture = session.engine().Get<RenderSystem>().device().Capture(list);
    // Starts inside out, so that the first drawn pixel sets all four sides and an untouched
    // rectangle counts as empty below.
    PixelRect drawn{picture.width(), picture.height(), 0, 0};
    for (int row = 0; row < picture.height(); ++row) {
        const Color32* pixels = picture.Row(row);
        for (int column = 0; column < picture.width(); ++column) {
            if (pixels[column].a >= kDrawnAlpha) {
                // Rows run from the top; the rectangle counts from the bottom.
                const int y = picture.height() - 1 - row;
                // Right and top lie one past the last pixel: in a picture 100 high, a single pixel
                // in column 10 of row 0 gives left 10, bottom 99, right 11 and top 100.
                drawn = {std::min(drawn.left, column), std::min(drawn.bottom, y), std::max(drawn.right, column + 1),
                         std::max(drawn.top, y + 1)};
            }
        }
    }
    if (drawn.empty()) {
        return std::nullopt;
    }
    return Rect::FromMinMax(Vec2(drawn.left, drawn.bottom), Vec2(drawn.right, drawn.top));
}

std::vector<int> RowSpreads(const Session& session, int count) {
    const Bitmap picture = session.engine().Get<RenderSystem>().TakePicture();
    std::vector<int> spreads;
    for (int index = 0; index < count && picture.height() > 0; ++index) {
        // Spaces the rows evenly from the first to the last: 5 rows of a picture 721 high are 0,
        // 180, 360, 540 and 720. A single row is taken from the top, which also avoids dividing by
        // zero. More rows than the picture has repeat some.
        const int row = count == 1 ? 0 : index * (picture.height() - 1) / (count - 1);
        const Color32* pixels = picture.Row(row);
        std::array<int, 3> least{255, 255, 255};
        std::array<int, 3> most{0, 0, 0};
        for (int column = 0; column < picture.width(); ++column) {
            const std::array<int, 3> channels{pixels[column].r, pixels[column].g, pixels[column].b};
            for (std::size_t channel = 0; channel < channels.size(); ++channel) {
                least[channel] = std::min(least[channel], channels[channel]);
                most[channel] = std::max(most[channel], channels[channel]);
            }
        }
        // The widest range of the three channels: a row that runs from (10, 20, 30) to (15, 80,
        // 30) gives 60, one of a single colour 0. The last 0 holds for a picture without columns,
        // where each difference is -255.
        spreads.push_back(std::max({most[0] - least[0], most[1] - least[1], most[2] - least[2], 0}));
    }
    return spreads;
}

std::vector<float> ScreenSharesCovered(const Session& session, const std::vector<Ref<SceneObject>>& objects,
                                       const std::vector<Rect>& rects) {
    constexpr std::uint8_t kDrawnAlpha = 128;
    const platform::Screen& screen = session.engine().screen();
    DrawList list;
    // All objects share one picture, so a pixel that several of them cover counts once.
    list.Reset({screen.width, screen.height}, Color{0, 0, 0, 0});
    for (const Ref<SceneObject>& object : objects) {
        const Ref<Camera> camera = CameraThatSees(session, *object);
        if (!camera || !IsShown(*object)) {
            continue;
        }
        // Set anew for each object, because two objects may be seen by different cameras.
        list.SetView(camera->worldToPixels());
        list.Isolate([&] {
            list.PushClip(camera->worldRect());
            for (const Ref<Graphic>& graphic : object->GetComponentsInChildren<Graphic>()) {
                if (graphic->isActiveAndEnabled()) {
                    // The tint is the graphic's own colour; no alpha of a canvas group is
                    // multiplied in here.
                    graphic->Draw(list, Affine::From(graphic->object().localToWorld()), {.tint = graphic->color()});
                }
            }
            for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
                if (renderer->isActiveAndEnabled() && renderer->IsSeenBy(*camera)) {
                    renderer->Draw(list, *camera);
                }
            }
        });
    }
    const Bitmap picture = session.engine().Get<RenderSystem>().device().Capture(list);
    std::vector<float> shares;
    for (const Rect& rect : rects) {
        // Rows run from the top; the rectangle counts from the bottom.
        const int left = std::clamp(int(std::floor(rect.x)), 0, picture.width());
        const int right = std::clamp(int(std::ceil(rect.xMax())), 0, picture.width());
        const int bottom = std::clamp(int(std::floor(rect.y)), 0, picture.height());
        const int top = std::clamp(int(std::ceil(rect.yMax())), 0, picture.height());
        int covered = 0;
        for (int y = bottom; y < top; ++y) {
            const Color32* pixels = picture.Row(picture.height() - 1 - y);
            for (int x = left; x < right; ++x) {
                covered += pixels[x].a >= kDrawnAlpha ? 1 : 0;
            }
        }
        const int all = (right - left) * (top - bottom);
        // A rectangle without area, or wholly off the screen, has no pixels to divide by and gets
        // 0.
        shares.push_back(all > 0 ? float(covered) / float(all) : 0.0f);
    }
    return shares;
}

std::optional<Rect> ScreenRectOfText(const Session& session, Label& label) {
    std::optional<Rect> drawn;
    for (const PlacedGlyph& placed : label.layout().glyphs) {
        // Blanks do not count, so spaces at either end leave the text no wider.
        if (!placed.glyph) {
            continue;
        }
        // The glyph's box has its advance as width and no height, so the result is meant for left
        // and right; from bottom to top it spans only the positions of the glyphs.
        const Rect glyph{placed.position.x, placed.position.y, placed.advance, 0};
        drawn =
            drawn ? Rect::FromMinMax(glm::min(drawn->min(), glyph.min()), glm::max(drawn->max(), glyph.max())) : glyph;
    }
    if (!drawn) {
        return std::nullopt;
    }
    const Camera* camera = CameraThatSees(session, label.object()).get();
    const Mat4& toWorld = label.object().localToWorld();
    // The layout is in the label's own space, and the 1 as fourth component lets the matrix apply
    // the label's position as well.
    const Vec2 a = WorldToScreen(camera, Vec3(toWorld * Vec4(drawn->min(), 0, 1)));
    const Vec2 b = WorldToScreen(camera, Vec3(toWorld * Vec4(drawn->max(), 0, 1)));
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

std::optional<Vec2> FindTapPoint(const Session& session, const SceneObject& object) {
    // The centre comes first, then points 0.3 of the size away from it, nine in all, so a control
    // with its middle covered can still be tapped. An extent 200 wide around x = 100 is tried at
    // 100, 40 and 160.
    constexpr float kOffsets[] = {0, -0.3f, 0.3f};
    const Ref<Camera> camera = CameraThatSees(session, object);
    const Rect extent = ExtentOf(object);
    for (const float y : kOffsets) {
        for (const float x : kOffsets) {
            const Vec2 point = WorldToScreen(camera.get(), Vec3(extent.center() + extent.size() * Vec2(x, y), 0));
            if (WouldReach(session, object, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> ShownTexts(const Session& session, const SceneObject* object) {
    std::vector<std::string> texts;
    const Scene& scene = session.engine().scene();
    // Without an object the labels of the whole scene are taken, otherwise those that the object's
    // search finds.
    for (const Ref<Label>& label : object ? object->GetComponentsInChildren<Label>() : scene.FindComponents<Label>()) {
        if (label->enabled() && !label->text().empty() && IsShown(label->object())) {
            texts.push_back(label->text());
        }
    }
    return texts;
}

std::vector<std::string> TappableControls(const Session& session) {
    std::vector<std::string> paths;
    for (const Ref<Behaviour>& behaviour : session.engine().scene().FindComponents<Behaviour>()) {
        const SceneObject& object = behaviour->object();
        // The tap point comes last because it may cost nine raycasts. An object with two click
        // handlers is listed twice.
        if (TryAs<IPointerClickHandler>(behaviour) && IsShown(object) && FindTapPoint(session, object)) {
            paths.push_back(object.path());
        }
    }
    return paths;
}

std::vector<Ref<SceneObject>> ShownControls(const Session& session) {
    const Rect screen = Rect::FromMinMax(Vec2(0), session.engine().screen().size());
    std::vector<Ref<SceneObject>> controls;
    for (const Ref<Behaviour>& behaviour : session.engine().scene().FindComponents<Behaviour>()) {
        const Ref<SceneObject> object = Self(&behaviour->object());
        // Asks whether a control is in view, not whether a tap reaches it, so covered ones are
        // listed as well. The search through the list keeps an object with several click handlers
        // from appearing more than once.
        if (TryAs<IPointerClickHandler>(behaviour) && object->GetComponentInParent<Canvas>() && IsShown(*object) &&
            CameraThatSees(session, *object) && ScreenRectOf(session, *object).Overlaps(screen) &&
            std::find(controls.begin(), controls.end(), object) == controls.end()) {
            controls.push_back(object);
        }
    }
    return controls;
}

std::string DescribeGame(const Session& session) {
    // A test scene is described from the scene alone; the game's shared controllers are asked for
    // only below, once the game is known to run.
    if (!session.isGameRunning()) {
        std::string text = Concat("Frame ", session.engine().time().frameCount(), " of a test scene\n");
        AppendSection(text, "Texts", ShownTexts(session));
        AppendSection(text, "Controls within reach", TappableControls(session));
        return text;
    }
    std::vector<std::string> windows;
    for (const Ref<UIWindow>& window : session.Shared<IWindowController>().openedWindows()) {
        windows.push_back(Concat(window->window(), " (", window->state(), ")"));
    }
    std::vector<std::string> tasks;
    for (const Ref<ITask>& task : Task::Running()) {
        tasks.push_back(task->typeName());
    }
    std::string text = Concat("Frame ", session.engine().time().frameCount(), "; application ",
                              session.Shared<IApplicationController>().state(), "; screen ",
                              session.Shared<IUIController>().currentScreen(), "; input ",
                              session.engine().events().enabled() ? "on" : "off", "\n");
    // The hit converts to false when the ray meets nothing, and only a true one has an object
    // whose path can be read.
    if (const RaycastHit hit = session.engine().events().Raycast(session.engine().screen().size() / 2.0f)) {
        text += Concat("A tap in the middle hits ", hit.object->path(), "\n");
    }
    AppendSection(text, "Windows", windows);
    AppendSection(text, "Texts", ShownTexts(session));
    AppendSection(text, "Controls within reach", TappableControls(session));
    return text + fmt::format("Running tasks, oldest first:\n  {}\n", fmt::join(tasks, ", "));
}

}  // namespace calverin::playtest
