/*
 * Checks a mesh's triangles once, when it is built, and submits them whenever a camera draws. Both
 * constructors end in the same check, so Draw does not repeat it. The renderer keeps no mesh: it
 * asks the filter on its object at each use, and without a filter or a mesh it draws nothing and
 * has empty bounds.
 */
#include "platform/render/renderers/mesh_renderer.h"

#include <algorithm>

#include "platform/render/draw_list.h"

namespace platform {
namespace {

Geometry GeometryOfArrays(std::span<const Vec3> vertices, std::span<const Vec2> uv, std::span<const int> triangles) {
    if (uv.size() != vertices.size()) {
        throw ArgumentException("A mesh needs one texture coordinate for each vertex.", "uv");
    }
    Geometry geometry;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        geometry.vertices.push_back({.position = vertices[i], .uv = uv[i]});
    }
    geometry.indices.assign(triangles.begin(), triangles.end());
    return geometry;
}

}  // namespace

Mesh::Mesh(Geometry geometry) : _geometry(std::move(geometry)), _bounds(_geometry.Bounds()) {
    const auto& [vertices, indices] = _geometry;
    // Six indices over four vertices pass when none exceeds 3. An empty list passes too, but must
    // be ruled out before the search, which would have no largest element to read.
    if (indices.size() % 3 != 0 ||
        (!indices.empty() && *std::max_element(indices.begin(), indices.end()) >= vertices.size())) {
        throw ArgumentException("The indices of a mesh must be whole triangles of its vertices.", "triangles");
    }
}

Mesh::Mesh(std::span<const Vec3> vertices, std::span<const Vec2> uv, std::span<const int> triangles)
    : Mesh(GeometryOfArrays(vertices, uv, triangles)) {}

void MeshRenderer::Draw(DrawList& list, const Camera&) {
    const Ref<Mesh> shown = mesh();
    const Affine toWorld = localToWorld();
    if (shown && list.IsVisible(toWorld.Apply(shown->bounds()))) {
        list.Add(shown->geometry(), toWorld, {.material = sharedMaterial().get()});
    }
}

Rect MeshRenderer::localBounds() const {
    const Ref<Mesh> shown = mesh();
    return shown ? shown->bounds() : Rect{};
}

Ref<Mesh> MeshRenderer::mesh() const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh() : nullptr;
}

}  // namespace platform
