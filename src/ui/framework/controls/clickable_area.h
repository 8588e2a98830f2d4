// An invisible rectangle that fires on every click.
#pragma once

#include "core/trigger.h"
#include "platform/scene/pointer_event.h"
#include "platform/ui/graphics/graphic.h"
#include "ui/framework/components/ui_component.h"
#include "ui/framework/components/ui_sounds.h"

namespace calverin {

/// Fields: clickSound ("ButtonClick"; "None" for silence).
class ClickableArea : public UIControl<Graphic>, public TriggerSource, public IPointerClickHandler {
public:
    static void DescribeFields(FieldList& fields);

    void OnPointerClick(PointerEvent& event) override;

protected:
    void BuildGeometry(Geometry&) override {}
    void DoManagedDispose() override { ClearTriggerCallbacks(); }

private:
    SoundEffect _clickSound = SoundEffect::ButtonClick;
    UISoundLookup _sounds;
};

}  // namespace calverin
