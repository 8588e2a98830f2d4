/*
 * Keeps a renderer's material together with a flag that tells whether it is this renderer's own,
 * so that changing it through the non-const accessor clones a shared one first and leaves the
 * other renderers alone.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/fields.h"

namespace platform {

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

void Renderer::DescribeFields(FieldList& fields) {
    Sortable::DescribeFields(fields);
    fields.Add("material", &Renderer::_material);
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.SeesLayer(object().layer());
}

void Renderer::setSharedMaterial(Ref<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

Material& Renderer::material() {
    if (!_ownsMaterial) {
        setMaterial(_material ? _material->Clone() : Make<Material>());
    }
    return *_material;
}

void Renderer::setMaterial(Ref<Material> material) {
    _material = std::move(material);
    // Empty never counts as owned, so that the next call of material() makes a new one instead of
    // dereferencing null.
    _ownsMaterial = static_cast<bool>(_material);
}

Affine Renderer::localToWorld() const {
    return Affine::From(object().localToWorld());
}

}  // namespace platform
