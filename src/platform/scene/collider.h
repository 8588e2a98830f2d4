// Flat shapes that make world objects touchable, and the queries on them.
#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/pointer_event.h"

namespace platform {

/// A shape in its object's x-y plane. It counts while it is active and enabled.
class Collider2D : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    Vec2 offset() const { return _offset; }
    void setOffset(Vec2 offset) { _offset = offset; }

    /// Whether the shape, seen along z, covers a world point. One that is scaled to nothing covers none.
    bool OverlapPoint(Vec2 worldPoint) const;
    /// The world rectangle around the shape.
    Rect bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Both are relative to the offset.
    virtual bool Covers(Vec2 point) const = 0;
    virtual std::vector<Vec2> corners() const = 0;

    Vec2 _offset{0.0f};
};

/// A rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    static void DescribeFields(FieldList& fields);

    Vec2 size() const { return _size; }
    void setSize(Vec2 size) { _size = size; }

private:
    bool Covers(Vec2 point) const override;
    std::vector<Vec2> corners() const override;

    Vec2 _size{1.0f};
};

/// A closed outline, convex or not.
class PolygonCollider2D final : public Collider2D {
public:
    static void DescribeFields(FieldList& fields);

    const std::vector<Vec2>& points() const { return _points; }
    void setPoints(std::vector<Vec2> points) { _points = std::move(points); }

private:
    bool Covers(Vec2 point) const override;
    std::vector<Vec2> corners() const override { return _points; }

    std::vector<Vec2> _points;
};

struct ColliderHit {
    explicit operator bool() const { return static_cast<bool>(collider); }

    Ref<Collider2D> collider;
    /// At the depth of the collider's object.
    Vec3 point{0.0f};
};

/// The enabled colliders: `engine().Get<ColliderWorld>()`.
/// Of two that overlap, the first is the one with the lower z, and then the later one in the hierarchy.
class ColliderWorld final : private IRaycaster {
public:
    explicit ColliderWorld(Engine& engine);

    ColliderHit HitPoint(Vec2 worldPoint) const;
    /// The first collider that a ray passes through, at the depth of its object. A ray without direction tests its
    /// origin.
    ColliderHit HitRay(const Vec3& origin, const Vec3& direction) const;

    /// The colliders that a viewpoint sees get pointer events. A camera adds itself while enabled; the last is first.
    void AddViewpoint(Ref<IViewpoint> viewpoint);
    void RemoveViewpoint(const IViewpoint& viewpoint);

private:
    friend class Collider2D;

    void Raycast(Vec2 screenPosition, std::vector<RaycastHit>& hits) override;
    std::vector<ColliderHit> HitAll(Vec2 worldPoint) const;

    std::vector<Ref<Collider2D>> _colliders;
    std::vector<Ref<IViewpoint>> _viewpoints;
};

/// Installs the `ColliderWorld` and registers the colliders.
void InstallColliders(Engine& engine);

}  // namespace platform
