// A location's ground and walls. Each builds a mesh for the `MeshFilter` and `MeshRenderer` on its object, before its
// first frame.
#pragma once

#include "app/engine/entity_behaviour.h"
#include "base/math.h"
#include "presentation/scene/tiles/tile_layer.h"

namespace platform {
class IsoObject;
class IsoWorld;
class Material;
class Mesh;
class Sprite;
}  // namespace platform

namespace calverin {

/// Diamond tiles in one mesh. Fields: sprites, untrimmed and all on one texture; layers, of which the first is drawn.
class TileFloor final : public DisposableEntityBehaviour {
public:
    static void DescribeFields(FieldList& fields);

    const std::vector<Ref<Sprite>>& sprites() const { return _sprites; }
    const std::vector<TileLayer>& layers() const { return _layers; }
    /// Builds the floor again, unless there is no layer.
    void setLayers(std::vector<TileLayer> layers);

    std::string ToString() const override { return "TileFloor{}"; }

private:
    struct MeshLists;

    void OnStart() override { setLayers(_layers); }
    void Rebuild();
    Ref<Mesh> CreateFloor(const TileLayer& layer) const;
    void CreateTile(const Vec3& anchor, TileValue tile, MeshLists& lists) const;
    void DoManagedDispose() override;

    std::vector<Ref<Sprite>> _sprites;
    std::vector<TileLayer> _layers;
};

/// Repeats a sprite, which is painted slanted, along the longer side of an iso object.
/// Fields: sprite; holeRect, in tiles from the foot of the wall's left end; world and isoObject, by default the
/// scene's and its own.
class TileWall final : public DisposableEntityBehaviour {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<Sprite>& sprite() const { return _sprite; }
    void setSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }

    /// Of one repeat in iso units: its width, the sprite's height, and that less the slope, which is the wall's height.
    Vec3 GetSize();
    void Rebuild();

private:
    void OnStart() override { Rebuild(); }
    bool FindWorld(std::string_view caller = __builtin_FUNCTION());
    Ref<Mesh> CreateMesh(float length, bool isForward);
    void SetProperties(Material& material, bool isForward) const;
    void DoManagedDispose() override;

    Ref<Sprite> _sprite;
    Weak<IsoWorld> _world;
    Weak<IsoObject> _isoObject;
    Rect _holeRect;
};

}  // namespace calverin
