/*
 * Finds the asset that a request names, plays it in a headless engine and returns what the camera
 * sees as PNG bytes. `RenderPreview` installs the texts, opens the pack and has a `Studio` film
 * one strip of frames for each animation. A subject that does not fill the screen is played twice:
 * once to measure the box it needs, once to take the pictures. A single frame is returned as it
 * is, and several are drawn on a contact sheet.
 */
#include "content/inspect/preview.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "content/inspect/pack_engine.h"
#include "content/inspect/template_checks.h"
#include "content/media/contact_sheet.h"
#include "localization/localization_manager.h"
#include "localization/localized_strings.h"
#include "platform/animator/animator.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_component.h"

namespace calverin::content {
namespace {

constexpr int kStepsPerSecond = 60;
constexpr int kFramesOfAnimation = 6;
// Left free on each side of a subject that is framed by its own size.
constexpr float kMarginPixels = 16;

/// A name without an extension means a template before a scene, and that before a skeleton.
const SourceAsset& FindSubject(const Catalogue& catalogue, const std::string& name) {
    // The first extension with a match decides, so the order of this list is the order of
    // preference. The empty one comes first and lets a full file name through.
    for (const std::string_view extension :
         std::initializer_list<std::string_view>{"", ".prefab", ".scene", kSkeletonExtension, "_SkeletonData.asset"}) {
        std::vector<std::string_view> paths;
        for (const auto& [path, asset] : catalogue.assets) {
            // The slash on both sides makes the name match whole parts of a path: "Button" finds
            // "ui/Button.prefab" but not "ui/RedButton.prefab".
            if (asset.kind == AssetKind::Document && ("/" + path).ends_with(fmt::format("/{}{}", name, extension))) {
                paths.push_back(path);
            }
        }
        // Two assets that match with the same extension are refused, not chosen between; a longer
        // end of the path tells them apart.
        if (paths.size() > 1) {
            throw ContentError(fmt::format("\"{}\" could be {}", name, fmt::join(paths, " or ")));
        }
        if (!paths.empty()) {
            return *catalogue.Find(paths.front());
        }
    }
    throw ContentError(fmt::format("there is no template, scene or skeleton \"{}\"", name));
}

/// The main texts of one language, installed for as long as this lives.
class InstalledTexts {
public:
    InstalledTexts(const Catalogue& catalogue, const std::string& language) {
        const Locale locale(GetLanguage(language));
        const auto strings = Make<LocalizedStrings>(locale, "main");
        for (const auto& [key, text] : catalogue.TextsOf(kMainTexts, language)) {
            // The tables hold a line break as a backslash and an "n"; here it becomes a real one.
            strings->AddString(key, ReplaceAll(text.value, "\\n", "\n"));
        }
        const auto manager = Make<LocalizationManager>();
        manager->setCurrentLocale(locale);
        manager->AddStrings(strings);
        LocalizationManager::SetLocalizationManager(manager);
    }
    ~InstalledTexts() { LocalizationManager::instance()->Dispose(); }
};

// The JSON of an object with a single behaviour, in the form that `Template::FromJson` reads.
Json ObjectWith(Json::Members behaviour, Json::Items children = {}) {
    return Json::Record({{"behaviours", Json::Array({Json::Record(std::move(behaviour))})},
                         {"children", Json::Array(std::move(children))}});
}

// Looks at the object's own behaviours only, not at those of its children.
bool HasRectangle(const Json& object) {
    const Json::Items& behaviours = object["behaviours"].items();
    return std::any_of(behaviours.begin(), behaviours.end(),
                       [](const Json& b) { return b["behaviour"] == Json("RectTransform"); });
}

/// Plays the subject in front of a camera.
class Studio {
public:
    Studio(Engine& engine, const SourceAsset& subject, const PreviewRequest& request)
        : _engine(engine), _request(request) {
        Json objects = WithoutOrigins(subject.data);
        // Skeleton data is no object that could be instantiated, so an object that plays it takes
        // its place.
        if (subject.path.ends_with(kSkeletonExtension)) {
            objects = ObjectWith({{"behaviour", "SkeletonAnimation"}, {"skeletonData", subject.path}});
        }
        // A subject that is stored as inactive would otherwise not show.
        objects.Set("active", true);
        _fillsScreen = HasRectangle(objects);
        // A rectangle needs a canvas round it to be laid out on the screen.
        _template =
            Template::FromJson(_fillsScreen ? ObjectWith({{"behaviour", "Canvas"}}, {objects}) : objects, subject.path);
        // A subject with a camera of its own is framed by that camera. This can be asked only once
        // the template is built.
        _fillsScreen |= static_cast<bool>(_template->root().GetComponentInChildren<Camera>());

        // At the default height of 1080 pixels, a half height of 5.4 units gives 100 pixels to a
        // unit. `AimAt` replaces the size for a subject that does not fill the screen.
        const Json camera = ObjectWith({{"behaviour", "Camera"},
                                        {"depth", -100},
                                        {"orthographicSize", 5.4},
                                        {"backgroundColor", request.background}});
        _camera = engine.scene().Instantiate(*Template::FromJson(camera))->GetComponent<Camera>();
        engine.host().Resize(request.width, request.height);
    }

