// The UI behaviours of one object, sorted by role, so that drawing, hit tests and layout need no searches.
#pragma once

#include <vector>

#include "base/object.h"

namespace platform {

class Behaviour;
class Canvas;
class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;
class IRaycastFilter;
class LayoutGroup;
class Mask;
class RectMask;
class SceneObject;
class Selectable;
class Shadow;
class UIBehaviour;

/// A behaviour seen through one of its interfaces.
template <class Interface>
struct UIRole {
    Interface* as;
    const Behaviour* behaviour;
};

/// Lists disabled behaviours too. Valid until a behaviour is added to the object or removed from it.
struct UIParts {
    /// Sorts the object's behaviours anew if they have changed.
    void Update(const SceneObject& object);

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    RectMask* rectMask = nullptr;
    Selectable* selectable = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    std::vector<UIBehaviour*> behaviours;
    std::vector<Shadow*> shadows;
    std::vector<UIRole<IRaycastFilter>> raycastFilters;
    std::vector<UIRole<ILayoutElement>> layoutElements;
    /// Without the layout group.
    std::vector<UIRole<ILayoutController>> layoutControllers;

    /// Behaviours are only ever appended, so these two change whenever the list does.
    std::size_t behaviourCount = 0;
    ObjectId lastBehaviour = 0;
};

/// Whether an optional part is there and at work.
template <class Part>
bool IsRunning(const Part* part) {
    return part && part->isActiveAndEnabled();
}

}  // namespace platform
