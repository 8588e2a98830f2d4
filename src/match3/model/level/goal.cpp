/*
 * Checks the arguments of goals as they are made, and stores a new count or icon before announcing
 * it, so that a listener reading the goal back sees the new value.
 */
#include "match3/model/level/goal.h"

#include "base/format.h"

namespace calverin {

// Both counts start equal: a goal of 5 begins with 5 remaining of 5.
Goal::Goal(GoalType goalType, int count) : _goalType(goalType), _countRemaining(count), _countTotal(count) {
    if (goalType == GoalType::None) {
        ThrowInvalidEnum("goalType", goalType);
    }
    if (count < 1) {
        throw ArgumentOutOfRangeException("count");
    }
}

// Takes the number as it comes, negative ones included; `isCompleted()` treats those like 0.
void Goal::setCountRemaining(int count) {
    _countRemaining = count;
    RaisePropertyChanged("countRemaining");
}

void Goal::setIconRes(Ref<IResource<Sprite>> resource) {
    _iconRes = std::move(resource);
    RaisePropertyChanged("iconRes");
}

std::string Goal::ToString() const {
    return Concat("Goal{goalType=", _goalType, "}");
}

ElementGoal::ElementGoal(GoalType goalType, ElementType elementType, int count)
    : Goal(goalType, count), _elementType(elementType) {
    if (elementType == ElementType::None) {
        ThrowInvalidEnum("elementType", elementType);
    }
}

ColorElementGoal::ColorElementGoal(GoalType goalType, ElementType elementType, ElementColor color, int count)
    : ElementGoal(goalType, elementType, count), _color(color) {}

std::string ColorElementGoal::ToString() const {
    return Concat("ColorElementGoal{color=", _color, "}");
}

}  // namespace calverin