    /// `animation` may be empty.
    std::vector<SheetItem> Film(const std::string& animation) {
        // Has to come before the pictures, as it changes the size of the screen and moves the
        // camera. Both takes start from a new instance and run the same steps.
        if (!_fillsScreen) {
            AimAt(MeasureTake(animation));
        }
        std::vector<SheetItem> frames;
        RunTake(animation, [&](float seconds) {
            const Bitmap picture = _engine.Get<RenderSystem>().TakePicture();
            frames.push_back(
                {fmt::format("{} {:.2f}", animation, seconds), picture.EncodePng(), picture.width(), picture.height()});
        });
        return frames;
    }

private:
    /// Returns the animation's length.
    float Start(SceneObject& subject, const std::string& animation) const {
        // Skeletons and animators are both searched, and each one that knows the name plays it;
        // the length is that of the last one found.
        std::optional<float> length;
        for (const auto& skeleton : subject.GetComponentsInChildren<SkeletonComponent>()) {
            if (!skeleton->isValid()) {
                continue;
            }
            if (!_request.skin.empty() && !skeleton->skeleton()->SetSkin(_request.skin)) {
                throw ContentError(fmt::format("there is no skin \"{}\"", _request.skin));
            }
            if (skeleton->skeletonData()->FindAnimation(animation)) {
                length = skeleton->state()->SetAnimation(animation, false)->animationEnd();
                // Without a mix the animation shows in full from its first frame, and the update
                // by zero applies the pose before any time has passed.
                skeleton->state()->current()->setMixDuration(0);
                skeleton->Update(0);
            }
        }
        for (const auto& animator : subject.GetComponentsInChildren<Animator>()) {
            const auto isWanted = [&](const AnimatorState& state) { return state.name == animation; };
            const auto& machine = animator->stateMachine();
            if (machine && std::any_of(machine->states().begin(), machine->states().end(), isWanted)) {
                animator->Play(animation);
                animator->Update(0);
                length = animator->currentStateLength();
            }
        }
        // An empty name asks for the subject as it stands, which is no error and lasts one second.
        if (!length && !animation.empty()) {
            throw ContentError(fmt::format("there is no animation \"{}\"", animation));
        }
        return length.value_or(1);
    }

    void RunTake(const std::string& animation, const std::function<void(float seconds)>& onFrame) {
        const Ref<SceneObject> subject = _engine.scene().Instantiate(*_template);
        // Lets the new instance live through one step before its animation is chosen. This step is
        // not counted in `steps`.
        _engine.Step();
        // `Start` runs even when the request gives the seconds, because the argument of `value_or`
        // is always evaluated. The animation depends on that call.
        const float length = _request.seconds.value_or(Start(*subject, animation));
        const int frames = _request.frames.value_or(animation.empty() ? 1 : kFramesOfAnimation);
        int steps = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Six frames of a one-second animation fall at 0, 0.2, 0.4, 0.6, 0.8 and 1. A single
            // frame is taken at the end, which also avoids a division by zero.
            const float seconds = frames == 1 ? length : length * frame / (frames - 1);
            // `steps` runs on from frame to frame and is compared with the time since the start,
            // so rounding does not add up: 0.2 seconds is step 12, and 0.4 is step 24.
            for (; steps < std::lround(seconds * kStepsPerSecond); ++steps) {
                _engine.Step();
            }
            onFrame(seconds);
        }
        // Gone at once, so that the next take neither shows nor measures this instance.
        subject->DestroyImmediate();
    }

