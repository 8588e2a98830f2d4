#include "ui/windows/location/speech_cloud.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"
#include "platform/ui/layout/layout.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/views/iso/iso_character_view.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/labels/ui_text.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {
namespace {

constexpr float kCloudScreenHeight = 1080;
constexpr float kCloudDepthFromCamera = 0.15f;
/// How far past the sides of its box a figure's head may be drawn, as a share of the box's width on the screen.
constexpr float kHeadMargin = 0.25f;

/// The head, with its hat, ears or spikes, takes the upper part of a figure's height: nearly half of it. Its lower
/// half is the face.
constexpr float kHeadShare = 0.45f;

/// A cloud beside the head only touches it, though the sum that sets it there can overshoot by a rounding: a cloud
/// that reaches into the head by less than this share of its width lies beside it.
constexpr float kTouchShare = 1e-3f;

/// The lower bound wins when the two cross.
float ClampFromBelow(float value, float low, float high) {
    return std::max(low, std::min(value, high));
}

/// `blocked` holds the corners with which the cloud would overlap an obstacle.
Vec2 LeaveObstacle(Vec2 corner, const Rect& blocked, const Rect& bounds) {
    const float x = corner.x;
    const float y = corner.y;
    const bool isBeside = blocked.y < y && y < blocked.yMax();
    const bool isInLine = blocked.x < x && x < blocked.xMax();
    bool left = isBeside && x > blocked.x && bounds.Contains({blocked.x, y});
    bool below = isInLine && y > blocked.y && bounds.Contains({x, blocked.y});
    bool right = isBeside && x < blocked.xMax() && bounds.Contains({blocked.xMax(), y});
    bool above = isInLine && y < blocked.yMax() && bounds.Contains({x, blocked.yMax()});

    // Of a sideways and a vertical move the shorter is kept, and on a tie the vertical one.
    const auto settle = [&](bool& sideways, float toX, bool& vertical, float toY) {
        if (sideways && vertical) {
            (std::abs(x - toX) < std::abs(y - toY) ? vertical : sideways) = false;
        }
    };
    settle(left, blocked.x, below, blocked.y);
    settle(right, blocked.xMax(), above, blocked.yMax());
    settle(right, blocked.xMax(), below, blocked.y);
    settle(left, blocked.x, above, blocked.yMax());
    return {right ? blocked.xMax() : left ? blocked.x : x, above ? blocked.yMax() : below ? blocked.y : y};
}

}  // namespace

Vec2 FitSpeechCloud(const Rect& wanted, const Rect& bounds, std::span<const Rect> obstacles) {
    Vec2 corner(ClampFromBelow(wanted.x, bounds.x, bounds.xMax() - wanted.width),
                ClampFromBelow(wanted.y, bounds.y, bounds.yMax() - wanted.height));
    for (const Rect& obstacle : obstacles) {
        corner = LeaveObstacle(corner, Rect::FromMinMax(obstacle.min() - wanted.size(), obstacle.max()), bounds);
    }
    return corner;
}

namespace {

/// `FitSpeechCloudBesideHead` for the side that the cloud grows to.
Vec2 FitBesideHead(const Rect& wanted, const Rect& bounds, std::span<const Rect> obstacles, const Rect& head) {
    const Vec2 fitted = FitSpeechCloud(wanted, bounds, obstacles);
    // The part of the head below where the cloud would lie, which it covers only where it is held down.
    const float touch = kTouchShare * wanted.width;
    const Rect below =
        Rect::FromMinMax({head.x + touch, head.y}, {head.xMax() - touch, std::min(head.yMax(), wanted.y)});
    const auto covers = [&](Vec2 corner) {
        return below.height > 0 && Rect{corner.x, corner.y, wanted.width, wanted.height}.Overlaps(below);
    };
    if (!covers(fitted)) {
        return fitted;
    }
    const float right = head.xMax();
    const float left = head.x - wanted.width;
    const bool growsRight = wanted.center().x >= head.center().x;
    for (const float x : {growsRight ? right : left, growsRight ? left : right}) {
        if (x < bounds.x || x + wanted.width > bounds.xMax()) {
            continue;
        }
        const Vec2 beside = FitSpeechCloud({x, wanted.y, wanted.width, wanted.height}, bounds, obstacles);
        if (!covers(beside)) {
            return beside;
        }
    }
    return fitted;
}

/// How much of the faces a cloud of the size `size` at `corner` lies over, as the sum of their shares.
float FacesCovered(Vec2 corner, Vec2 size, std::span<const Rect> faces) {
    float covered = 0;
    for (const Rect& face : faces) {
        const Vec2 low = glm::max(corner, face.min());
        const Vec2 high = glm::min(corner + size, face.max());
        if (high.x > low.x && high.y > low.y && face.width > 0 && face.height > 0) {
            covered += (high.x - low.x) * (high.y - low.y) / (face.width * face.height);
        }
    }
    return covered;
}

}  // namespace

