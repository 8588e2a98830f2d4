/*
 * Builds the ground as one mesh of diamonds and a wall as one slanted quad, and hands them to the
 * mesh filter and renderer of their object. The floor walks the cells of its first layer, and each
 * filled cell appends its corners to shared lists that become the mesh at the end. The wall takes
 * its length and direction from its iso object and its proportions from the sprite, and passes
 * slope and hole on as material properties. Both log an error and stop when there is no usable
 * sprite.
 */
#include "presentation/scene/tiles/tile_views.h"

#include "app/engine/entity_behaviour_util.h"
#include "platform/iso/iso_world.h"
#include "platform/render/material.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/fields.h"

namespace calverin {
namespace {

// The half extents shape a single diamond. The vertical step between cells comes from the world's
// tile ratio instead: at 0.5 it is 0.64 * 0.5 = 0.32, which fits kHalfTileHeight.
constexpr float kHalfTileWidth = 0.64f;
constexpr float kHalfTileHeight = 0.32f;
/// Neighbours overlap by this much, which hides the seams.
constexpr Vec2 kSeamOverlap{0.02f, 0.01f};

// In degrees. kWallSlope is the tangent of this angle, so the two have to change together.
constexpr float kWallIsoAngle = 26.5f;
constexpr float kWallSlope = 0.49858162f;

}  // namespace

// Vertices and uv grow in step, one entry each per corner; triangles holds indices into both.
struct TileFloor::MeshLists {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> triangles;
};

void TileFloor::DescribeFields(FieldList& fields) {
    fields.Add("sprites", &TileFloor::_sprites);
    fields.Add("layers", &TileFloor::_layers);
}

void TileFloor::setLayers(std::vector<TileLayer> layers) {
    _layers = std::move(layers);
    if (!_layers.empty()) {
        Rebuild();
    }
}

// Needs at least one layer, which setLayers checks before it calls this.
void TileFloor::Rebuild() {
    if (_sprites.empty() || !_sprites.front()) {
        LogUtil::Error("Sprites is null or empty.", typeName());
        return;
    }
    // The mesh has one material and so one texture, which the first sprite supplies. Empty entries
    // further on are let through here, and CreateTile skips the cells that use them.
    const Ref<Texture>& texture = _sprites.front()->texture();
    if (std::any_of(_sprites.begin(), _sprites.end(),
                    [&](const Ref<Sprite>& sprite) { return sprite && sprite->texture() != texture; })) {
        LogUtil::Error("Different textures aren't supported.", typeName());
        return;
    }
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!filter || !renderer) {
        return;
    }
    // Without an iso world CreateFloor gives null, and the filter is then left with no mesh.
    filter->setMesh(CreateFloor(_layers.front()));
    const Ref<Material> material = Make<Material>(Shader::Find("Sprites/Default"));
    material->setMainTexture(texture);
    renderer->setSharedMaterial(material);
}

Ref<Mesh> TileFloor::CreateFloor(const TileLayer& layer) const {
    const Ref<IsoWorld> isoWorld = GetComponentInParent<IsoWorld>(Inactive::Include);
    if (!isoWorld) {
        LogUtil::Warn("isoWorld is null", typeName());
        return nullptr;
    }
    const Vec3 step{kHalfTileWidth, kHalfTileWidth * isoWorld->tileRatio(), 0};
    MeshLists lists;
    for (int ty = 0; ty < layer.height(); ++ty) {
        for (int tx = 0; tx < layer.width(); ++tx) {
            // A negative index marks an empty cell, which is passed over without a warning.
            if (const TileValue tile = layer.GetTileValue(tx, ty); tile.index >= 0) {
                // Cells run along two diagonals: tx leads right and up, ty left and up. Cell (2,
                // 1) lies 1 step to the right and 3 steps up.
                CreateTile(Vec3(tx - ty, tx + ty, 0) * step, tile, lists);
            }
        }
    }
    return Make<Mesh>(lists.vertices, lists.uv, lists.triangles);
}

void TileFloor::CreateTile(const Vec3& anchor, TileValue tile, MeshLists& lists) const {
    // Leaves before anything is appended, so a skipped tile cannot upset the indices of later
    // ones.
    if (static_cast<std::size_t>(tile.index) >= _sprites.size() || !_sprites[tile.index]) {
        LogUtil::Warn(Concat("Sprite for position: ", anchor, " hasn't been found!"), typeName());
        return;
    }
    // Four corners are added per tile, so the third tile drawn starts at 8 and its triangles are
    // 8, 9, 10 and 8, 10, 11.
    const int first = static_cast<int>(lists.vertices.size());
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        lists.triangles.push_back(first + corner);
    }
    // The anchor is the diamond's lowest point, hence the half height up to its centre.
    const Vec2 centre = Vec2(anchor) + Vec2(0, kHalfTileHeight);
    const Vec2 reach = Vec2(kHalfTileWidth, kHalfTileHeight) + kSeamOverlap;
    const Rect uv = _sprites[tile.index]->uvRect();
    // A flip negates the half extent, so that the left corner reads the right edge of the sprite,
    // while the corners themselves stay in place.
    const Vec2 uvReach = uv.size() * Vec2(tile.flipX ? -0.5f : 0.5f, tile.flipY ? -0.5f : 0.5f);
    // Left, top, right, bottom: the triangle indices above rely on this order.
    for (const Vec2 corner : {Vec2(-1, 0), Vec2(0, 1), Vec2(1, 0), Vec2(0, -1)}) {
        lists.vertices.emplace_back(centre + corner * reach, 0);
        lists.uv.push_back(uv.center() + corner * uvReach);
    }
}

