/*
 * Finds the flat shapes at a world point or along a ray, and feeds them to the event system as a
 * raycaster. Colliders enter the world's list when enabled and leave it when disabled, so the
 * queries need no check of their own for activity. Every query ends in `OverlapPoint`, which
 * brings the point into the space of the shape, where `Covers` decides. `IsInFront` settles the
 * order among hits for points and rays alike.
 */
#include "platform/scene/collider.h"

#include <algorithm>

#include "platform/host/engine.h"
#include "platform/scene/behaviour_registry.h"
#include "platform/scene/event_system.h"

namespace platform {

namespace {

/// The sibling indices from the root down, which compare as the hierarchy is ordered.
std::vector<int> PlaceInHierarchy(const SceneObject& object) {
    std::vector<int> place = object.parent() ? PlaceInHierarchy(*object.parent()) : std::vector<int>();
    place.push_back(object.siblingIndex());
    return place;
}

bool IsInFront(const ColliderHit& a, const ColliderHit& b) {
    if (a.point.z != b.point.z) {
        return a.point.z < b.point.z;
    }
    // Vectors compare item by item, and a beginning counts as less than the whole: {0, 2, 1} is
    // greater than {0, 2}, so at equal depth a child lies in front of its parent.
    return PlaceInHierarchy(a.collider->object()) > PlaceInHierarchy(b.collider->object());
}

}  // namespace

void Collider2D::DescribeFields(FieldList& fields) {
    fields.Add("offset", &Collider2D::_offset);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    const Mat4& world = object().localToWorld();
    const glm::mat2 plane(world);
    // The determinant is tested first, as a matrix without area has no inverse. For an object at
    // (10, 0) with scale 2, the world point (13, 0) becomes (1.5, 0) before the offset is taken
    // off.
    return glm::determinant(plane) != 0 && Covers(glm::inverse(plane) * (worldPoint - Vec2(world[3])) - _offset);
}

Rect Collider2D::bounds() const {
    const auto toWorld = [this](Vec2 point) { return Vec2(object().TransformPoint({point + _offset, 0})); };
    const std::vector<Vec2> outline = corners();
    // An empty outline gives a rectangle without size at the offset; `front()` may not be called
    // on an empty vector.
    Vec2 min = toWorld(outline.empty() ? Vec2(0.0f) : outline.front());
    Vec2 max = min;
    // Every corner is transformed, since under a rotation any of them may be the outermost.
    for (const Vec2 corner : outline) {
        min = glm::min(min, toWorld(corner));
        max = glm::max(max, toWorld(corner));
    }
    return Rect::FromMinMax(min, max);
}

void Collider2D::OnEnable() {
    engine().Get<ColliderWorld>()._colliders.push_back(Self(this));
}

void Collider2D::OnDisable() {
    std::erase(engine().Get<ColliderWorld>()._colliders, Self(this));
}

void BoxCollider2D::DescribeFields(FieldList& fields) {
    Collider2D::DescribeFields(fields);
    fields.Add("size", &BoxCollider2D::_size);
}

bool BoxCollider2D::Covers(Vec2 point) const {
    return Rect::FromCenter(Vec2(0.0f), _size).Contains(point);
}

std::vector<Vec2> BoxCollider2D::corners() const {
    const Vec2 half = _size / 2.0f;
    // In order around the outline: a size of (2, 4) gives (-1, -2), (1, -2), (1, 2), (-1, 2).
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void PolygonCollider2D::DescribeFields(FieldList& fields) {
    Collider2D::DescribeFields(fields);
    fields.Add("points", &PolygonCollider2D::_points).Required();
}

bool PolygonCollider2D::Covers(Vec2 point) const {
    // Counts the edges to the right of the point; an odd number means inside. In the square from
    // (0, 0) to (2, 2), the point (1, 1) has only the edge at x = 2 to its right, so it is inside.
    // With no points the answer is false.
    bool inside = false;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Vec2 a = _points[i];
        // The remainder joins the last point to the first, which closes the outline.
        const Vec2 b = _points[(i + 1) % _points.size()];
        // The ends must lie on different sides of the point's height. That leaves out level edges,
        // and with them a division by zero.
        const bool crossesToTheRight =
            (a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
        inside ^= crossesToTheRight;
    }
    return inside;
}

ColliderWorld::ColliderWorld(Engine& engine) {
    engine.events().AddRaycaster(*this, RaycastPlane::World);
}

ColliderHit ColliderWorld::HitPoint(Vec2 worldPoint) const {
    const std::vector<ColliderHit> hits = HitAll(worldPoint);
    return hits.empty() ? ColliderHit{} : hits.front();
}

ColliderHit ColliderWorld::HitRay(const Vec3& origin, const Vec3& direction) const {
    if (direction == Vec3(0.0f)) {
        return HitPoint(origin);
    }
    ColliderHit first;
    float nearest = INFINITY;
    for (const Ref<Collider2D>& collider : _colliders) {
        const float depth = collider->object().position().z;
        // How many times `direction` must be added to reach the collider's depth: from z = -10
        // with a step of 2, depth 0 is 5 away. A ray without any z gets an infinite or undefined
        // distance, which is never nearer, so it hits nothing.
        const float distance = (depth - origin.z) / direction.z;
        const ColliderHit hit{collider, {Vec2(origin + direction * distance), depth}};
        const bool isNearer = distance < nearest || (first && distance == nearest && IsInFront(hit, first));
        // A negative distance lies behind the origin. The shape is tested last, and only for a
        // collider that would take the lead.
        if (distance >= 0 && isNearer && collider->OverlapPoint(hit.point)) {
            first = hit;
            nearest = distance;
        }
    }
    return first;
}

void ColliderWorld::AddViewpoint(Ref<IViewpoint> viewpoint) {
    _viewpoints.insert(_viewpoints.begin(), std::move(viewpoint));
}

void ColliderWorld::RemoveViewpoint(const IViewpoint& viewpoint) {
    std::erase_if(_viewpoints, [&](const Ref<IViewpoint>& known) { return known.get() == &viewpoint; });
}

void ColliderWorld::Raycast(Vec2 screenPosition, std::vector<RaycastHit>& hits) {
    // Hits are grouped by viewpoint, and by depth only within one. A collider that two viewpoints
    // see is listed twice.
    for (const Ref<IViewpoint>& viewpoint : _viewpoints) {
        if (!viewpoint->SeesScreenPoint(screenPosition)) {
            continue;
        }
        const Vec3 worldPoint = viewpoint->WorldPointAt(screenPosition);
        for (const ColliderHit& hit : HitAll(worldPoint)) {
            if (SceneObject& object = hit.collider->object(); viewpoint->SeesLayer(object.layer())) {
                // Carries the viewpoint's own world point, not the one at the collider's depth.
                hits.push_back({Self(&object), worldPoint, viewpoint});
            }
        }
    }
}

std::vector<ColliderHit> ColliderWorld::HitAll(Vec2 worldPoint) const {
    std::vector<ColliderHit> hits;
    for (const Ref<Collider2D>& collider : _colliders) {
        if (collider->OverlapPoint(worldPoint)) {
            hits.push_back({collider, {worldPoint, collider->object().position().z}});
        }
    }
    // Two colliders on one object tie in depth and place; a stable sort leaves them in the order
    // in which they were enabled.
    std::stable_sort(hits.begin(), hits.end(), IsInFront);
    return hits;
}

void InstallColliders(Engine& engine) {
    engine.Install<ColliderWorld>(engine);
    engine.behaviours().Add<BoxCollider2D>("BoxCollider2D");
    engine.behaviours().Add<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace platform
