/*
 * Checks how entities, groups, indexes, observers and reactive systems of one context answer to a
 * change. Things makes entities of class Thing, with one component that carries a record, Label,
 * and two flags, Hot and Cold. The tests change entities and read the outcome largely from two
 * logs: Watch writes group events as text, such as labelled:old>new, and Recorder keeps the
 * creation numbers of the entities in each run. Numbers start at 0 in a new context, so a list
 * such as 1, 0 means the second entity made, then the first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ecs/entity_index.h"
#include "platform/ecs/reactive_system.h"

namespace platform::ecs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Label {
    std::string text;
};

std::string ToString(const Label& label) {
    return label.text;
}

enum class Part { Label, Hot, Cold };

class Thing final : public EntityOf<Part> {
public:
    const std::string& label() const { return static_cast<const Label*>(Stored(Part::Label))->text; }
    // The address is that of the parameter, which ends with the call, so Add has to take over the
    // content before it returns.
    void AddLabel(Label label) { Add(Part::Label, &label); }
    void ReplaceLabel(Label label) { Replace(Part::Label, &label); }
};

[[maybe_unused]] Thing* EntityClassOf(Part) {
    return nullptr;
}

// The order must be that of Part, whose values serve as indexes into this table: Label is 0, which
// is why label() may cast what is stored there to a Label. Hot and Cold have no record type and
// are set as flags.
constexpr ComponentType kParts[] = {ComponentType::Of<Label>("Label"), {"Hot"}, {"Cold"}};

class Things final : public Context<Thing> {
public:
    Things() : Context("Things", kParts) {}

    Thing& Create(std::string label) {
        Thing& thing = CreateEntity();
        thing.AddLabel({std::move(label)});
        return thing;
    }

    // The 0 is the index of Label. The key is the length of the text, so different labels can
    // share one: "a" and "d" both have key 1, while "bb" has 2.
    const EntityIndex& IndexByLength(EntityIndex::Kind kind) {
        return AddEntityIndex(0, {"Length", kind, [](const void* record) {
                                      return EntityIndex::Key(static_cast<const Label*>(record)->text.size());
                                  }});
    }
};

std::vector<int> Numbers(const auto& things) {
    std::vector<int> numbers;
    for (const Thing& thing : things) {
        numbers.push_back(thing.creationIndex());
    }
    return numbers;
}

class Recorder final : public ReactiveSystem<Thing> {
public:
    using ReactiveSystem::ReactiveSystem;

    std::vector<std::vector<int>> runs;
    std::function<void(Thing&)> action = [](Thing&) {};

private:
    bool Filter(const Thing& thing) const override { return !thing.Has(Part::Cold); }
    // The run is recorded before the action is called, so a run whose action throws still counts
    // in runs.
    void DoExecute(const Entities<Thing>& things) override {
        runs.push_back(Numbers(things));
        for (Thing& thing : things) {
            action(thing);
        }
    }
};

class EntityRuntime : public testing::Test {
protected:
    void Watch(const Group<Thing>& group, const std::string& name) {
        group.entityAdded().Add([=, this](Thing&, const Component& c) { events.push_back(name + "+" + c.ToString()); });
        group.entityRemoved().Add(
            [=, this](Thing&, const Component& c) { events.push_back(name + "-" + c.ToString()); });
        group.entityUpdated().Add([=, this](Thing&, const Component& from, const Component& to) {
            events.push_back(name + ":" + from.ToString() + ">" + to.ToString());
        });
    }

    Things things;
    std::vector<std::string> events;
};

TEST_F(EntityRuntime, MisuseThrows) {
    Thing& thing = things.Create("a");
    EXPECT_THROW(thing.AddLabel({"b"}), ContextException);
    EXPECT_THROW(thing.Remove(Part::Hot), ContextException);
    thing.Remove(Part::Label);
    EXPECT_THROW(thing.label(), ContextException);
    // Label is absent by now, so the refusal isn't about a second label: a component with a record
    // can't be set as a flag.
    EXPECT_THROW(thing.SetFlag(Part::Label, true), ContextException);

    thing.Destroy();
    EXPECT_THROW(thing.ReplaceLabel({"c"}), ContextException);
    EXPECT_THROW(thing.SetFlag(Part::Hot, true), ContextException);
    EXPECT_THROW(thing.Destroy(), ContextException);
    // Clearing a flag that isn't there changes nothing, so it is no error even on a destroyed
    // entity.
    EXPECT_NO_THROW(thing.SetFlag(Part::Hot, false));
}

TEST_F(EntityRuntime, AComponentIndexOutsideTheContextsTableIsRefusedBeforeAnythingIsRead) {
    Thing& thing = things.Create("a");
    Thing& other = things.Create("b");
    // The table has three entries, so 3 is the first index past its end. Clearing has to throw
    // here too, though clearing an absent flag with a good index is accepted.
    for (const int index : {-1, 3, kMaxComponents, 1000}) {
        EXPECT_THROW(thing.SetFlagComponent(index, false), ArgumentOutOfRangeException) << index;
        EXPECT_THROW(thing.SetFlagComponent(index, true), ArgumentOutOfRangeException) << index;
        EXPECT_THROW(thing.CopyComponentTo(index, other), ArgumentOutOfRangeException) << index;
    }
}

TEST_F(EntityRuntime, AReplacementIsSeenOnlyByTheGroupsThatHoldTheEntity) {
    Thing& thing = things.Create("old");
    thing.SetFlag(Part::Hot, true);
    Watch(things.GetGroup(Part::Label), "labelled");
    Watch(things.GetGroup(AllOf(Part::Hot).NoneOf(Part::Label)), "bare");
    things.GetGroup(Part::Label).entityRemoved().Add([&] { events.push_back("now " + thing.label()); });

    // Setting a flag that is already set raises no event. The replacement then tells of removal,
    // addition and update in that order, and the removal handler already reads the new label,
    // while the component passed to it is the old one.
    thing.SetFlag(Part::Hot, true);
    thing.ReplaceLabel({"new"});
    EXPECT_THAT(events, ElementsAre("labelled-old", "now new", "labelled+new", "labelled:old>new"));
}

TEST_F(EntityRuntime, AnEqualReplacementIsAFullChangeForTheGroupsThatHoldTheEntityAndNothingForOthers) {
    Thing& thing = things.Create("same");
    Watch(things.GetGroup(Part::Label), "labelled");
    const Observer adds({things, {Added(Part::Label)}});
    const Observer removals({things, {Removed(Part::Label)}});
    // This matches Hot without Label. It would count a change if the label were missing for a
    // moment during the replacement, so its 0 shows that other groups see no gap.
    const Observer bare({things, {AddedOrRemoved(AllOf(Part::Hot).NoneOf(Part::Label))}});
    thing.SetFlag(Part::Hot, true);
    thing.ReplaceLabel({"same"});
    EXPECT_THAT(events, ElementsAre("labelled-same", "labelled+same", "labelled:same>same"));
    EXPECT_EQ(adds.count(), 1);
    EXPECT_EQ(removals.count(), 1);
    EXPECT_EQ(bare.count(), 0);
}

TEST_F(EntityRuntime, AnAnyOfGroupSeesOnlyTheFirstComponentComeAndTheLastGo) {
    Watch(things.GetGroup(AnyOf(Part::Hot, Part::Cold)), "any");
    Thing& thing = things.CreateEntity();
    thing.SetFlag(Part::Hot, true);
    thing.SetFlag(Part::Cold, true);
    thing.SetFlag(Part::Hot, false);
    thing.SetFlag(Part::Cold, false);
    EXPECT_THAT(events, ElementsAre("any+Hot", "any-Cold"));
}

TEST_F(EntityRuntime, HandlersFindEverythingCurrentAndMayChangeTheEntityAgain) {
    const EntityIndex& index = things.IndexByLength(EntityIndex::Kind::Multiple);
    const auto first = things.GetGroup(Part::Label);
    const auto second = things.GetGroup(AllOf(Part::Label).NoneOf(Part::Cold));
    // Groups and indexes are brought up to date before the first handler is called. Destroying the
    // entity here runs its removal events at once, inside the addition that is still being told.
    // The second group therefore hears the removal first and the addition after it, and is empty
    // although the addition came last.
    first.entityAdded().Add([&](Thing& thing, const Component&) {
        EXPECT_TRUE(second.Contains(thing));
        EXPECT_EQ(index.GetEntity(40), &thing);
        thing.Destroy();
    });
    Watch(second, "");

    const std::string text(40, 'x');
    things.Create(text);
    EXPECT_THAT(events, ElementsAre("-" + text, "+" + text));
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(index.GetEntity(40), nullptr);
}

TEST_F(EntityRuntime, DestroyingDisablesFirstAndFinishesEvenIfAHandlerThrows) {
    Thing& thing = things.Create("a");
    thing.SetFlag(Part::Hot, true);
    Watch(things.GetGroup(Part::Hot), "hot");
    // The entity is already disabled here though its Hot flag is still present, so SetFlag throws.
    // Destroy passes the exception on, yet the hot group is told, the components are gone and the
    // entity no longer counts.
    things.GetGroup(Part::Label).entityRemoved().Add([&] {
        EXPECT_FALSE(thing.isEnabled());
        EXPECT_TRUE(thing.Has(Part::Hot));
        thing.SetFlag(Part::Cold, true);
    });

    EXPECT_THROW(thing.Destroy(), ContextException);
    EXPECT_THAT(events, ElementsAre("hot-Hot"));
    EXPECT_EQ(thing.ToString(), "Entity_0()");
    EXPECT_EQ(things.count(), 0);
}

TEST_F(EntityRuntime, DestroyingSetsOffTheRemovalTriggersOfEachComponent) {
    const auto unlabelled = Make<Recorder>(things, Removed(Part::Label));
    const auto cooled = Make<Recorder>(things, Removed(Part::Hot));
    Thing& plain = things.Create("a");
    Thing& hot = things.Create("b");
    hot.SetFlag(Part::Hot, true);
    // The second entity goes first, so the system lists 1 before 0: the order is that of the
    // triggers, not of creation.
    hot.Destroy();
    plain.Destroy();

    unlabelled->Execute();
    cooled->Execute();
    EXPECT_THAT(unlabelled->runs, ElementsAre(ElementsAre(1, 0)));
    EXPECT_THAT(cooled->runs, ElementsAre(ElementsAre(1)));
    EXPECT_EQ(hot.ToString(), "Entity_1()");
}

TEST_F(EntityRuntime, GroupsListInCreationOrderAndAreWalkedAsSnapshots) {
    Thing& a = things.Create("a");
    things.Create("b").SetFlag(Part::Hot, true);
    const auto hot = things.GetGroup(Part::Hot);
    a.SetFlag(Part::Hot, true);
    EXPECT_EQ(hot, things.GetGroup(AllOf(Part::Hot)));
    EXPECT_THROW(hot.GetSingleEntity(), ContextException);

    std::vector<int> visited;
    // The loop walks the entities that were in the group at its start. Each turn adds a new hot
    // entity, so a walk over the live group would go on without end; here 2 and 3 are left for the
    // next walk.
    for (Thing& thing : hot) {
        visited.push_back(thing.creationIndex());
        thing.Destroy();
        things.CreateEntity().SetFlag(Part::Hot, true);
    }
    EXPECT_THAT(visited, ElementsAre(0, 1));
    EXPECT_THAT(Numbers(hot), ElementsAre(2, 3));
}

TEST_F(EntityRuntime, APredicateIsTestedAgainOnReplacementAndItsGroupLivesWhileHeld) {
    Thing& thing = things.Create("a");
    {
        // The handle keeps the group and its handlers alive. Once the scope ends, the later change
        // back to "b" is heard by nobody, which is why the log has one pair of events.
        const auto isB = things.GetGroup(AllOf(Part::Label).Where([](const Thing& t) { return t.label() == "b"; }));
        Watch(isB, "");
        thing.ReplaceLabel({"b"});
        thing.ReplaceLabel({"c"});
        EXPECT_TRUE(isB.empty());
    }
    thing.ReplaceLabel({"b"});
    EXPECT_THAT(events, ElementsAre("+b", "-b"));
}

TEST_F(EntityRuntime, APrimaryIndexRefusesATakenKeyAndChangesNothing) {
    const EntityIndex& index = things.IndexByLength(EntityIndex::Kind::Primary);
    Thing& one = things.Create("a");
    Thing& two = things.Create("bb");
    // "c" would need key 1, which "a" holds, so the change is refused before the old label is
    // lost. Below, "d" may take the place of "a" because its key is the entity's own, and "eee"
    // moves the other from key 2 to 3.
    EXPECT_THROW(two.ReplaceLabel({"c"}), ContextException);
    EXPECT_EQ(two.label(), "bb");

    one.ReplaceLabel({"d"});
    two.ReplaceLabel({"eee"});
    EXPECT_EQ(index.GetEntity(1), &one);
    EXPECT_EQ(index.GetEntity(2), nullptr);
    EXPECT_EQ(index.GetEntity(3), &two);
}

TEST(EntityIndexes, ARecordWrittenInPlaceCannotBeIndexed) {
    // The table is static because a local class can't use an automatic variable of the function
    // around it.
    static constexpr ComponentType kLoose[] = {ComponentType::Of<Label>("Label", kWrittenInPlace)};
    class Loose final : public Context<Thing> {
    public:
        Loose() : Context("Loose", kLoose) {}
        void Index() {
            AddEntityIndex(0, {"Label", EntityIndex::Kind::Multiple, [](const void*) { return 0L; }});
        }
    } loose;
    EXPECT_THROW(loose.Index(), ContextException);
}

TEST_F(EntityRuntime, AReactiveSystemGetsEachEntityOnceInTheOrderFirstCollected) {
    Thing& early = things.Create("a");
    Thing& destroyed = things.Create("b");
    Thing& filtered = things.Create("c");
    things.CreateEntity().SetFlag(Part::Hot, true);
    const auto system = Make<Recorder>(things, Part::Hot);

    // Collected are 2, 1, 0; entity 3 got its flag before the system existed. Setting the flag
    // again neither repeats 1 nor moves it, and its destruction doesn't drop it. The filter is
    // asked at Execute, when 2 has become cold, so 1 and 0 remain. The second Execute finds
    // nothing and records no run.
    for (Thing* thing : {&filtered, &destroyed, &early}) {
        thing->SetFlag(Part::Hot, true);
    }
    destroyed.SetFlag(Part::Hot, false);
    destroyed.SetFlag(Part::Hot, true);
    destroyed.Destroy();
    filtered.SetFlag(Part::Cold, true);

    system->Execute();
    system->Execute();
    EXPECT_THAT(system->runs, ElementsAre(ElementsAre(1, 0)));
}

TEST_F(EntityRuntime, WhatARunSetsOffWaitsForTheNextAndAFailedRunIsNotRepeated) {
    const auto system = Make<Recorder>(things, Added(Part::Label));
    system->action = [](Thing& thing) { thing.ReplaceLabel({"again"}); };
    things.Create("a");
    system->Execute();
    EXPECT_EQ(system->runs.size(), 1U);

    // No entity here has Hot, so Remove throws in the second run. What that run had collected is
    // gone with it: a retry by the last Execute would make runs 3.
    system->action = [](Thing& thing) { thing.Remove(Part::Hot); };
    EXPECT_THROW(system->Execute(), ContextException);
    system->Execute();
    EXPECT_EQ(system->runs.size(), 2U);
}

TEST_F(EntityRuntime, AResetNeedsTheCollectorsStoppedAndStartsTheNumbersAgain) {
    const auto system = Make<Recorder>(things, Removed(Part::Label));
    const auto pipeline = Make<Systems>();
    pipeline->Add(system);
    things.Create("a");
    EXPECT_THROW(things.Reset(), ContextException);

    // With the collectors stopped, neither the new entity nor the removals made by the reset are
    // collected, so the system has nothing to run on after it is started again.
    pipeline->Deactivate();
    things.Create("b");
    things.Reset();
    pipeline->Activate();
    pipeline->Execute();
    EXPECT_THAT(system->runs, IsEmpty());
    EXPECT_EQ(things.Create("c").ToString(), "Entity_0(c)");
}

class Listener final : public Object {
public:
    int calls = 0;
    void OnAdded(Thing&, const Component&) { ++calls; }
};

TEST_F(EntityRuntime, AHandlerSubscribedTwiceIsCalledTwiceAndEachUnsubscribeTakesOne) {
    const auto labelled = things.GetGroup(Part::Label);
    const auto listener = Make<Listener>();
    labelled.entityAdded().Add(Bind<&Listener::OnAdded>(listener));
    labelled.entityAdded().Add(Bind<&Listener::OnAdded>(listener));
    things.Create("a");
    EXPECT_EQ(listener->calls, 2);

    // A newly bound handler equals the earlier ones when object and method are the same, so none
    // has to be kept for Remove. The third Remove finds nothing left and returns false.
    EXPECT_TRUE(labelled.entityAdded().Remove(Bind<&Listener::OnAdded>(listener)));
    things.Create("b");
    EXPECT_EQ(listener->calls, 3);
    EXPECT_TRUE(labelled.entityAdded().Remove(Bind<&Listener::OnAdded>(listener)));
    EXPECT_FALSE(labelled.entityAdded().Remove(Bind<&Listener::OnAdded>(listener)));
    things.Create("c");
    EXPECT_EQ(listener->calls, 3);
}

class Step final : public System {
public:
    Step(std::vector<std::string>& log, std::string name, bool failsToExecute)
        : _log(log), _name(std::move(name)), _failsToExecute(failsToExecute) {}

    void Execute() override {
        _log.push_back(_name + ".Execute");
        if (_failsToExecute) {
            throw InvalidOperationException("failed");
        }
    }
    void Cleanup() override { _log.push_back(_name + ".Cleanup"); }

private:
    std::vector<std::string>& _log;
    std::string _name;
    bool _failsToExecute;
};

TEST(EntityRuntimeSystems, AnExceptionAbandonsTheRestOfItsPhaseOnly) {
    std::vector<std::string> log;
    const auto inner = Make<Systems>();
    inner->Add(Make<Step>(log, "b", true)).Add(Make<Step>(log, "c", false));
    const auto pipeline = Make<Systems>();
    pipeline->Add(Make<Step>(log, "a", false)).Add(inner).Add(Make<Step>(log, "d", false));

    // The exception from b leaves both the inner and the outer list, so c and d don't execute.
    // Cleanup is a phase of its own and still reaches them.
    EXPECT_THROW(pipeline->Execute(), InvalidOperationException);
    pipeline->Cleanup();
    EXPECT_THAT(log, ElementsAre("a.Execute", "b.Execute", "a.Cleanup", "b.Cleanup", "c.Cleanup", "d.Cleanup"));
}

TEST(EntityRuntimeLifetime, GroupsAndSystemsMayOutliveTheirContext) {
    auto things = std::make_unique<Things>();
    const auto group = things->GetGroup(Part::Label);
    const auto system = Make<Recorder>(*things, Part::Label);
    things->Create(std::string(40, 'x'));
    // The context goes first, while the group handle and the system live on to the end of the
    // test. The handle must still answer, and as an empty group.
    things.reset();
    EXPECT_TRUE(group.empty());
}

}  // namespace
}  // namespace platform::ecs