Vec2 FitSpeechCloudBesideHead(const Rect& wanted, const Rect& bounds, std::span<const Rect> obstacles, const Rect& head,
                              std::span<const Rect> faces) {
    const Vec2 grown = FitBesideHead(wanted, bounds, obstacles, head);
    const float covered = FacesCovered(grown, wanted.size(), faces);
    if (covered <= 0) {
        return grown;
    }
    // Grown the other way, from the same point mirrored about the head.
    const Rect mirrored{2 * head.center().x - wanted.xMax(), wanted.y, wanted.width, wanted.height};
    const Vec2 other = FitBesideHead(mirrored, bounds, obstacles, head);
    // The speaker's own face, the lower half of the head, weighs first: where the bounds hold the other side down onto
    // it, sparing those who listen is not worth it.
    const float touch = kTouchShare * wanted.width;
    const Rect face{head.x + touch, head.y, head.width - 2 * touch, head.height / 2};
    const float own = FacesCovered(grown, wanted.size(), std::span(&face, 1));
    const float otherOwn = FacesCovered(other, wanted.size(), std::span(&face, 1));
    if (otherOwn != own) {
        return otherOwn < own ? other : grown;
    }
    return FacesCovered(other, wanted.size(), faces) < covered ? other : grown;
}

void UILocationSpeechCloud::DescribeFields(FieldList& fields) {
    fields.Add("tailOffset", &UILocationSpeechCloud::_tailOffset);
    fields.Add("label", &UILocationSpeechCloud::_label).Required();
    fields.Add("transform", &UILocationSpeechCloud::_transform).Required();
    fields.Add("tailTransform", &UILocationSpeechCloud::_tailTransform).Required();
    fields.Add("cloudTransform", &UILocationSpeechCloud::_cloudTransform).Required();
    fields.Add("cloudBgTransform", &UILocationSpeechCloud::_cloudBgTransform).Required();
}

void UILocationSpeechCloud::Setup(Ref<ISceneView> sceneView, Ref<ILocationCamera> locationCamera,
                                  Ref<IIsoCharacterView> characterView,
                                  Ref<IUISpeechCloudPositionLimiter> speechCloudPositionLimiter,
                                  const std::string& phrase) {
    _speechCloudPositionLimiter = Require(speechCloudPositionLimiter, "speechCloudPositionLimiter");
    _sceneView = Require(sceneView, "sceneView");
    _locationCamera = locationCamera;
    _characterView = characterView;
    _listeners.clear();
    for (const Ref<IIsoCharacterView>& other : sceneView->GetViews<IIsoCharacterView>()) {
        if (other != characterView) {
            _listeners.emplace_back(other);
        }
    }
    _faces.reserve(_listeners.size());
    _label->setText(phrase);
    // The body's new size is needed before this frame's layout would find it.
    ForceRebuildLayoutImmediate(*_cloudTransform);
}

void UILocationSpeechCloud::Clear() {
    _label->setText({});
    _label->setScaleX(1);
}

void UILocationSpeechCloud::OnLateUpdate() {
    if (!_sceneView || !_locationCamera || !_speechCloudPositionLimiter || !_characterView ||
        _characterView->gameObject()->isDestroyed() || !_sceneView->world()) {
        return;
    }
    const Ref<ILocationCamera> camera = _locationCamera.Lock();
    const float scale = 2 * camera->orthographicSize() / kCloudScreenHeight;
    object().setLocalScale({scale, scale, 1});

    const Speaker speaker = LocateSpeaker(*_sceneView->world());
    const Vec2 size =
        scale * (_cloudBgTransform->rect().size() + Vec2(0, _tailTransform->rect().height - _tailOffset.y));
    // The cloud grows away from the speaker.
    const bool isAnchorLeft = speaker.anchor.x < speaker.center.x;
    const Vec2 wanted = speaker.anchor - Vec2(isAnchorLeft ? size.x : 0, 0);

    Vec3 min;
    Vec3 max;
    const std::vector<Rect>& obstacles = _speechCloudPositionLimiter->GetLimitingRects(*camera, min, max);
    // The figure is drawn a little past its box, as a beak or a snout reaches out to where the tail points.
    const float margin = kHeadMargin * (speaker.right - speaker.left);
    const Rect head = Rect::FromMinMax({std::min(speaker.left, speaker.anchor.x) - margin, speaker.center.y},
                                       {std::max(speaker.right, speaker.anchor.x) + margin, speaker.top});
    LocateFaces(*_sceneView->world());
    const Vec2 corner = FitSpeechCloudBesideHead(Rect::FromMinMax(wanted, wanted + size), Rect::FromMinMax(min, max),
                                                 obstacles, head, _faces);
    setPosition({corner, camera->position().z + kCloudDepthFromCamera});

    const bool isLeft = corner.x + size.x / 2 < speaker.center.x;
    const float referenceHeight = speaker.hasDialogPoint ? speaker.anchor.y - size.y / 2 : speaker.center.y;
    PlaceTail(isLeft == isAnchorLeft ? speaker.anchor.x : 2 * speaker.center.x - speaker.anchor.x, isLeft,
              referenceHeight > corner.y || speaker.top >= max.y);
}

