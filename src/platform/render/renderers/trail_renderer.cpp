/*
 * Records where the object has been and draws a ribbon through those points. The newest point is
 * at the front and the oldest at the back, with ages growing in that direction. Each late update
 * ages the points, moves the head to the object and cuts the tail at the time limit; drawing and
 * bounds then build the ribbon anew, in world space.
 */
#include "platform/render/renderers/trail_renderer.h"

#include "platform/host/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderers/ramp.h"
#include "platform/scene/fields.h"

namespace platform {

void TrailRenderer::DescribeFields(FieldList& fields) {
    Renderer::DescribeFields(fields);
    fields.Add("sprite", &TrailRenderer::_sprite);
    fields.Add("time", &TrailRenderer::_time);
    fields.Add("minVertexDistance", &TrailRenderer::_minVertexDistance);
    fields.Add("widths", &TrailRenderer::_widths);
    fields.Add("colors", &TrailRenderer::_colors);
    fields.Add("blend", &TrailRenderer::_blend);
}

void TrailRenderer::OnLateUpdate() {
    for (Point& point : _points) {
        point.age += engine().time().deltaTime();
    }
    const Vec2 position = object().position();
    if (_points.empty() || position != _points.front().position) {
        // The head follows the object until it is far enough from the point behind it. With a
        // minimum of 0.1 and steps of 0.04, the heads at 0.04 and 0.08 are replaced, and the one
        // at 0.12 stays.
        if (_points.size() >= 2 && glm::distance(_points[0].position, _points[1].position) < _minVertexDistance) {
            _points.pop_front();
        }
        _points.push_front({position, 0});
    }
    ShortenTail();
}

void TrailRenderer::ShortenTail() {
    while (_points.size() >= 2 && _points.back().age > _time) {
        Point& tail = _points.back();
        const Point& next = _points[_points.size() - 2];
        if (next.age >= _time) {
            _points.pop_back();
        } else {
            // Slides the tail to where the age is exactly the limit, which also ends the loop:
            // between ages 0.8 and 1.2 with a limit of 1, halfway.
            tail = {Lerp(next.position, tail.position, InverseLerp(next.age, tail.age, _time)), _time};
        }
    }
    if (_points.size() == 1) {
        // A resting object's last point must not grow old, or the trail would be cut short when it
        // moves again.
        _points.front().age = 0;
    }
}

Geometry TrailRenderer::BuildRibbon() const {
    float length = 0;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        length += glm::distance(_points[i - 1].position, _points[i].position);
    }
    Geometry ribbon;
    // Covers no points, one point and coinciding points, and keeps the division by the length
    // below valid.
    if (length == 0) {
        return ribbon;
    }

    const Rect uv = _sprite ? _sprite->uvRect() : Rect{0, 0, 1, 1};
    float travelled = 0;
    Vec2 across(0);
    Vertex lastLeft;
    Vertex lastRight;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Vec2 position = _points[i].position;
        const Vec2 ahead = _points[i == 0 ? 0 : i - 1].position;
        // At a joint the direction spans both neighbours, which smooths the bend. Where they
        // coincide, as when the object turns straight back, the previous direction stays, since a
        // zero vector cannot be normalized.
        if (const Vec2 way = ahead - _points[std::min(i + 1, _points.size() - 1)].position; way != Vec2(0)) {
            across = glm::normalize(Vec2(-way.y, way.x));
        }
        travelled += glm::distance(ahead, position);

        const float along = travelled / length;
        const Vec2 halfWidth = across * (SampleRamp(_widths, along, 1.f) / 2);
        const Color32 color = Color32::From(SampleRamp(_colors, along, Color::White()));
        const Vertex left{position + halfWidth, {Lerp(uv.x, uv.xMax(), along), uv.yMax()}, color};
        const Vertex right{position - halfWidth, {left.uv.x, uv.y}, color};
        if (i > 0) {
            ribbon.AddQuad(lastRight, lastLeft, left, right);
        }
        lastLeft = left;
        lastRight = right;
    }
    return ribbon;
}

void TrailRenderer::Draw(DrawList& list, const Camera&) {
    list.Add(
        BuildRibbon(), {},
        {.texture = _sprite ? _sprite->texture().get() : nullptr, .material = sharedMaterial().get(), .blend = _blend});
}

Rect TrailRenderer::bounds() const {
    return BuildRibbon().Bounds();
}

}  // namespace platform
