/*
 * Answers look-ups for a location's root view, wraps its iso world on demand and has that world
 * sorted again after a disable. Single names go to the entity finder, which `Setup` must have
 * filled; a path starts there too, then walks down the hierarchy. Enabling only sets a flag, which
 * the next late update clears as it sorts.
 */
#include "presentation/scene/location/scene_view_impl.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/views/iso/iso_adapters.h"
#include "support/text/component_path.h"

namespace calverin {
namespace {

Ref<IEntityBehaviour> FindAtOrBelow(const IEntityBehaviour& parent, BehaviourKind kind, std::string_view name) {
    for (const auto& candidate : parent.gameObject()->GetComponentsInChildren<IEntityBehaviour>(Inactive::Include)) {
        if (candidate->name() == name && kind.fits(candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

}  // namespace

void SceneView::DescribeFields(FieldList& fields) {
    fields.Add("locationCamera", &SceneView::_locationCamera);
}

Ref<IIsoWorld> SceneView::world() const {
    // Only a component that was found is cached; while there is none, each call looks again.
    if (!_world) {
        if (Ref<IsoWorld> component = GetComponent<IsoWorld>()) {
            _world = Make<EngineIsoWorld>(std::move(component));
        }
    }
    return _world;
}

Ref<IEntityBehaviour> SceneView::Find(BehaviourKind kind, std::string_view name) {
    return _entityFinder.GetEntity(kind, name);
}

Ref<IEntityBehaviour> SceneView::FindByPath(BehaviourKind kind, std::string_view path) {
    const std::vector<std::string_view> names = ComponentPathUtil::SplitPath(RequireNotEmpty(path, "path"));
    // In "A/B", A may be any behaviour, since the requested kind describes B. The first A is
    // final: without a B under it the result is null, even if another A has one.
    Ref<IEntityBehaviour> current =
        Find(names.size() == 1 ? kind : BehaviourKind::Of<IEntityBehaviour>(), names.front());
    for (std::size_t index = 1; current && index < names.size(); ++index) {
        current = FindAtOrBelow(*current, kind, names[index]);
    }
    return current;
}

void SceneView::OnLateUpdate() {
    if (!std::exchange(_forceSorting, false)) {
        return;
    }
    if (const Ref<IIsoWorld> isoWorld = world()) {
        // The depth keeps its value; the assignment itself is what prompts the sorting.
        isoWorld->world()->setStepDepth(isoWorld->world()->stepDepth());
    } else {
        LogUtil::Error("World is null when try to force sorting", typeName());
    }
}

void SceneView::DoManagedDispose() {
    View::DoManagedDispose();
    _entityFinder.Dispose();
    DisposeField(_locationCamera);
}

}  // namespace calverin
