// The top and the bottom group of the location screen's HUD, each hidden while anybody wants it so.
#pragma once

#include <map>
#include <vector>

#include "core/tasks/task.h"
#include "ui/framework/controller/held_state.h"
#include "ui/framework/controller/ui_types.h"

namespace calverin {

class IUIAnimationFactory;
class UILocationScreenElement;

class ScreenElementGroups {
public:
    using Elements = std::vector<Ref<UILocationScreenElement>>;

    void Setup(const Elements& elements, IUIAnimationFactory& animationFactory);
    void Clear();

    Elements elementsOf(ScreenUIElementType type) const;
    bool AreShown(ScreenUIElementType types) const;
    bool IsHiddenBy(ScreenUIElementType type, const HoldKey& owner) const;

    /// Takes or releases a hold, and tells whether the group must now move.
    bool Hold(ScreenUIElementType type, bool show, const HoldKey& owner, std::string_view reason, bool ignoreCount,
              std::string_view caller = __builtin_FUNCTION());
    /// Brings the group to where its holds want it. One that is on its way turns round where it is.
    void Animate(ScreenUIElementType type, const DidComplete& onComplete);
    void Snap(ScreenUIElementType type, bool show);

private:
    struct Group {
        Elements elements;
        TaskHandle animation;
    };

    /// Logs a miss.
    Group* Find(ScreenUIElementType type);

    IUIAnimationFactory* _animationFactory = nullptr;
    std::map<ScreenUIElementType, Group> _groups;
    HeldStates _hidden;
};

}  // namespace calverin
