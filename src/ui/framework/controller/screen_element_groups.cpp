/*
 * Keeps the HUD's elements by type, each group with its current animation, and the holds that hide
 * them under the type's name. Hold only changes the holds and tells whether the group's state
 * flipped; moving the elements is left to Animate or Snap. Animate reads its target from the
 * holds, so Hold has to come before it, while Snap takes the target from its argument.
 */
#include "ui/framework/controller/screen_element_groups.h"

#include "support/log/log_util.h"
#include "support/validation.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/views/location_screen_element.h"

namespace calverin {

void ScreenElementGroups::Setup(const Elements& elements, IUIAnimationFactory& animationFactory) {
    _animationFactory = &animationFactory;
    for (const Ref<UILocationScreenElement>& element : elements) {
        // A group exists only once an element of its type is found. Elements are appended, so a
        // second setup without Clear would add to the old ones.
        _groups[element->type()].elements.push_back(element);
    }
}

void ScreenElementGroups::Clear() {
    _hidden.Clear();
    // The map is emptied before the animations are interrupted, so a callback that comes back here
    // finds no groups and cannot disturb the loop.
    for (auto& [type, group] : std::exchange(_groups, {})) {
        group.animation.Interrupt();
    }
}

ScreenElementGroups::Elements ScreenElementGroups::elementsOf(ScreenUIElementType type) const {
    const auto found = _groups.find(type);
    return found == _groups.end() ? Elements() : found->second.elements;
}

bool ScreenElementGroups::AreShown(ScreenUIElementType types) const {
    if (types == ScreenUIElementType::None) {
        ThrowInvalidEnum("types", types);
    }
    for (const auto type : {ScreenUIElementType::LocationScreenTop, ScreenUIElementType::LocationScreenBottom}) {
        const auto group = _groups.find(type);
        const bool isMoving = group != _groups.end() && group->second.animation.isExecuting();
        // A moving group counts as not shown even on its way in. A type without elements counts as
        // shown unless it is held.
        if (HasFlag(types, type) && (isMoving || _hidden.IsHeld(EnumName(type)))) {
            return false;
        }
    }
    return true;
}

bool ScreenElementGroups::IsHiddenBy(ScreenUIElementType type, const HoldKey& owner) const {
    return _hidden.IsHeldBy(EnumName(type), owner);
}

bool ScreenElementGroups::Hold(ScreenUIElementType type, bool show, const HoldKey& owner, std::string_view reason,
                               bool ignoreCount, std::string_view caller) {
    const HoldKey state = EnumName(CheckIsDefinedAndNotDefault(type));
    // To show is to release a hold, so with two owners hiding the group, the first one's show
    // returns false and nothing moves.
    return show ? _hidden.DisableWithCapture(state, owner, reason, ignoreCount, caller)
                : _hidden.EnableWithCapture(state, owner, reason, caller);
}

void ScreenElementGroups::Animate(ScreenUIElementType type, const DidComplete& onComplete) {
    Group* group = Find(type);
    if (!group) {
        onComplete(Result());
        return;
    }
    // Poses are taken before the interruption, so that the new animation can start from where the
    // elements stand. For a group at rest the list stays empty.
    std::vector<ElementPose> poses;
    if (group->animation.isExecuting()) {
        for (const Ref<UILocationScreenElement>& element : group->elements) {
            poses.push_back({element->position(), element->alpha()});
        }
    }
    // Whoever waited for the old animation hears of its end here, and may start yet another.
    while (group->animation.isExecuting()) {
        group->animation.Interrupt();
    }
    // Read after the loop, because callbacks run by the interruption may have changed the holds.
    const bool show = !_hidden.IsHeld(EnumName(type));
    const Ref<ITask> animation = _animationFactory->CreateLocationScreenElementShowHide(group->elements, show, poses);
    // The handle is set before the start, so a callback that calls Animate again already sees this
    // animation.
    group->animation = animation;
    animation->Execute(onComplete);
}

void ScreenElementGroups::Snap(ScreenUIElementType type, bool show) {
    if (Group* group = Find(type)) {
        group->animation.Interrupt();
        for (const Ref<UILocationScreenElement>& element : group->elements) {
            element->SetShown(show);
        }
    }
}

ScreenElementGroups::Group* ScreenElementGroups::Find(ScreenUIElementType type) {
    const auto found = _groups.find(type);
    if (found == _groups.end()) {
        LogUtil::Error(Concat("Elements with type: ", type, " not found!"), "UIController");
        return nullptr;
    }
    return &found->second;
}

}  // namespace calverin