namespace {

/// The sides of a figure's box on the screen, widened to take in `x`.
std::pair<float, float> SidesOf(const IIsoWorld& world, Vec3 foot, Vec3 size, float x) {
    float left = x;
    float right = x;
    for (const Vec3 corner : {Vec3(1, 0, 1), Vec3(0, 1, 1), Vec3(0, 0, 1), Vec3(1, 1, 1)}) {
        const float cornerX = world.IsoToScreen(foot + size * corner).x;
        left = std::min(left, cornerX);
        right = std::max(right, cornerX);
    }
    return {left, right};
}

}  // namespace

UILocationSpeechCloud::Speaker UILocationSpeechCloud::LocateSpeaker(const IIsoWorld& world) const {
    const Ref<IIsoCharacterView> character = _characterView.Lock();
    const Vec3 foot = character->isoPosition();
    const Vec3 size = character->isoSize();
    const bool isTurned = character->isoDirection() >= IsoDirection::Back;
    const std::optional<Vec3> dialogPoint = character->dialogPosition();
    const std::optional<Vec3> centerPoint = character->centerPosition();

    const Vec2 center = centerPoint ? Vec2(*centerPoint) : world.IsoToScreen(foot + size / 2.0f);
    const float top = world.IsoToScreen(foot + size * Vec3(0.5f, 0.5f, 1)).y;
    const auto [left, right] = SidesOf(world, foot, size, center.x);
    if (dialogPoint) {
        return {center, {isTurned ? 2 * center.x - dialogPoint->x : dialogPoint->x, dialogPoint->y}, top, left, right,
                true};
    }
    const Vec3 shares = isTurned ? Vec3(0, kSideOffset, 1) : Vec3(kSideOffset, 0, 1);
    return {center, world.IsoToScreen(foot + size * shares + Vec3(0, 0, kUpOffset)), top, left, right, false};
}

void UILocationSpeechCloud::LocateFaces(const IIsoWorld& world) {
    _faces.clear();
    for (const Weak<IIsoCharacterView>& listener : _listeners) {
        const Ref<IIsoCharacterView> character = listener.Lock();
        if (!character || character->gameObject()->isDestroyed() || !character->isActiveInHierarchy()) {
            continue;
        }
        const Vec3 foot = character->isoPosition();
        const Vec3 size = character->isoSize();
        const Vec2 top = world.IsoToScreen(foot + size * Vec3(0.5f, 0.5f, 1));
        const float height = top.y - world.IsoToScreen(foot + size * Vec3(0.5f, 0.5f, 0)).y;
        const auto [left, right] = SidesOf(world, foot, size, top.x);
        const float head = kHeadShare * height;
        _faces.push_back(Rect::FromMinMax({left, top.y - head}, {right, top.y - head / 2}));
    }
}

void UILocationSpeechCloud::PlaceTail(float worldX, bool isLeft, bool isUp) {
    const Vec2 body = _cloudBgTransform->rect().size();
    const Vec2 tail = _tailTransform->rect().size();
    const float x = object().InverseTransformPoint({worldX, 0, 0}).x;
    const float inset = _tailOffset.x;
    const float overhang = tail.y - _tailOffset.y;

    _tailTransform->setAnchoredPosition(
        {isLeft ? ClampFromBelow(x, 2 * inset + tail.x, body.x) : ClampFromBelow(x, inset, body.x - inset - tail.x),
         isUp ? body.y + overhang : 0});
    _tailTransform->object().setLocalScale({isLeft ? -1 : 1, isUp ? -1 : 1, 1});
    _cloudTransform->setAnchoredPosition({0, isUp ? 0 : overhang});
}

void UILocationSpeechCloud::DoManagedDispose() {
    _characterView = nullptr;
    _listeners.clear();
    DisposeFields(_label, _transform);
}

}  // namespace calverin
