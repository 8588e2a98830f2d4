// A ribbon that follows its object and fades away behind it.
#pragma once

#include <deque>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

/// Its sprite is stretched along the ribbon with the left edge at the head. The template's "widths" (world units) and
/// "colors" are evenly spaced stops from head to tail. Disabling it clears it.
class TrailRenderer final : public Renderer {
public:
    static void DescribeFields(FieldList& fields);

    /// How many seconds a point of the trail lasts.
    float time() const { return _time; }
    void setTime(float seconds) { _time = seconds; }
    /// Forgets the way so far; call it after moving the object to a new start.
    void Clear() { _points.clear(); }

    void Draw(DrawList& list, const Camera& camera) override;
    Rect bounds() const override;

private:
    struct Point {
        Vec2 position;
        float age;
    };

    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }

    void ShortenTail();
    Geometry BuildRibbon() const;

    Ref<Sprite> _sprite;
    float _time = 1;
    float _minVertexDistance = 0.1f;
    std::vector<float> _widths;
    std::vector<Color> _colors;
    BlendMode _blend = BlendMode::Normal;
    /// From the head, which moves with the object, to the tail.
    std::deque<Point> _points;
};

}  // namespace platform
