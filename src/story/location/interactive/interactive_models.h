// What the objects of a chapter's locations do when they are tapped. The models never change, and their constructors
// refuse what makes no sense with `ArgumentException`.
#pragma once

#include "core/models/model.h"
#include "story/location/interactive/interactive_data.h"

namespace calverin {

class InteractiveActionRestriction final : public Model {
public:
    explicit InteractiveActionRestriction(const InteractiveActionRestrictionData& restrictionData)
        : _data(restrictionData) {}

    InteractiveActionRestrictionType type() const { return _data.type; }
    /// The number of a mission.
    int value() const { return _data.value; }
    /// Of the investigation's progress to that mission: before it, at it while it is available, or past it.
    MathRelation relation() const { return _data.relation; }

    std::string ToString() const override;

private:
    InteractiveActionRestrictionData _data;
};

/// Without restrictions it holds. Only `None` is refused as its logic; another that is neither `And` nor `Or` fails
/// the restrictions when they are checked.
class InteractiveActionRestrictionUnion final : public Model {
public:
    InteractiveActionRestrictionUnion(LogicOperator logicType,
                                      std::vector<Ref<InteractiveActionRestriction>> restrictions);

    LogicOperator logicType() const { return _logicType; }
    const std::vector<Ref<InteractiveActionRestriction>>& restrictions() const { return _restrictions; }

    std::string ToString() const override;

private:
    LogicOperator _logicType;
    std::vector<Ref<InteractiveActionRestriction>> _restrictions;
};

class InteractiveAction final : public Model {
public:
    /// Stands for the player's character among `characterUids`.
    static constexpr std::string_view kDefaultCharacterUid = "Default";

    InteractiveAction(std::string objectName, Action value, Ref<InteractiveActionRestrictionUnion> restrictionUnion,
                      std::vector<std::string> characterUids, bool allowLocked);

    const std::string& objectName() const { return _objectName; }
    /// A function of the script, to be run through its runner.
    const Action& value() const { return _value; }
    /// May be empty.
    const Ref<InteractiveActionRestrictionUnion>& restrictionUnion() const { return _restrictionUnion; }
    const std::vector<std::string>& characterUids() const { return _characterUids; }
    /// Whether it may run while the player's character is locked.
    bool allowLocked() const { return _allowLocked; }

    std::string ToString() const override;

private:
    Action _value;
    std::string _objectName;
    Ref<InteractiveActionRestrictionUnion> _restrictionUnion;
    std::vector<std::string> _characterUids;
    bool _allowLocked;
};

class InteractiveObject final : public Model {
public:
    InteractiveObject(std::string name, std::vector<Ref<InteractiveAction>> actions)
        : _name(RequireNotEmpty(std::move(name), "name")), _actions(std::move(actions)) {}

    /// That of its scene object.
    const std::string& name() const { return _name; }
    const std::vector<Ref<InteractiveAction>>& actions() const { return _actions; }

    std::string ToString() const override { return "InteractiveObject{" + _name + "}"; }

private:
    std::string _name;
    std::vector<Ref<InteractiveAction>> _actions;
};

class InteractiveLocation final : public Model {
public:
    InteractiveLocation(std::string uid, std::vector<Ref<InteractiveObject>> interactiveObjects)
        : _uid(RequireNotEmpty(std::move(uid), "uid")), _interactiveObjects(std::move(interactiveObjects)) {}

    const std::string& uid() const { return _uid; }
    const std::vector<Ref<InteractiveObject>>& interactiveObjects() const { return _interactiveObjects; }

    std::string ToString() const override { return "InteractiveLocation{}"; }

private:
    std::string _uid;
    std::vector<Ref<InteractiveObject>> _interactiveObjects;
};

}  // namespace calverin