    /// The box round all that its frames show.
    Rect MeasureTake(const std::string& animation) {
        // Grows to hold the boxes of all renderers in all frames, leaving out those without width.
        // If nothing is drawn, a square of 4 units round the origin stands in.
        std::optional<Rect> all;
        RunTake(animation, [&](float) {
            for (const auto& renderer : _engine.scene().FindComponents<Renderer>()) {
                if (const Rect box = renderer->bounds(); box.width > 0) {
                    all =
                        all ? Rect::FromMinMax(glm::min(all->min(), box.min()), glm::max(all->max(), box.max())) : box;
                }
            }
        });
        return all.value_or(Rect::FromCenter({0, 0}, {4, 4}));
    }

    // Picks the largest scale that keeps the box and its margins within the requested size, but no
    // more than the zoom asks for, then shrinks the screen to fit. At 100 pixels to a unit, a box
    // of 10 by 5 units gives a picture of 1032 by 532 and a half height of 2.66.
    void AimAt(const Rect& box) {
        const Vec2 room = Vec2(_request.width, _request.height) - 2 * kMarginPixels;
        const float pixelsPerUnit =
            std::min({kDefaultPixelsPerUnit * _request.zoom, room.x / box.width, room.y / box.height});
        const Vec2 size = glm::round(box.size() * pixelsPerUnit + 2 * kMarginPixels);
        _engine.host().Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        _camera->setOrthographicSize(size.y / pixelsPerUnit / 2);
        _camera->object().setPosition({box.center(), -10});
    }

    Engine& _engine;
    // Held by reference, so the request has to outlive the studio.
    const PreviewRequest& _request;
    Ref<Template> _template;
    Ref<Camera> _camera;
    // True for a subject on a canvas or with its own camera; it keeps the requested screen size
    // and is not measured.
    bool _fillsScreen = false;
};

// Never returns an empty list: a single empty name stands for one take without an animation.
std::vector<std::string> AnimationsToShow(const SourceAsset& subject, const PreviewRequest& request) {
    std::vector<std::string> names = request.animations;
    if (names.empty() && subject.path.ends_with(kSkeletonExtension)) {
        for (const Json& animation : subject.data["animations"].items()) {
            names.push_back(animation["name"].AsString());
        }
    }
    return names.empty() ? std::vector<std::string>{""} : names;
}

}  // namespace

std::string RenderPreview(const Catalogue& catalogue, const Path& pack, const PreviewRequest& request) {
    const SourceAsset& subject = FindSubject(catalogue, request.name);
    // Declared before the engine, so the texts are in place when the subject starts and are taken
    // down only after the engine is gone.
    const InstalledTexts texts(catalogue, request.language);
    const std::unique_ptr<Engine> engine = OpenPack(pack);
    Studio studio(*engine, subject, request);
    std::vector<SheetItem> frames;
    for (const std::string& animation : AnimationsToShow(subject, request)) {
        std::vector<SheetItem> strip = studio.Film(animation);
        // Each animation with several frames gets a row of its own; single frames may share one.
        strip.front().startsRow = strip.size() > 1;
        frames.insert(frames.end(), strip.begin(), strip.end());
    }
    if (frames.size() == 1) {
        return frames.front().png;
    }
    constexpr float kWidestFrame = 500;
    const auto widest =
        std::max_element(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a.width < b.width; });
    // Only ever scales down: a widest frame of 1000 pixels gives one half, and one of 400 stays at
    // full size.
    return DrawContactSheet(frames, std::min(1.0f, kWidestFrame / widest->width), request.background).ToPng();
}

}  // namespace calverin::content
