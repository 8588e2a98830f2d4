// The bases of the views that lie on a canvas.
#pragma once

#include "presentation/views/view.h"

namespace calverin {

class UIComponentView : public View {};

/// Groups other elements: a screen or a preloader.
class GroupView : public UIComponentView {};

class CanvasView : public UIComponentView {
public:
    /// Of its rectangle, in canvas units.
    float width() const;
    float height() const;
};

}  // namespace calverin
