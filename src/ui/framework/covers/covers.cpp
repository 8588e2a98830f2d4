/*
 * Places the dark cover in the scene, and decides which touches an intercepting area takes. The
 * cover is given two anchors once, and each later mode change may move it beneath one of them. The
 * area asks the collider world what lies under a touch and lets go of those that hit its target.
 */
#include "ui/framework/covers/covers.h"

#include "app/engine/reference_fields.h"
#include "core/log.h"
#include "platform/host/engine.h"
#include "platform/scene/collider.h"
#include "platform/scene/fields.h"
#include "presentation/views/collider_object.h"
#include "ui/framework/components/ui_popup.h"
#include "ui/framework/components/ui_transform_component.h"

namespace calverin {

void UICover::DescribeFields(FieldList& fields) {
    fields.Add("subAnchor", &UICover::_subAnchor);
    fields.Add("topAnchor", &UICover::_topAnchor);
    fields.Add("transformComponent", &UICover::_transformComponent);
}

void UICover::SetupAnchors(const Ref<SceneObject>& subAnchor, const Ref<SceneObject>& topAnchor) {
    if (_subAnchor || _topAnchor) {
        throw InvalidOperationException("Anchor already did set!");
    }
    _subAnchor = subAnchor;
    _topAnchor = topAnchor;
}

// Modes without an anchor, such as `Hide`, leave the parent alone. Showing and hiding are separate
// calls.
void UICover::setMode(CoverMode mode) {
    _mode = mode;
    if (SceneObject* anchor = AnchorFor(mode); anchor && anchor != object().parent()) {
        // Keeping the world placement stops the cover from jumping when its parent changes.
        object().SetParent(anchor, Keep::World);
    }
}

void UICover::DoManagedDispose() {
    _subAnchor = _topAnchor = nullptr;
    DisposeField(_transformComponent);
}

SceneObject* UICover::AnchorFor(CoverMode mode) const {
    switch (mode) {
        case CoverMode::Show:
        case CoverMode::Cover:
            return _topAnchor.get();
        case CoverMode::Partial:
            return _subAnchor.get();
        default:
            return nullptr;
    }
}

bool UIRaycastInterceptingArea::IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) {
    const Ref<Collider2D> target = _targetCollider ? _targetCollider->GetCollider() : nullptr;
    // Without a target the area catches nothing, so touches reach what is beneath.
    if (!target) {
        ULog::Warn("targetCollider is not set!");
        return false;
    }
    // True means caught. A touch that hits no collider differs from the target too, so it is
    // caught.
    return engine().Get<ColliderWorld>().HitPoint(ScreenToWorld(eventCamera, screenPoint)).collider != target;
}

void UITutorialPopupLayer::DescribeFields(FieldList& fields) {
    fields.Add("tutorialPopup", &UITutorialPopupLayer::_tutorialPopup);
}

void UITutorialPopupLayer::DoManagedDispose() {
    DisposeField(_tutorialPopup);
}

}  // namespace calverin
