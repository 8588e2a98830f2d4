#include "platform/render/camera.h"

#include <algorithm>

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
    static void Read(const Json& json, LayerMask& mask, FieldReader&) {
        mask.bits = 0;
        for (const Json& item : json.items()) {
            const int layer = item.isString() ? LayerByName(item.AsString()) : item.AsInt();
            if (layer < 0 || layer > 31) {
                throw FormatException("Unknown layer " + item.ToString());
            }
            mask.bits |= 1U << layer;
        }
    }
};

void Camera::DescribeFields(FieldList& fields) {
    fields.Add("orthographicSize", &Camera::_orthographicSize);
    fields.Add("depth", &Camera::_depth);
    fields.Add("layers", &Camera::_cullingMask);
    fields.Add("clear", &Camera::_clear);
    fields.Add("backgroundColor", &Camera::_backgroundColor);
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

void Camera::CopyFrom(const Camera& other) {
    _orthographicSize = other._orthographicSize;
    _depth = other._depth;
    _cullingMask = other._cullingMask;
    _clear = other._clear;
    _backgroundColor = other._backgroundColor;
    object().setPosition(other.object().position());
}

void Camera::Render() {
    if (!_targetTexture) {
        throw InvalidOperationException("The camera has no target texture");
    }
    DrawOrder order;
    order.Refresh(engine().scene());
    auto list = std::make_shared<DrawList>();
    list->Reset(pixelSize(), _clear == CameraClear::SolidColor ? _backgroundColor : Color::Clear());
    Draw(order, *list);
    _targetTexture->SetRecording(std::move(list));
}

void Camera::Draw(const DrawOrder& order, DrawList& list) const {
    list.SetView(worldToPixels());
    order.Draw(list, *this);
    if (_nearPlaneTexture) {
        const Vec2 view = pixelSize().ToVec2();
        const Vec2 picture = _nearPlaneTexture->size().ToVec2();
        const Vec2 size = picture * std::min(view.x / picture.x, view.y / picture.y);
        list.SetView({});
        list.Add(QuadCorners(Rect::FromCenter(view / 2.f, size), {0, 0, 1, 1}), kQuadIndices, {},
                 {.texture = _nearPlaneTexture.get()});
    }
}

PixelSize Camera::pixelSize() const {
    const Screen& screen = engine().screen();
    return _targetTexture ? _targetTexture->size() : PixelSize{screen.width, screen.height};
}

float Camera::aspect() const {
    const Vec2 size = pixelSize().ToVec2();
    return size.x / size.y;
}

Rect Camera::worldRect() const {
    return Rect::FromCenter(object().position(), 2 * _orthographicSize * Vec2(aspect(), 1));
}

Affine Camera::worldToPixels() const {
    const Vec2 centre = pixelSize().ToVec2() / 2.f;
    const float scale = centre.y / _orthographicSize;
    return {{scale, 0}, {0, scale}, centre - Vec2(object().position()) * scale};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Rect view = worldRect();
    return (point - object().position()) / Vec3(view.width, view.height, 1) + Vec3(0.5f, 0.5f, 0);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& point) const {
    return point / Vec3(pixelSize().ToVec2(), 1);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    const Rect view = worldRect();
    return object().position() + (point - Vec3(0.5f, 0.5f, 0)) * Vec3(view.width, view.height, 1);
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& point) const {
    return point * Vec3(pixelSize().ToVec2(), 1);
}

Vec3 Camera::WorldPointAt(Vec2 screenPosition) const {
    return {Vec2(ScreenToWorldPoint({screenPosition, 0})), 0};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return {ScreenToWorldPoint({point, 0}), {0, 0, 1}};
}

}  // namespace platform
