// Lets the tutorial point out an object of a location.
#pragma once

#include "ui/framework/components/highlight_target.h"

namespace platform {
class Renderer;
}

namespace calverin {

/// Fields: meshRenderer, cornerRadius and, in the UI's pixels, boundsPadding (on every side) and paddingOffset (which
/// moves the left, bottom, right and top edge).
class TutorialTargetMeshRenderer final : public DisposableEntityBehaviour, public virtual ITutorialTargetObject {
public:
    static void DescribeFields(FieldList& fields);

    /// Where the UI's camera sees what the location's camera shows; empty without either.
    Rect GetBounds() const override;
    float cornersRadius() const override { return _cornerRadius; }

private:
    Ref<Renderer> _meshRenderer;
    float _boundsPadding = 0;
    float _cornerRadius = -1;
    Vec4 _paddingOffset{0};
};

}  // namespace calverin
