// An isometric scene: the projection of tile coordinates onto the scene's plane, and the objects that stand in it.
//
// Iso x runs up and to the right, y up and to the left, z straight up. The projection gives world positions, wherever
// the world's own object lies.
#pragma once

#include <vector>

#include "platform/iso/depth_sort.h"
#include "platform/scene/behaviour.h"

namespace platform {

class IsoObject;

/// Sorts the enabled iso objects below it after the late updates of each frame in which one has changed. It does so by
/// their world z, so they must share a sorting layer and order; a floor goes on a lower order.
/// Fields: "tileSize", "tileRatio", "tileHeight", "stepDepth" (each above 0), "startDepth".
class IsoWorld final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    /// Half the width of a tile on the screen, in world units.
    float tileSize() const { return _tileSize; }
    /// A tile's height on the screen over its width.
    float tileRatio() const { return _tileRatio; }
    /// The world units of one step in iso z.
    float tileHeight() const { return _tileHeight; }
    /// The distance in world z between neighbours in the order. Setting it, even to the same value, sorts again.
    float stepDepth() const { return _stepDepth; }
    void setStepDepth(float depth);
    /// The world z of the foremost object.
    float startDepth() const { return _startDepth; }

    Vec2 IsoToScreen(const Vec3& iso) const;
    /// The point on the ground, where iso z is 0.
    Vec3 ScreenToIso(Vec2 point) const;

private:
    friend class IsoObject;

    void OnEnable() override;
    void OnDisable() override;
    void SortIfChanged();

    float _tileSize = 0.64f;
    float _tileRatio = 0.5f;
    float _tileHeight = 0.64f;
    float _stepDepth = 0.1f;
    /// The world z of the foremost object.
    float _startDepth = 1;
    std::vector<Weak<IsoObject>> _objects;
    bool _hasChanged = false;
};

/// A box in the nearest iso world at or above its object, which it places at the box's nearest bottom corner.
/// Fields: "position", "size" (no extent below 0). A clip that animates them changes only what is stored, until a
/// setter is called.
class IsoObject final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    const Vec3& position() const { return _position; }
    void setPosition(const Vec3& position);
    const Vec3& size() const { return _size; }
    /// A negative extent is 0.
    void setSize(const Vec3& size);

    /// Empty when there is none.
    Ref<IsoWorld> isoWorld() const;
    /// False from a change until the world has sorted the object.
    bool isPlaced() const { return _isPlaced; }
    /// Moves the scene object to the iso position, and has the world sort again.
    void FixTransform();

private:
    friend class IsoWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void EnterWorld();
    void LeaveWorld();

    Vec3 _position{0};
    Vec3 _size{1};
    Weak<IsoWorld> _sortedBy;
    bool _isPlaced = false;
};

void InstallIso(Engine& engine);

}  // namespace platform
