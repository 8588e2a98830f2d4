/*
 * Fills the mission card and lets animations fade it as a whole, through one `CanvasGroup` on its
 * object.
 */
#include "ui/framework/hints/new_mission_hint.h"

#include "app/engine/reference_fields.h"
#include "core/trigger.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas/canvas_group.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {

void UINewMissionHint::DescribeFields(FieldList& fields) {
    UIHint::DescribeFields(fields);
    fields.Add("titleDisplay", &UINewMissionHint::_titleDisplay).Required();
    fields.Add("iconDisplay", &UINewMissionHint::_iconDisplay);
    fields.Add("clickableArea", &UINewMissionHint::_clickableArea);
}

// The title label is a required field and is used unchecked; without an icon display the icon
// resource is simply dropped.
void UINewMissionHint::Setup(std::string localizedTitle, Ref<IResource<Sprite>> iconRes) {
    _titleDisplay->setText(std::move(localizedTitle));
    if (_iconDisplay) {
        _iconDisplay->setResource(std::move(iconRes));
    }
}

// Even reading adds the `CanvasGroup` if the object has none yet.
float UINewMissionHint::alpha() const {
    return object().GetOrAddComponent<CanvasGroup>()->alpha();
}

void UINewMissionHint::setAlpha(float alpha) {
    object().GetOrAddComponent<CanvasGroup>()->setAlpha(alpha);
}

void UINewMissionHint::DoManagedDispose() {
    DisposeFields(_iconDisplay, _titleDisplay, _clickableArea);
    // The base comes last, after the card's own displays are released.
    UIHint::DoManagedDispose();
}

}  // namespace calverin
