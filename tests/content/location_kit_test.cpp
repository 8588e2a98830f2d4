// A small room made with the kit, as the game walks, taps, changes and films it.
// With CALVERIN_SHOTS naming a folder, the tests leave their pictures there.
#include <set>

#include "app/engine/application_manager.h"
#include "app/input/input_controller.h"
#include "app/time/time_manager.h"
#include "content/location_kit_fixture.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/rotation.h"
#include "presentation/animation/animated.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/animation/animation_task_factory.h"
#include "presentation/animation/animator.h"
#include "presentation/animation/entity_animation.h"
#include "presentation/scene/customizable/customizable_object.h"
#include "presentation/scene/location/interactive_component.h"
#include "presentation/scene/location/scene_points.h"
#include "presentation/scene/navigation/navigation.h"
#include "presentation/scene/state/state_components.h"
#include "presentation/views/iso/iso_character_view.h"
#include "presentation/views/iso/iso_view.h"
#include "presentation/views/iso/transform_util.h"
#include "presentation/views/view_error_code.h"
#include "story/script/character/character.h"
#include "story/script/character/character_error_code.h"
#include "story/script/character_view/character_view_task_factory.h"

namespace calverin::content {
namespace {

// Plays the kit's room through the game's own controllers and task factories, a fresh room for
// each test, and checks the codes, positions and looks that result. Wrapping a task in an Outcome
// starts it, so work done at once shows before any step, and Run or Finish steps the engine for
// the rest. Views are found by the names in the room's Lua text, so a change there can shift the
// numbers here. TapCounter is handed to tappable things as their context and counts the taps that
// reach it.
class TapCounter final : public IInteractiveObjectContext {
public:
    // Lets every tap through, so a tap that goes uncounted was stopped before it reached the
    // context.
    bool isInteractiveAvailable() const override { return true; }
    void Action(const Ref<IInteractiveObjectComponent>&) override { ++taps; }

