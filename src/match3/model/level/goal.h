// The goals of a level. They only store the count and announce it; the rules do the counting.
#pragma once

#include "core/models/model.h"
#include "match3/model/board_types.h"
#include "match3/model/level/level_types.h"
#include "resources/icon_model.h"

namespace calverin {

/// Announces "countRemaining", even when it is set to the value it has, and "iconRes".
class IGoal : public virtual IBindableModel, public virtual IIconModel {
public:
    virtual GoalType goalType() const = 0;
    virtual int countRemaining() const = 0;
    // Takes the new remaining number, not a difference: after two of 5 are done the caller passes
    // 3.
    virtual void setCountRemaining(int count) = 0;
    virtual int countTotal() const = 0;
    // A count that overshoots is complete too: a goal with 1 left that is set to -1 counts as
    // done.
    bool isCompleted() const { return countRemaining() <= 0; }
};

// The virtual base leaves a concrete goal with a single `IGoal` part, so what `Goal` overrides
// also serves calls through this interface.
class IElementGoal : public virtual IGoal {
public:
    virtual ElementType elementType() const = 0;
};

class IColorElementGoal : public virtual IElementGoal {
public:
    virtual ElementColor color() const = 0;
};

class Goal : public Model, public virtual IGoal {
public:
    Goal(GoalType goalType, int count);

    GoalType goalType() const override { return _goalType; }
    int countRemaining() const override { return _countRemaining; }
    void setCountRemaining(int count) override;
    int countTotal() const override { return _countTotal; }
    Ref<IResource<Sprite>> iconRes() const override { return _iconRes; }
    void setIconRes(Ref<IResource<Sprite>> resource) override;

    std::string ToString() const override;

private:
    // Only the icon is let go; type and counts can still be read afterwards.
    void DoManagedDispose() override { _iconRes = nullptr; }

    GoalType _goalType;
    int _countRemaining;
    // Fixed by the constructor; only `_countRemaining` changes later.
    int _countTotal;
    Ref<IResource<Sprite>> _iconRes;
};

class ElementGoal : public Goal, public virtual IElementGoal {
public:
    ElementGoal(GoalType goalType, ElementType elementType, int count);

    ElementType elementType() const override { return _elementType; }
    std::string ToString() const override { return "ElementGoal{}"; }

private:
    ElementType _elementType;
};

// The bases check type, count and element; the colour is stored as given.
class ColorElementGoal final : public ElementGoal, public virtual IColorElementGoal {
public:
    ColorElementGoal(GoalType goalType, ElementType elementType, ElementColor color, int count);

    ElementColor color() const override { return _color; }
    std::string ToString() const override;

private:
    ElementColor _color;
};

}  // namespace calverin