void TileFloor::DoManagedDispose() {
    _sprites.clear();
    _layers.clear();
}

void TileWall::DescribeFields(FieldList& fields) {
    fields.Add("sprite", &TileWall::_sprite);
    fields.Add("world", &TileWall::_world);
    fields.Add("isoObject", &TileWall::_isoObject);
    fields.Add("holeRect", &TileWall::_holeRect);
}

// Divides pixels by pixels per iso unit. A sprite that is 1 unit wide and 2 high gives (1, 2,
// 1.5014), as the slant takes up 0.4986 of the height. The sprite must be set.
Vec3 TileWall::GetSize() {
    if (!FindWorld()) {
        return Vec3(0);
    }
    const Vec2 size = _sprite->rect().size() / (_sprite->pixelsPerUnit() * _world->tileSize());
    return {size, size.y - kWallSlope * size.x};
}

void TileWall::Rebuild() {
    if (!_sprite) {
        LogUtil::Error("Sprite not defined!", typeName());
    }
    if (!_isoObject && !(_isoObject = GetComponent<IsoObject>())) {
        LogUtil::Error("IsoObject not found!", typeName());
    }
    // The checks above only log, so that one run reports everything that is absent. FindWorld
    // comes first here for the same reason.
    if (!FindWorld() || !_sprite || !_isoObject) {
        return;
    }
    const Vec3 size = _isoObject->size();
    // A size of (1, 3) runs along y for 3 units, (3, 1) along x; equal sides count as x.
    const bool isForward = size.x < size.y;
    object().GetOrAddComponent<MeshFilter>()->setMesh(CreateMesh(std::max(size.x, size.y), isForward));

    const Ref<MeshRenderer> renderer = object().GetOrAddComponent<MeshRenderer>();
    // A material that is already there is kept, and only its properties are written anew.
    if (!renderer->sharedMaterial()) {
        renderer->setSharedMaterial(Make<Material>(Shader::Find("Calverin/TileWall")));
    }
    SetProperties(*renderer->sharedMaterial(), isForward);
}

// The default argument is evaluated at the call, so the error line names the calling method. A
// world once found is kept, and a failed search is repeated at the next call.
bool TileWall::FindWorld(std::string_view caller) {
    if (!_world && !(_world = EntityBehaviourUtil::GetEntityBehaviour<IsoWorld>(Inactive::Skip))) {
        LogUtil::Error("IsoWorld not found!", typeName(), caller);
    }
    return static_cast<bool>(_world);
}

Ref<Mesh> TileWall::CreateMesh(float length, bool isForward) {
    const Vec3 piece = GetSize();
    const Vec3 up{0, 0, piece.z};
    const Vec3 left = isForward ? Vec3(0, length, 0) : Vec3(0);
    const Vec3 right = isForward ? Vec3(0) : Vec3(length, 0, 0);
    std::vector<Vec3> vertices;
    // Top left, top right, bottom left, bottom right, as the uv list and the indices below expect.
    for (const Vec3& corner : {left + up, right + up, left, right}) {
        vertices.emplace_back(_world->IsoToScreen(corner), 0);
    }
    // Here u counts sprites, not texture widths: a wall of 3 units with pieces of 1.5 runs from 0
    // to 2. The sprite's place in the texture goes to the material separately, as _Fragment.
    const float repeats = length / piece.x;
    const float top = piece.z / piece.y;
    const std::vector<Vec2> uv = {{0, top}, {repeats, top}, {0, 0}, {repeats, 0}};
    return Make<Mesh>(vertices, uv, std::array{0, 1, 2, 3, 2, 1});
}

void TileWall::SetProperties(Material& material, bool isForward) const {
    const Rect uv = _sprite->uvRect();
    const Rect& pixels = _sprite->rect();
    const Vec2 pixelsPerTile = _sprite->pixelsPerUnit() * Vec2(_world->tileSize(), _world->tileHeight());
    const bool hasHole = _holeRect.width > 0 && _holeRect.height > 0;

    material.setMainTexture(_sprite->texture());
    material.SetVector("_Fragment", {uv.size(), uv.min()});
    material.SetFloat("_IsForward", isForward ? 1 : 0);
    // The slant's rise over the sprite's width, turned from pixels into texture coordinates. For
    // 100 by 200 pixels and a uv height of 0.5 it is 49.858 * 0.5 / 200, about 0.125; the sign
    // follows the wall's direction.
    material.SetFloat("_OffsetY", (isForward ? kWallSlope : -kWallSlope) * pixels.width * uv.height / pixels.height);
    material.SetFloat("_IsoAngle", kWallIsoAngle);
    // The hole goes from tiles to sprite pixels, as position and then size; all zeros stand for no
    // hole.
    material.SetVector("_Hole",
                       hasHole ? Vec4(_holeRect.min() * pixelsPerTile, _holeRect.size() * pixelsPerTile) : Vec4(0));
}

void TileWall::DoManagedDispose() {
    _sprite = nullptr;
    _world = nullptr;
    _isoObject = nullptr;
}

}  // namespace calverin