    int taps = 0;
};

// Each goal is reached from where the last one left the pawn, so the order of the goals decides
// which directions come up.
TEST_F(LocationKit, AFigureWalksRoundTheFurnitureInAllDirectionsAndIsSorted) {
    const auto navigation = Named<IIsoNavigationComponent>(SceneViewName::SCENE_VIEW);
    const auto pawn = Named<IIsoView>("Pawn");
    const auto chest = Named<IIsoView>("Chest");
    As<IAnimated>(pawn)->PlayLoop("Walk");

    std::set<IsoDirection> faced;
    for (const Vec2 goal :
         {Vec2(6, 6), Vec2(1, 1), Vec2(1, 4), Vec2(6, 2), Vec2(2, 6), Vec2(6, 5.5f), Vec2(5.5f, 1), Vec2(0, 1)}) {
        const auto path = navigation->GetPath(NavigationUtil::GetViewPosition(*pawn), goal);
        ASSERT_FALSE(path.empty());
        // The first node is the cell the pawn already stands in. The check for an empty path must
        // come first, since subspan(1) of an empty span is undefined.
        for (const PathNodeData& node : std::span(path).subspan(1)) {
            const Vec3 next{NavigationUtil::GetPositionByNode(*navigation, node, *pawn), 0};
            pawn->setIsoDirection(views().view()->world()->GetDirection(pawn->isoPosition(), next));
            ASSERT_EQ(Run(views().CreateMoveTo("Pawn", next, 0.05f)), kSucceeded);
            Step();

            EXPECT_FALSE(NavigationUtil::GetObstacle(*pawn).Overlaps(NavigationUtil::GetObstacle(*chest)));
            // The chest covers 3 to 5 on both axes, so its centre has x + y = 8; x - y runs across
            // the screen and x + y into depth. At (2, 3) the pawn is near, 1 across and 3 in
            // depth, and stands in front; at (5.5, 4.5) it is beyond the far edge at 5, so its z
            // must be the greater.
            const bool byTheChest = std::abs(next.x - next.y) < 2 && std::abs(next.x + next.y - 8) < 4;
            if (byTheChest) {
                EXPECT_EQ(pawn->position().z > chest->position().z, std::max(next.x, next.y) >= 5) << ToText(next);
            }
            // Each direction's picture is its last step by the chest, or else its first step.
            if (faced.insert(pawn->isoDirection()).second || byTheChest) {
                // The insert stands first in the condition so that it runs by the chest too; the
                // other way round, a direction first faced there could be missing from the count
                // of eight.
                Photograph(Concat("walk-", pawn->isoDirection()));
            }
        }
    }
    EXPECT_EQ(faced.size(), 8u);
}

// The clerk is still on the door when the porter sets out, so the porter must reach a point that
// is already taken.
TEST_F(LocationKit, ACharacterWalksRoundTheFurnitureToAPointAndFacesAsThatSays) {
    const auto door = Named<IMovePoint>("Door");
    const Rect chest = NavigationUtil::GetObstacle(*Named<IIsoView>("Chest"));
    for (const char* uid : {"Clerk", "Porter"}) {
        SCOPED_TRACE(uid);
        const auto view = Named<IIsoCharacterView>(uid);
        const Outcome walk(
            Get<ICharacterViewTaskFactory>().CreateWalkToPoint(Make<Character>(uid, ""), "Door", nullptr, 1, true));
        EXPECT_TRUE(view->isMoving());
        // The condition is asked as the engine steps, so it also checks that the walker's position
        // stays out of the chest on the way, not just at the end.
        StepUntil([&] {
            EXPECT_FALSE(chest.Contains(NavigationUtil::GetViewPosition(*view)));
            return walk.isDone();
        });

        EXPECT_EQ(walk.code(), kSucceeded);
        EXPECT_FALSE(view->isMoving());
        EXPECT_EQ(view->isoPosition(), door->isoPosition());
        // Angles are compared because two quaternions of opposite sign stand for the same
        // rotation.
        EXPECT_EQ(TransformUtil::IsoAngleByRotation(view->rotation()),
                  TransformUtil::IsoAngleByRotation(door->destRotation()));
    }
}

// Neither Ghost nor Attic is in the room. With both missing the code says so, rather than naming
// just one of them, and these failures come through the task's code, not as exceptions.
TEST_F(LocationKit, AWalkThatCannotStartFailsWithItsReason) {
    const struct {
        const char* uid;
        const char* point;
        float speed;
        int code;
    } cases[] = {
        {"Ghost", "Door", 1, CharacterErrorCode::CHARACTER_VIEW_NOT_FOUND},
        {"Clerk", "Attic", 1, CharacterErrorCode::POINT_NOT_FOUND},
        {"Ghost", "Attic", 1, CharacterErrorCode::CHARACTER_VIEW_AND_POINT_NOT_FOUND},
        {"Clerk", "Door", 0, CharacterErrorCode::INVALID_SPEED_MULTIPLY},
    };
    for (const auto& [uid, point, speed, code] : cases) {
        auto& tasks = Get<ICharacterViewTaskFactory>();
        EXPECT_EQ(Run(tasks.CreateWalkToPoint(Make<Character>(uid, ""), point, nullptr, speed, true)), code);
    }
}

TEST_F(LocationKit, AFigureFacesARotationAtOnceAndA3DCharacterTurnsStepByStepTheWayItsBiasChooses) {
    auto& tasks = Get<ICharacterViewTaskFactory>();
    const auto clerk = Named<IIsoCharacterView>("Clerk");
    const Outcome faced(tasks.CreateRotation(clerk, TransformUtil::RotationByIsoAngle(90)));
    EXPECT_EQ(faced.code(), kSucceeded);
    EXPECT_EQ(clerk->isoDirection(), IsoDirection::RightForward);

    const auto porter = Named<IIsoCharacterView>("Porter");
    const auto yaw = [&] { return ToEuler(porter->rotation()).y; };
    // A turn up to a greater yaw is taken only when it is at most 165 degrees; a tie, or no turn at all, goes down.
    const struct {
        float from;
        float to;
        // 1 for a yaw that rises, -1 for one that falls. From 10 to 180 would be 170 up, over the
        // limit of 165, so it goes down; 350 to 10 is 20 up through 360; 200 to 20 is 180 either
        // way, a tie.
        float sense;
    } cases[] = {{10, 170, 1}, {10, 180, -1}, {350, 10, 1}, {200, 20, -1}, {90, 90, -1}};
    for (const auto& [from, to, sense] : cases) {
        SCOPED_TRACE(Concat(from, " to ", to));
        porter->setRotation(FromEuler({0, from, 0}));
        const Outcome turn(tasks.CreateRotation(porter, FromEuler({0, to, 0})));
        // The first step is made at once, however near the target is.
        EXPECT_FALSE(turn.isDone());
        // The remainder folds the difference into -180 to 180, so a first step from 350 to 5 would
        // count as 15 and not -345; times the sense it must exceed one degree.
        EXPECT_GT(std::remainder(yaw() - from, 360.0f) * sense, 1);
        EXPECT_EQ(Finish(turn), kSucceeded);
        EXPECT_NEAR(std::remainder(yaw() - to, 360.0f), 0, 1e-3);
    }

    // It cannot turn, and gives up after 300 steps, on the target.
    porter->setSpeedRotation(0);
    // The last case left the porter at 90, and at speed 0 no step can turn it, so the 45 read at
    // the end comes from the finish itself.
    const Outcome stuck(tasks.CreateRotation(porter, FromEuler({0, 45, 0})));
    Step(299);
    EXPECT_FALSE(stuck.isDone());
    Step(1);
    EXPECT_EQ(stuck.code(), kSucceeded);
    EXPECT_NEAR(yaw(), 45, 1e-3);
}

TEST_F(LocationKit, ALoopThatTheScriptHoldsOutlastsAWalkOfTheSameName) {
    const auto clerk = Named<IIsoCharacterView>("Clerk");
    const auto animator = clerk->gameObject()->GetComponent<IAnimator>();
    // The script and the walk both use the animator's Walk. Were MoveEnd to clear it outright, the
    // hold taken here before the walk would be lost; it lasts until AnimationReset.
    clerk->AnimationStart(Make<EntityAnimation>("Walk", false, false));
    clerk->MoveStart(nullptr, 1);
    clerk->MoveEnd();
    EXPECT_TRUE(animator->GetBool("Walk"));

    clerk->AnimationReset();
    EXPECT_FALSE(animator->GetBool("Walk"));
}

TEST_F(LocationKit, AnObstacleBlocksItsFarEdgeForOneQuery) {
    const auto navigation = Named<IIsoNavigationComponent>(SceneViewName::SCENE_VIEW);
    const Rect obstacle[] = {{0, 0, 1, 1}};
    // The rectangle ends at 1, yet a goal at 1.2 is blocked with it. The next line asks the same
    // without it and finds a way, so the obstacle is not kept.
    EXPECT_TRUE(navigation->GetPath({2, 2}, {1.2f, 1.2f}, obstacle).empty());
    EXPECT_FALSE(navigation->GetPath({2, 2}, {1.2f, 1.2f}).empty());
    EXPECT_TRUE(navigation->GetPath({2, 2}, {-1, 2}).empty());
    // Both points lie in one cell, which gives a path of one node. An empty path means no way at
    // all, as for the goal outside the room above and the one inside the chest below.
    EXPECT_THAT(navigation->GetPath({2.2f, 2.3f}, {2.4f, 2.1f}), testing::SizeIs(1));
    EXPECT_TRUE(navigation->GetPath({2, 2}, {4, 4}).empty());
    // The middle of the chest has no free cell beside it, so the ring beyond answers.
    EXPECT_THAT(navigation->GetFreeNodesInAndNearRect({3.5f, 3.5f, 0.5f, 0.5f}), testing::SizeIs(20));
}

TEST_F(LocationKit, ViewTasksChangeWhatTheyNameAndFailForTheRest) {
    views().InitScene();
    EXPECT_EQ(Run(views().CreateSetState("Chest", "Open")), kSucceeded);
    EXPECT_EQ(Run(views().CreateSetState("Chest", "Ajar")), ViewErrorCode::OPERATION_FAILED);
    EXPECT_TRUE(IsShown("Open") && !IsShown("Shut"));
    EXPECT_EQ(Named<IIsoView>("Chest")->isoSize(), Vec3(2, 2, 1.8f));
    EXPECT_EQ(Run(views().CreateSetState("Chest", "Shut")), kSucceeded);
    // Shut names no size of its own, so the thing's 1.2 has to come back in place of the 1.8 set
    // for Open.
    EXPECT_EQ(Named<IIsoView>("Chest")->isoSize(), Vec3(2, 2, 1.2f));
    // Half a tile along x is 32 pixels right and 16 up, at 100 pixels a unit.
    EXPECT_EQ(Run(views().CreateSetState("Rug", "Rolled")), kSucceeded);
    EXPECT_EQ(Named<IIsoView>("Rug")->gameObject()->Find("Body")->localPosition(), Vec3(0.32f, 0.16f, 0));
    EXPECT_EQ(Run(views().CreateSetTo("Pawn", "Door")), kSucceeded);
    EXPECT_EQ(Named<IIsoView>("Pawn")->isoPosition(), Vec3(0, 7, 0));
    EXPECT_EQ(Named<IIsoView>("Door")->isoDirection(), views().view()->world()->GetDirection({0, 0, 0}, {1, 0, 0}));
    EXPECT_EQ(Run(views().CreateSetActive("Nobody", false)), ViewErrorCode::VIEW_NOT_FOUND);
    EXPECT_EQ(Outcome(views().CreateMoveToPoint("A", "B", 1)).error()->description(),
              "Target scene objects <A, B> not found.");

    const auto first = Named<IView>("Door");
    views().view()->ViewAdded(scene().Create("Door")->AddComponent<View>());
    EXPECT_EQ(Named<IView>("Door"), first);

    // A miss is asked again; a view of another kind under the name is no answer.
    const Ref<ISceneView> location = views().view();
    EXPECT_FALSE(location->GetView<IView>("Latecomer"));
    const auto latecomer = scene().Create("Latecomer")->AddComponent<View>();
    location->ViewAdded(latecomer);
    EXPECT_EQ(location->GetView<IView>("Latecomer"), latecomer);
    EXPECT_FALSE(location->GetView<IIsoView>("Latecomer"));
}

TEST_F(LocationKit, AMoveOfAtMostAFrameOrToWhereTheViewNearlyIsIsMadeAtOnce) {
    const float frame = 1.0f / static_cast<float>(Get<IApplicationManager>().targetFrameRate());
    const auto pawn = Named<IIsoView>("Pawn");
    // Near is within 0.05 on the floor, whatever the height; the view then stands at the target, height and all.
    const struct {
        Vec3 to;
        float seconds;
        // (1.04, 1, 1) is 0.04 away on the floor, so near despite its height. (1.04, 1.04) is
        // within 0.05 on each axis but 0.057 away in a straight line, so it takes its time. One
        // frame is still at once; two are not.
        bool isAtOnce;
    } cases[] = {
        {{5, 1, 0}, 0, true},        {{5, 1, 0}, frame, true},      {{1.04f, 1, 1}, 3, true},
        {{1, 1.03f, 0.5f}, 3, true}, {{1.04f, 1.04f, 0}, 3, false}, {{5, 1, 0}, 2 * frame, false},
    };
    for (const auto& [to, seconds, isAtOnce] : cases) {
        pawn->setIsoPosition({1, 1, 0});
        const Outcome moved(views().CreateMoveTo("Pawn", to, seconds));
        const std::string name = Concat(to, " in ", seconds, " s");
        EXPECT_EQ(moved.isDone(), isAtOnce) << name;
        EXPECT_EQ(Finish(moved), kSucceeded) << name;
        EXPECT_EQ(pawn->isoPosition(), to) << name;
    }

    EXPECT_THAT(
        [&] {
            // A negative time throws while the task is being created, whereas a missing view is
            // reported through the Outcome.
            views().CreateMoveTo("Pawn", {2, 2, 0}, -0.01f);
        },
        testing::ThrowsMessage<ArgumentOutOfRangeException>(testing::HasSubstr("timeSeconds less then zero.")));
    EXPECT_EQ(Outcome(views().CreateMoveTo("Nobody", {2, 2, 0}, 1)).error()->description(),
              "Target object on scene <Nobody> not found.");
    EXPECT_EQ(Outcome(views().CreateSetActive("Nobody", false)).error()->description(),
              "Behaviour <IView> in view <Nobody> not found.");
    EXPECT_EQ(Outcome(views().CreateSetTo("Pawn", "Nowhere")).error()->description(), "Views <Nowhere> not found.");
}

TEST_F(LocationKit, ViewsSetToAPointStandOnItAndOnlyCharactersFaceAsItSays) {
    const auto door = Named<IMovePoint>("Door");
    const auto clerk = Named<IIsoCharacterView>("Clerk");
    const auto porter = Named<IIsoCharacterView>("Porter");
    const auto chest = Named<IIsoView>("Chest");
    const IsoDirection chestFacing = chest->isoDirection();
    const Quat chestRotation = chest->rotation();
    // Were they to face like the door already, the checks after the move would prove nothing.
    ASSERT_NE(clerk->isoDirection(), door->isoDirection());
    ASSERT_NE(chestFacing, door->isoDirection());
    ASSERT_NE(TransformUtil::IsoAngleByRotation(porter->rotation()),
              TransformUtil::IsoAngleByRotation(door->destRotation()));
    for (const char* name : {"Clerk", "Porter", "Chest"}) {
        EXPECT_EQ(Run(views().CreateSetTo(name, "Door")), kSucceeded) << name;
        EXPECT_EQ(Named<IIsoView>(name)->isoPosition(), door->isoPosition()) << name;
    }
    EXPECT_EQ(clerk->isoDirection(), door->isoDirection());
    EXPECT_EQ(TransformUtil::IsoAngleByRotation(porter->rotation()),
              TransformUtil::IsoAngleByRotation(door->destRotation()));
    EXPECT_EQ(chest->isoDirection(), chestFacing);
    EXPECT_EQ(chest->rotation(), chestRotation);
}

TEST_F(LocationKit, TheSameSceneSetUpAgainKeepsItsViewsAndTellsNoWatcher) {
    int changes = 0;
    // Added after SetUp has initialised the scene, so that first call is not counted.
    views().AddSceneDidChangeCallback([&] { ++changes; });
    const Ref<ISceneView> location = views().view();
    const auto door = Named<IView>("Door");

    EXPECT_NO_THROW(views().InitScene());
    EXPECT_EQ(views().view(), location);
    EXPECT_EQ(Named<IView>("Door"), door);
    EXPECT_EQ(changes, 0);
}

TEST_F(LocationKit, ACustomizableObjectIsClearedAppearsAndSwitches) {
    auto& animations = Get<IAnimationFactory>();
    const auto stool = Named<ICustomizableObject>("Stool");
    const Vec3 place = stool->position();
    EXPECT_EQ(Run(stool->CreateCleanAction(animations)), kSucceeded);

    const Outcome appeared, overtaken, switched, unknown;
    stool->SetState(animations, 1, true, appeared.callback());
    EXPECT_EQ(Finish(appeared), kSucceeded);
    stool->SwitchState(animations, 2, overtaken.callback());
    Step(5);
    // The second switch starts 5 steps into the first, whose callback must get an error at once
    // instead of being left waiting.
    stool->SwitchState(animations, 3, switched.callback());
    EXPECT_TRUE(overtaken.error());
    Step(11);
    Photograph("switching");
    EXPECT_EQ(Finish(switched), kSucceeded);
    Step(2);
    EXPECT_TRUE(IsShown("Variant3") && !IsShown("Variant2") && !IsShown("Variant1"));
    for (const char* look : {"Stool/Variant1", "Stool/Variant2", "Stool/Variant3"}) {
        // A switch cut short must not leave a variant scaled or out of place. The position is
        // compared in x and y alone, leaving the depth free, and the hidden variants are looked up
        // too.
        EXPECT_EQ(Named<IView>(look)->gameObject()->localScale(), Vec3(1)) << look;
        EXPECT_EQ(Vec2(Named<IView>(look)->position()), Vec2(place)) << look;
    }
    stool->SetState(animations, 4, false, unknown.callback());
    EXPECT_EQ(unknown.code(), CustomizableErrorCode::STATE_VIEW_NOT_DEFINED);

    Run(views().CreateSetState("Chest", "Open"));
    Photograph("switched");
}

TEST_F(LocationKit, OnlyAShortTapIsReportedAndALockedObjectKeepsStill) {
    const auto counter = Make<TapCounter>();
    const auto chest = Named<IInteractiveObjectComponent>("Chest");
    chest->setContext(counter.get());
    chest->setTimeManager(&Get<ITimeManager>());
    const Vec2 spot = camera().WorldToScreenPoint(chest->position() + Vec3(0, 0.5f, 0));
    const auto isSquashed = [&] {
        // Asking moves time on: six steps go by before the scale is read.
        Step(6);
        return chest->gameObject()->Find("Body")->localScale() != Vec3(1);
    };

    Click(spot);
    EXPECT_TRUE(isSquashed());
    Press(spot);
    // Held for 0.6 seconds, then dragged 41 pixels: neither is a tap, so the count stays at the
    // one from the click.
    StepSeconds(0.6);
    Release(spot);
    Drag(spot, spot + Vec2(0, 41));
    EXPECT_EQ(counter->taps, 1);

    Run(views().CreateSetLockInteractive("Chest", true));
    Click(spot);
    EXPECT_FALSE(isSquashed());
    EXPECT_EQ(counter->taps, 2);
}

TEST_F(LocationKit, AThingWithStatesIsTappedOnTheBoxOfItsStateAndNotWhileItShowsNothing) {
    const auto counter = Make<TapCounter>();
    // Besides giving the screen point, this connects the thing to the shared counter, so it has to
    // run for both things before the first click.
    const auto at = [&](std::string_view name, Vec3 offset) {
        const auto thing = Named<IInteractiveObjectComponent>(name);
        thing->setContext(counter.get());
        thing->setTimeManager(&Get<ITimeManager>());
        return camera().WorldToScreenPoint(thing->position() + offset);
    };
    // 3.5 tiles above the chest's near corner: over the open lid, which is 0.6 higher than the shut one.
    const Vec2 overLid = at("Chest", Vec3(0, 3.5f * 0.64f, 0));
    const Vec2 puddle = at("Puddle", Vec3(0, 0.5f, 0));

    // The 2 by 2 base rises 2 units of 0.64 up to its far corner, so the shut top ends at 3.2 and
    // the open one at 3.8; the click at 3.5 misses the first and hits the second. The one tap
    // counted here is the puddle's.
    Click(overLid);
    Click(puddle);
    EXPECT_EQ(counter->taps, 1);
    Run(views().CreateSetState("Chest", "Open"));
    Run(views().CreateSetState("Puddle", "Dry"));
    Click(overLid);
    Click(puddle);
    EXPECT_EQ(counter->taps, 2);
}

TEST_F(LocationKit, AStateMachineSwitchesASpriteByItsIndexAndARestoreShowsTheEnd) {
    const auto look = Named<IView>("Clock")->gameObject()->Find("Body/Look")->GetComponent<SpriteRenderer>();
    const auto switcher = Named<IView>("Clock")->gameObject()->GetComponent<SpriteSwitcher>();
    EXPECT_EQ(look->sprite()->name(), "Seven");
    // Strike sets the index to 0 at its start and to 1 at 0.2 seconds; -1 puts no limit on the
    // time, so the task waits for the end.
    EXPECT_EQ(Run(Get<IAnimationTaskFactory>().CreatePlayTask("Clock", "Strike", -1)), kSucceeded);
    EXPECT_EQ(look->sprite()->name(), "Eight");

    // Put back to 0, or the restore below would find the end already shown and prove nothing.
    switcher->setSpriteIndex(0);
    EXPECT_EQ(look->sprite()->name(), "Seven");
    EXPECT_THROW(switcher->setSpriteIndex(2), ArgumentOutOfRangeException);
    EXPECT_EQ(Run(Get<IAnimationTaskFactory>().CreateSetEndTask("Clock", "Strike")), kSucceeded);
    EXPECT_EQ(switcher->spriteIndex(), 1);
    EXPECT_EQ(look->sprite()->name(), "Eight");
}

TEST_F(LocationKit, APlayThatOutlastsItsLimitFailsAndTheAnimationGoesOn) {
    auto& tasks = Get<IAnimationTaskFactory>();
    // The room's Walk takes 3 seconds, more than the limit of 1. Failing the task does not stop
    // the animation: its name is still current on the next line.
    EXPECT_EQ(Run(tasks.CreatePlayTask("Pawn", "Walk", 1)), AnimationErrorCode::LONGER_THAN_MAX_DURATION);
    EXPECT_NE(Named<IAnimated>("Pawn")->currentAnimationName(), "");
    EXPECT_EQ(Run(tasks.CreatePlayTask("Pawn", "Walk", -1)), kSucceeded);
    EXPECT_EQ(Run(tasks.CreatePlayTask("Nobody", "Walk", -1)), AnimationErrorCode::ANIMATED_VIEW_NOT_FOUND);
}

}  // namespace
}  // namespace calverin::content
