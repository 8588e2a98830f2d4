// Meshes built at run time, and the two behaviours that put one in the scene.
#pragma once

#include <span>

#include "platform/render/renderer.h"

namespace platform {

/// Flat, unlit triangles. It never changes, so renderers can share it.
class Mesh final : public virtual Object {
public:
    /// Throws ArgumentException unless the indices are whole triangles of existing vertices.
    explicit Mesh(Geometry geometry);
    /// White vertices, each with one `uv`; z is dropped.
    Mesh(std::span<const Vec3> vertices, std::span<const Vec2> uv, std::span<const int> triangles);

    const Geometry& geometry() const { return _geometry; }
    const Rect& bounds() const { return _bounds; }

private:
    Geometry _geometry;
    Rect _bounds;
};

/// Holds the mesh for the renderer on its object.
class MeshFilter final : public Behaviour {
public:
    const Ref<Mesh>& mesh() const { return _mesh; }
    void setMesh(Ref<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    Ref<Mesh> _mesh;
};

/// Draws the mesh of its object's `MeshFilter` with its material's main texture.
class MeshRenderer : public Renderer {
public:
    void Draw(DrawList& list, const Camera& camera) override;
    Rect localBounds() const override;

private:
    Ref<Mesh> mesh() const;
};

}  // namespace platform
