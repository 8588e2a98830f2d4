/*
 * Drives probes through the engine step by step and compares the words their hooks leave with the
 * expected order. AddProbe, SetActive, setEnabled and DestroyImmediate run hooks inside the call,
 * while start, update and late wait for Step, and Destroy puts the destroy hook off until the
 * following step. Take empties the trail, so an expectation covers just what happened since the
 * one before it.
 */
#include "platform/scene/probe.h"

namespace platform {
namespace {

using Lifecycle = ProbeFixture;

TEST_F(Lifecycle, ABehaviourGoesThroughItsHooksInOrder) {
    const auto a = AddProbe("a");
    EXPECT_EQ(trail.Take(), "a.awake a.enable");
    Step(2);
    EXPECT_EQ(trail.Take(), "a.start a.update a.late a.update a.late");

    a->setEnabled(false);
    Step();
    a->setEnabled(true);
    // The probe still gets its update and late in the next step before it is disabled and
    // destroyed. Enabling it again brings no second a.start.
    a->object().Destroy();
    EXPECT_FALSE(a->isDestroyed());
    Step();
    EXPECT_EQ(trail.Take(), "a.disable a.enable a.update a.late a.disable a.destroy");
    EXPECT_TRUE(a->isDestroyed());
    EXPECT_TRUE(a->object().isDestroyed());
    EXPECT_EQ(a->object().name(), "a");
}

TEST_F(Lifecycle, ObjectsThatBecomeActiveTogetherAreAllAwakeFirst) {
    const auto root = scene().Create("root");
    root->SetActive(false);
    const auto a = AddProbe("a", root.get());
    // b's behaviour is disabled but its object becomes active with root, so it gets awake without
    // enable. d's object is inactive by itself and gets neither.
    AddProbe("b", &a->object())->setEnabled(false);
    AddProbe("c", root.get());
    const auto sleeper = AddProbe("d", root.get());
    sleeper->object().SetActive(false);
    Step();
    EXPECT_EQ(trail.Take(), "");

    root->SetActive(true);
    EXPECT_EQ(trail.Take(), "a.awake b.awake c.awake a.enable c.enable");
    root->DestroyImmediate();
    // Disable runs through the whole subtree before the first destroy. d was never awake, so it is
    // destroyed without a word.
    EXPECT_EQ(trail.Take(), "a.disable c.disable a.destroy b.destroy c.destroy");
    EXPECT_TRUE(sleeper->isDestroyed());
}

TEST_F(Lifecycle, ANewParentDecidesWhetherAnObjectIsActive) {
    const auto pool = scene().Create("pool");
    pool->SetActive(false);
    const auto a = AddProbe("a", pool.get());
    a->object().SetParent(nullptr);
    a->object().SetParent(pool.get());
    EXPECT_EQ(trail.Take(), "a.awake a.enable a.disable");
}

TEST_F(Lifecycle, AnUpdateMayChangeWhoIsUpdated) {
    const auto a = AddProbe("a");
    const auto b = AddProbe("b");
    AddProbe("c");
    Step();
    trail.Take();
    // a destroys b before its turn, so b gets no update. d is awake and enabled at once, then in
    // the same frame gets start and late but no update; its first update comes a frame later. The
    // loop must go on to c although a, too, is gone.
    a->reactions["update"] = [&] {
        b->object().DestroyImmediate();
        AddProbe("d");
        a->object().DestroyImmediate();
    };
    Step(2);
    EXPECT_EQ(trail.Take(),
              "a.update b.disable b.destroy d.awake d.enable a.disable a.destroy c.update d.start c.late d.late "
              "c.update d.update c.late d.late");
}

TEST_F(Lifecycle, HooksMayUndoWhatCausedThem) {
    const auto root = scene().Create("root");
    root->SetActive(false);
    const auto a = AddProbe("a", root.get());
    AddProbe("b", root.get());
    // Switching root off in the middle of its activation leaves b asleep and a without enable. The
    // second SetActive wakes b alone, because a has been awake already.
    a->reactions["awake"] = [&] { root->SetActive(false); };
    root->SetActive(true);
    EXPECT_EQ(trail.Take(), "a.awake");

    root->SetActive(true);
    // Root is destroyed while a is still inside its own destruction; even so a gets disable and
    // destroy once.
    a->reactions["disable"] = [&] { root->DestroyImmediate(); };
    a->object().DestroyImmediate();
    EXPECT_EQ(trail.Take(), "b.awake a.enable b.enable a.disable b.disable a.destroy b.destroy");
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(Lifecycle, ARemovedComponentLeavesLookUpsAtOnce) {
    const auto a = AddProbe("a");
    a->Destroy();
    EXPECT_FALSE(a->object().GetComponent<LifeProbe>());
    EXPECT_EQ(trail.Take(), "a.awake a.enable a.disable");
    Step();
    EXPECT_EQ(trail.Take(), "a.destroy");
    EXPECT_FALSE(a->object().isDestroyed());
}

TEST_F(Lifecycle, AnExceptionIsLoggedAndTheFrameGoesOn) {
    AddProbe("a")->reactions["update"] = [] { throw InvalidOperationException("snapped"); };
    AddProbe("b");
    trail.Take();
    Step();
    EXPECT_EQ(trail.Take(), "a.start b.start a.update b.update a.late b.late");
    ExpectError("snapped");
}

TEST_F(Lifecycle, FocusAndPauseReachActiveObjectsOncePerChange) {
    AddProbe("a");
    AddProbe("b")->object().SetActive(false);
    trail.Take();
    engine().SetFocus(false);
    engine().SetFocus(false);
    engine().SetPaused(true);
    engine().SetPaused(false);
    engine().SetFocus(true);
    EXPECT_EQ(trail.Take(), "a.blur a.pause a.resume a.focus");
}

// However often the window's size changes between two frames, the next frame begins by telling every awake behaviour,
// on an active object or not, once; one back at the size of the frame before tells nobody.
TEST_F(Lifecycle, AScreenOfANewSizeReachesEveryAwakeBehaviourOnceAsTheNextFrameBegins) {
    AddProbe("a");
    AddProbe("b")->object().SetActive(false);
    Step();
    trail.Take();
    const std::uint64_t changes = engine().screenChanges();

    engine().host().Resize(1024, 768);
    engine().host().Resize(1280, 720);
    EXPECT_EQ(trail.Take(), "");
    Step();
    EXPECT_EQ(trail.Take(), "a.screen b.screen a.update a.late");
    EXPECT_EQ(engine().screenChanges(), changes + 1);

    engine().host().Resize(1024, 768);
    engine().host().Resize(1280, 720);
    Step();
    EXPECT_EQ(trail.Take(), "a.update a.late");
    EXPECT_EQ(engine().screenChanges(), changes + 1);
}

TEST_F(Lifecycle, DestructionFreesEverythingAndTheEndOfTheEngineTellsNobody) {
    const Weak<LifeProbe> destroyed = AddProbe("a", scene().Create("root").get());
    const Weak<LifeProbe> abandoned = AddProbe("b");
    const auto survivor = AddProbe("c");
    Step();
    scene().Find("root")->DestroyImmediate();
    EXPECT_FALSE(destroyed);

    trail.Take();
    // The old engine frees b without disable or destroy. The Ref keeps c alive past it, and later
    // calls on c run no hooks.
    RestartEngine();
    EXPECT_FALSE(abandoned);
    survivor->setEnabled(false);
    survivor->object().SetActive(true);
    survivor->Destroy();
    EXPECT_EQ(trail.Take(), "");
}

}  // namespace
}  // namespace platform
