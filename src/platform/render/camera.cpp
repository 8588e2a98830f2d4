/*
 * Maps between world, viewport and screen coordinates and records what a camera sees into a draw
 * list. The mappings rest on two rectangles: the part of the screen or target texture that is
 * drawn on, in pixels, and the part of the world that fills it, which takes its aspect from the
 * first. Draw uses both to place the scene, an overlay picture and the black bars at the sides.
 * Render wraps Draw for a camera with a target texture. Enabling and disabling a camera enters it
 * in the render system and the collider world and takes it out again.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "base/exceptions.h"
#include "platform/host/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/draw_order.h"
#include "platform/render/render_system.h"
#include "platform/scene/collider.h"
#include "platform/scene/fields.h"

namespace platform {

template <>
struct FieldCodec<LayerMask> {
    // Each item is a layer's name or number, and its bit is set: [0, 5] gives 1 + 32 = 33.
    // Duplicates change nothing, and an empty list leaves no layer.
    static void Read(const Json& json, LayerMask& mask, FieldReader&) {
        mask.bits = 0;
        for (const Json& item : json.items()) {
            const int layer = item.isString() ? LayerByName(item.AsString()) : item.AsInt();
            // Also keeps the shift below within the 32 bits of the operand, beyond which it would
            // be undefined.
            if (layer < 0 || layer > 31) {
                throw FormatException("Unknown layer " + item.ToString());
            }
            mask.bits |= 1U << layer;
        }
    }
};

// CopyFrom carries over the same six fields, so one added here needs a line there as well.
void Camera::DescribeFields(FieldList& fields) {
    fields.Add("orthographicSize", &Camera::_orthographicSize);
    fields.Add("depth", &Camera::_depth);
    fields.Add("layers", &Camera::_cullingMask);
    fields.Add("clear", &Camera::_clear);
    fields.Add("backgroundColor", &Camera::_backgroundColor);
    fields.Add("widestAspect", &Camera::_widestAspect);
}

std::vector<Ref<Camera>> Camera::All() {
    return Engine::Current().Get<RenderSystem>().cameras();
}

void Camera::OnEnable() {
    engine().Get<RenderSystem>().AddCamera(*this);
    engine().Get<ColliderWorld>().AddViewpoint(Self(this));
}

void Camera::OnDisable() {
    engine().Get<RenderSystem>().RemoveCamera(*this);
    engine().Get<ColliderWorld>().RemoveViewpoint(*this);
}

// The position is copied too, but neither texture is: the camera keeps its own target and overlay.
void Camera::CopyFrom(const Camera& other) {
    _orthographicSize = other._orthographicSize;
    _depth = other._depth;
    _cullingMask = other._cullingMask;
    _clear = other._clear;
    _backgroundColor = other._backgroundColor;
    _widestAspect = other._widestAspect;
    object().setPosition(other.object().position());
}

void Camera::Render() {
    if (!_targetTexture) {
        throw InvalidOperationException("The camera has no target texture");
    }
    DrawOrder order;
    order.Refresh(engine().scene());
    // A new list for each call, because the texture takes it over and an earlier recording must
    // not change under its holder.
    auto list = std::make_shared<DrawList>();
    list->Reset(pixelSize(), _clear == CameraClear::SolidColor ? _backgroundColor : Color::Clear());
    Draw(order, *list);
    _targetTexture->SetRecording(std::move(list));
}

void Camera::Draw(const DrawOrder& order, DrawList& list) const {
    const Rect drawn = pixelRect();
    const bool hasBars = drawn.width < list.size().width;
    list.SetView(worldToPixels());
    list.Isolate([&] {
        if (hasBars) {
            // The clip is given in world units, as the view set above is still in force.
            list.PushClip(worldRect());
        }
        order.Draw(list, *this);
    });
    // What follows is laid out in pixels, so the world view has to go first.
    list.SetView({});
    if (_nearPlaneTexture) {
        const Vec2 picture = _nearPlaneTexture->size().ToVec2();
        // The smaller ratio fits the whole picture in without distortion: 200 by 100 in 800 by 600
        // is scaled by 4 to 800 by 400, centred.
        const Vec2 size = picture * std::min(drawn.width / picture.x, drawn.height / picture.y);
        list.Add(QuadCorners(Rect::FromCenter(drawn.center(), size), {0, 0, 1, 1}), kQuadIndices, {},
                 {.texture = _nearPlaneTexture.get()});
    }
    if (hasBars) {
        const auto height = static_cast<float>(list.size().height);
        const Rect bars[] = {{0, 0, drawn.x, height},
                             {drawn.xMax(), 0, static_cast<float>(list.size().width) - drawn.xMax(), height}};
        for (const Rect& bar : bars) {
            list.Add(QuadCorners(bar, {0, 0, 1, 1}), kQuadIndices, {}, {.tint = Color::Black()});
        }
    }
}

// A limit of 0 or less means none, and a target texture is always filled whole. With a limit of 2,
// a screen of 2500 by 1000 is drawn 2000 wide, starting at x = 250.
Rect Camera::pixelRect() const {
    const Screen& screen = engine().screen();
    const PixelSize whole = _targetTexture ? _targetTexture->size() : PixelSize{screen.width, screen.height};
    const auto widest = static_cast<int>(std::nearbyint(static_cast<float>(whole.height) * _widestAspect));
    if (_targetTexture || _widestAspect <= 0 || widest >= whole.width) {
        return {0, 0, static_cast<float>(whole.width), static_cast<float>(whole.height)};
    }
    // Integer division keeps the left edge on a whole pixel; an odd remainder makes the right bar
    // one pixel wider.
    return {static_cast<float>((whole.width - widest) / 2), 0, static_cast<float>(widest),
            static_cast<float>(whole.height)};
}

PixelSize Camera::pixelSize() const {
    const Rect drawn = pixelRect();
    return {static_cast<int>(drawn.width), static_cast<int>(drawn.height)};
}

float Camera::aspect() const {
    const Vec2 size = pixelSize().ToVec2();
    return size.x / size.y;
}

// The orthographic size is half the visible height: 5 with an aspect of 2 shows 20 by 10 units.
Rect Camera::worldRect() const {
    return Rect::FromCenter(object().position(), 2 * _orthographicSize * Vec2(aspect(), 1));
}

// Puts the camera's position at the centre of the drawn part. At a height of 600 and an
// orthographic size of 5, a unit is 60 pixels. The y axis is not flipped.
Affine Camera::worldToPixels() const {
    const Vec2 centre = pixelRect().center();
    const float scale = pixelRect().height / 2 / _orthographicSize;
    return {{scale, 0}, {0, scale}, centre - Vec2(object().position()) * scale};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

// The visible part runs from 0 to 1 with the camera at 0.5; z becomes the distance from the
// camera's own z.
Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Rect view = worldRect();
    return (point - object().position()) / Vec3(view.width, view.height, 1) + Vec3(0.5f, 0.5f, 0);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

// Measured from the drawn part, not the screen, so a point in the left bar gets a negative x.
Vec3 Camera::ScreenToViewportPoint(const Vec3& point) const {
    const Rect drawn = pixelRect();
    return (point - Vec3(drawn.min(), 0)) / Vec3(drawn.size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    const Rect view = worldRect();
    return object().position() + (point - Vec3(0.5f, 0.5f, 0)) * Vec3(view.width, view.height, 1);
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& point) const {
    const Rect drawn = pixelRect();
    return point * Vec3(drawn.size(), 1) + Vec3(drawn.min(), 0);
}

// Puts the point on the plane z = 0, whatever the camera's z.
Vec3 Camera::WorldPointAt(Vec2 screenPosition) const {
    return {Vec2(ScreenToWorldPoint({screenPosition, 0})), 0};
}

// Bars stand only at the sides, so x alone decides; both edges count as seen.
bool Camera::SeesScreenPoint(Vec2 screenPosition) const {
    const Rect drawn = pixelRect();
    return screenPosition.x >= drawn.x && screenPosition.x <= drawn.xMax();
}

// A screen z of 0 maps to the camera's own z, so the ray starts there and runs along positive z.
Ray Camera::ScreenPointToRay(Vec2 point) const {
    return {ScreenToWorldPoint({point, 0}), {0, 0, 1}};
}

}  // namespace platform
