/*
 * Places objects with isometric coordinates on the screen and gives them depths that draw them in
 * the right order. An IsoObject joins the nearest world among its parents when enabled, and each
 * change of its position or size updates its screen place at once but only marks the world as
 * changed. The world then sorts its members at most once per Meshes step, however many of them
 * moved. Only x and y come from the projection; z belongs to the sort.
 */
#include "platform/iso/iso_world.h"

#include <algorithm>
#include <utility>

#include "platform/host/engine.h"
#include "platform/host/frame_steps.h"
#include "platform/scene/behaviour_registry.h"

namespace platform {
namespace {

// A root has 0, its child 1.
int CountAncestors(const SceneObject& object) {
    return object.parent() ? 1 + CountAncestors(*object.parent()) : 0;
}

}  // namespace

void IsoWorld::DescribeFields(FieldList& fields) {
    // Each is divided by, or orders the objects by its sign.
    fields.Add("tileSize", &IsoWorld::_tileSize).Above(0);
    fields.Add("tileRatio", &IsoWorld::_tileRatio).Above(0);
    fields.Add("tileHeight", &IsoWorld::_tileHeight).Above(0);
    fields.Add("stepDepth", &IsoWorld::_stepDepth).Above(0);
    fields.Add("startDepth", &IsoWorld::_startDepth);
}

void IsoWorld::setStepDepth(float depth) {
    _stepDepth = depth;
    _hasChanged = true;
}

Vec2 IsoWorld::IsoToScreen(const Vec3& iso) const {
    // With a tile size of 64, a ratio of 0.5 and a height of 32, (3, 1, 2) lands at (128, 192).
    return {(iso.x - iso.y) * _tileSize, (iso.x + iso.y) * _tileSize * _tileRatio + iso.z * _tileHeight};
}

// Inverts IsoToScreen for the ground plane, as one point fits many heights. With the same tiles,
// (128, 128) gives difference 2 and sum 4, hence (3, 1, 0).
Vec3 IsoWorld::ScreenToIso(Vec2 point) const {
    const float difference = point.x / _tileSize;
    const float sum = point.y / (_tileSize * _tileRatio);
    return {(sum + difference) / 2, (sum - difference) / 2, 0};
}

void IsoWorld::OnEnable() {
    engine().Get<FrameSteps>().Add(FramePhase::Meshes, Bind<&IsoWorld::SortIfChanged>(this));
}

void IsoWorld::OnDisable() {
    engine().Get<FrameSteps>().Remove(FramePhase::Meshes, Bind<&IsoWorld::SortIfChanged>(this));
}

void IsoWorld::SortIfChanged() {
    if (!std::exchange(_hasChanged, false)) {
        return;
    }
    std::vector<IsoBox> boxes;
    for (const Weak<IsoObject>& member : _objects) {
        // Pushed in the order of _objects, so the sorted indices fit both lists. Members leave the
        // list when disabled, which is why each is used without a check.
        boxes.push_back({member->position(), member->size()});
        member->_isPlaced = true;
    }

    struct Depth {
        int ancestorCount;
        SceneObject* object;
        float z;
    };
    std::vector<Depth> depths;
    for (const size_t index : SortBackToFront(boxes)) {
        SceneObject& sorted = _objects[index]->object();
        // The size of depths is the count already placed: of three boxes, the farthest gets 2
        // steps and the nearest 0, which is _startDepth itself.
        const auto stepsFromFront = static_cast<float>(boxes.size() - 1 - depths.size());
        depths.push_back({CountAncestors(sorted), &sorted, _startDepth + stepsFromFront * _stepDepth});
    }
    // Moving a parent moves its children, so it goes first.
    std::stable_sort(depths.begin(), depths.end(),
                     [](const Depth& a, const Depth& b) { return a.ancestorCount < b.ancestorCount; });
    for (const Depth& depth : depths) {
        // Read inside the loop, because an ancestor placed earlier may have shifted this object.
        const Vec3 position = depth.object->position();
        if (position.z != depth.z) {
            depth.object->setPosition({position.x, position.y, depth.z});
        }
    }
}

void IsoObject::DescribeFields(FieldList& fields) {
    fields.Add("position", &IsoObject::_position);
    fields.Add("size", &IsoObject::_size).AtLeast(0);
}

void IsoObject::setPosition(const Vec3& position) {
    _position = position;
    FixTransform();
}

void IsoObject::setSize(const Vec3& size) {
    _size = glm::max(size, Vec3(0));
    FixTransform();
}

Ref<IsoWorld> IsoObject::isoWorld() const {
    return GetComponentInParent<IsoWorld>(Inactive::Include);
}

void IsoObject::FixTransform() {
    _isPlaced = false;
    // Without a world the values are stored and the transform stays as it is.
    if (const Ref<IsoWorld> world = isoWorld()) {
        object().setPosition({world->IsoToScreen(_position), object().position().z});
        world->_hasChanged = true;
    }
}

void IsoObject::OnEnable() {
    EnterWorld();
}

void IsoObject::OnDisable() {
    LeaveWorld();
}

void IsoObject::OnParentChanged() {
    if (isActiveAndEnabled()) {
        EnterWorld();
    }
}

void IsoObject::EnterWorld() {
    // Leaving first keeps an object from being listed twice or staying with a former parent's
    // world.
    LeaveWorld();
    _sortedBy = isoWorld();
    if (_sortedBy) {
        _sortedBy->_objects.push_back(Self(this));
    }
    FixTransform();
}

void IsoObject::LeaveWorld() {
    if (const Ref<IsoWorld> world = std::exchange(_sortedBy, nullptr).Lock()) {
        // No new sort is asked for: the depths of those that remain still order them.
        std::erase_if(world->_objects, [this](const Weak<IsoObject>& member) { return member.get() == this; });
    }
}

void InstallIso(Engine& engine) {
    engine.behaviours().Add<IsoWorld>("IsoWorld");
    engine.behaviours().Add<IsoObject>("IsoObject");
}

}  // namespace platform
