// How the characters of the kit's room move along a path, through a list of places and up to a thing, and how their
// figures loop.
#include "content/location_kit_fixture.h"
#include "core/feature/common_task_factory.h"
#include "economy/player/player_controller_impl.h"
#include "localization/localization_manager.h"
#include "presentation/animation/animation_controller.h"
#include "presentation/animation/animator.h"
#include "presentation/animation/entity_animation.h"
#include "presentation/scene/navigation/navigation.h"
#include "presentation/views/iso/iso_character_view.h"
#include "presentation/views/iso/iso_direction.h"
#include "presentation/views/iso/transform_util.h"
#include "story/investigation/controller/investigation_controller_impl.h"
#include "story/location/customizable/customizable_object_controller.h"
#include "story/location/interactive/interactive_object_controller_impl.h"
#include "story/script/character/character.h"
#include "story/script/character/character_controller_impl.h"
#include "story/script/character/character_error_code.h"
#include "story/script/character/character_factory.h"
#include "story/script/character/character_tasks.h"
#include "story/script/character_view/character_view_task_factory.h"
#include "story/script/replay/restore_location_api.h"
#include "ui/framework/windows/window_controller_impl.h"

namespace calverin::content {
namespace {

// Drives the clerk by tasks straight from the view task factory, with no character controller
// between, so that a test can give a path or a target of its own choice.
class CharacterWalk : public LocationKit {
protected:
    void SetUp() override {
        // Outside a story: the walk to a thing has no case to report its search to.
        container().BindSingleton<IInvestigationController, InvestigationController>();
        // The binding above is made before the kit's set-up runs, and the clerk is looked up after
        // it.
        LocationKit::SetUp();
        clerk = Named<IIsoCharacterView>("Clerk");
    }

    ICharacterViewTaskFactory& tasks() { return Get<ICharacterViewTaskFactory>(); }
    // The navigation is found under the name of the scene view itself.
    IIsoNavigationComponent& navigation() { return *Named<IIsoNavigationComponent>(SceneViewName::SCENE_VIEW); }

    /// The node under the centre of a view of the clerk's size standing at `place`.
    PathNodeData NodeAt(Vec2 place) {
        // A position is a corner of the view's footprint, so half the size is added to reach the
        // centre: the clerk at (6, 1) has its centre at (6.25, 1.25). The divider is the number of
        // nodes to a unit of length. Floor, not a bare cast, keeps places below zero apart: -0.5
        // falls in node -1, where a cast would give 0.
        const Vec2 cell = (place + Vec2(clerk->isoSize()) * 0.5f) * static_cast<float>(navigation().divider());
        return {static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.y))};
    }
    // The way back from NodeAt: the position, not the centre, that a view of the clerk's size has
    // on the node.
    Vec2 PlaceOf(const PathNodeData& node) { return NavigationUtil::GetPositionByNode(navigation(), node, *clerk); }

    Ref<IIsoCharacterView> clerk;
};

// The path is an L: two nodes down in x, then two up in y. The clerk has to pass the bend at a
// distance and still finish on the exact place of the end.
TEST_F(CharacterWalk, AMoveCutsTheCornersOfItsPathAndEndsExactlyOnItsLastNode) {
    const PathNodeData start = NodeAt(Vec2(clerk->isoPosition()));
    const PathNodeData corner{start.x - 2, start.y};
    const std::vector<PathNodeData> path{
        start, {start.x - 1, start.y}, corner, {corner.x, corner.y + 1}, {corner.x, corner.y + 2}};
    // The zero vector stands for no target, so the move ends at the place of its last node.
    const Outcome move(tasks().CreateCharacterMove(path, clerk, Vec2(0), nullptr, 1, true));
    float nearestToCorner = 1;
    // The condition is also the probe: it is evaluated again and again as the move goes on, and
    // keeps the least distance to the corner seen so far.
    StepUntil([&] {
        nearestToCorner = std::min(nearestToCorner, glm::distance(Vec2(clerk->isoPosition()), PlaceOf(corner)));
        // The view's flag and the task must agree at every look, the last one included: a clerk
        // still marked as moving after its task is done fails here.
        EXPECT_EQ(clerk->isMoving(), !move.isDone());
        return move.isDone();
    });
    EXPECT_TRUE(move.succeeded());
    // A walk through the corner node itself would bring this close to 0.
    EXPECT_GT(nearestToCorner, 0.05f);
    EXPECT_EQ(clerk->isoPosition(), Vec3(PlaceOf(path.back()), 0));
}

TEST_F(CharacterWalk, AMoveWithNowhereToGoIsPutOnItsTargetAndOneThatIsNearlyThereStepsOnce) {
    // Taken before the clerk is put elsewhere, so this node is not the one it stands on in the
    // moves below. A move that went to the node would be seen.
    const PathNodeData here = NodeAt(Vec2(clerk->isoPosition()));
    clerk->setIsoPosition({7, 2, 0.3f});
    EXPECT_TRUE(Outcome(tasks().CreateCharacterMove({here}, clerk, Vec2(0), nullptr, 1, true)).succeeded());
    // With one node and no target nothing changes, not even the height of 0.3.
    EXPECT_EQ(clerk->isoPosition(), Vec3(7, 2, 0.3f));
    EXPECT_TRUE(Outcome(tasks().CreateCharacterMove({here}, clerk, Vec2(6.5f, 2), nullptr, 1, true)).succeeded());
    // With a target the clerk is put there at once, and its height becomes 0.
    EXPECT_EQ(clerk->isoPosition(), Vec3(6.5f, 2, 0));

    // With a target, the one node left after the start is the target itself, however far its node lies.
    for (const auto& [gap, atOnce] : {std::pair(0.07f, false), {0.04f, true}}) {
        SCOPED_TRACE(gap);
        clerk->setIsoPosition({6, 2, 0});
        // The two gaps lie on either side of the distance that counts as arrived: 0.04 is done on
        // starting, 0.07 is not.
        const Outcome move(tasks().CreateCharacterMove({here, {0, 0}}, clerk, Vec2(6 + gap, 2), nullptr, 1, true));
        EXPECT_EQ(move.isDone(), atOnce);
        // One step is enough to finish the longer gap, and must not shift the clerk that had
        // already arrived. Both end on the exact target.
        Step();
        EXPECT_TRUE(move.succeeded());
        EXPECT_EQ(clerk->isoPosition(), Vec3(6 + gap, 2, 0));
    }
}

TEST_F(CharacterWalk, AWalkLeavesOutAPlaceThatItCannotReachAndFailsOnlyWhenItReachesNone) {
    // Even the last place: the walk ends on the last that it can reach, not beyond the room's wall.
    const Vec3 outside{-3, 2, 0};
    // The first and the last place are out of reach, so the walk must pass over a failure on
    // either side of the good one and still succeed.
    EXPECT_EQ(Run(tasks().CreateCharacterWalkToPosition({outside, {6, 1, 0}, outside}, clerk, nullptr, 1, true, false)),
              kSucceeded);
    EXPECT_EQ(clerk->isoPosition(), Vec3(6, 1, 0));

    // With no other place in the list, the same unreachable one now makes the walk fail.
    const Outcome lost(tasks().CreateCharacterWalkToPosition({outside}, clerk, nullptr, 1, true, false));
    EXPECT_EQ(lost.code(), CharacterErrorCode::PATH_NOT_FOUND);
    // The text gives centres, not positions: half the clerk's size, 0.25, is added to both. The
    // start (6, 1), where the walk above ended, reads (6.25, 1.25), and (-3, 2) reads (-2.75,
    // 2.25).
    EXPECT_EQ(lost.error()->description(),
              Concat("Path for <Clerk> from ", Vec2(6.25f, 1.25f), " to ", Vec2(-2.75f, 2.25f), " is null"));
}

TEST_F(CharacterWalk, AWalkToAThingEndsBesideItFacingItAndFromBesideItOnlyTurnsByMoreThanTenDegrees) {
    const Ref<IIsoView> chest = Named<IIsoView>("Chest");
    const Ref<ICharacter> clerkCharacter = Make<Character>("Clerk", "");
    EXPECT_EQ(Run(tasks().CreateWalkToObject(clerkCharacter, "Chest", nullptr, 1, true)), kSucceeded);
    const Vec3 beside = clerk->isoPosition();
    // Beside means that the two footprints do not overlap.
    EXPECT_FALSE(NavigationUtil::GetObstacle(*clerk).Overlaps(NavigationUtil::GetObstacle(*chest)));
    // The clerk stands on the place of a node, within rounding, and not at some point between
    // nodes.
    EXPECT_LE(glm::distance(Vec2(beside), PlaceOf(NodeAt(Vec2(beside)))), 1e-4f);
    // The exact angle to the chest is turned into one of the iso directions before it is compared,
    // as the clerk's direction is one of those.
    EXPECT_EQ(clerk->isoDirection(),
              IsoDirectionUtil::ByAngle(TransformUtil::IsoPointsTo3DRotation(beside, chest->isoPosition())));

    const Ref<IIsoCharacterView> porter = Named<IIsoCharacterView>("Porter");
    porter->setIsoPosition(beside);
    // The porter has just been given the clerk's place, so the clerk is moved out of it.
    clerk->setIsoPosition({7, 2, 0});
    const float toChest = TransformUtil::IsoPointsTo3DRotation(beside, chest->isoPosition());
    // Turns the porter towards the middle of the circle, so that the angles never cross 0 or 360
    // and can be compared as plain numbers: from 5 degrees it goes up to 13 and 17, from 350 down
    // to 342 and 338.
    const float away = toChest < 180 ? 1 : -1;
    // 8 and 12 degrees lie on either side of the ten at which a turn begins.
    for (const auto& [off, turns] : {std::pair(8.0f, false), {12.0f, true}}) {
        SCOPED_TRACE(off);
        porter->setRotation(TransformUtil::RotationByIsoAngle(toChest + away * off));
        const Outcome walk(tasks().CreateWalkToObject(Make<Character>("Porter", ""), "Chest", nullptr, 1, true));
        // Within the ten degrees the walk is over as soon as it starts; a turn takes time.
        EXPECT_EQ(walk.isDone(), !turns);
        EXPECT_EQ(Finish(walk), kSucceeded);
        EXPECT_EQ(porter->isoPosition(), beside);
        // A porter that did not turn keeps its offset, which tells "left alone" from "turned by a
        // little". The tolerance of 1 degree is well below both offsets.
        EXPECT_NEAR(TransformUtil::IsoAngleByRotation(porter->rotation()), turns ? toChest : toChest + away * off, 1);
    }
}

// Talking and the entity animation are separate switches of the animator and may be on together. A
// null animation turns off the one last started, while the reset ends the talk as well.
TEST_F(CharacterWalk, AFiguresLoopsAreSwitchedByNameAndAResetTurnsThemAllOff) {
    const auto animator = clerk->gameObject()->GetComponent<IAnimator>();
    clerk->TalkStart(nullptr);
    clerk->AnimationStart(Make<EntityAnimation>("Idle", false, false));
    EXPECT_TRUE(clerk->isTalking() && animator->GetBool("Talk") && animator->GetBool("Idle"));
    clerk->AnimationStart(nullptr);
    EXPECT_FALSE(animator->GetBool("Idle"));
    clerk->AnimationStart(Make<EntityAnimation>("Idle", false, false));
    clerk->AnimationReset();
    EXPECT_FALSE(clerk->isTalking() || animator->GetBool("Talk") || animator->GetBool("Idle"));
    // A position past the end is refused by an exception, not cut down to the end.
    EXPECT_THROW(clerk->SetAnimationPosition("Idle", 1.5f), ArgumentOutOfRangeException);
}

/// The room parted from wall to wall: the clerk's side, and the far one that nobody on it can reach.
std::string PartedRoom() {
    std::string source = kRoomSource;
    // The new lines go in just before the pawn's, so the room's source must hold that text: if it
    // is not found, insert throws. The blocked strip spans x from 0 to 8 and y from 5.2 to 5.5,
    // between "Aside" at y 1 and "Beyond" at y 6.5. The path of "Beyond" names "Aside", which
    // gives a walk there one stop that it can reach.
    source.insert(source.find("    view.iso {\"Pawn\""), R"lua(
    location.blocked {at = {0, 5.2}, size = {8, 0.3}},
    location.point {"Aside", at = {5, 1}, facing = "NE"},
    location.point {"Beyond", at = {3, 6.5}, facing = "NE", path = {"Aside"}},
)lua");
    return source;
}

/// A restore asks nothing of the customizable objects here: the room's are never customized.
class NoCustomizing final : public Controller, public ICustomizableObjectController {
public:
    // Keeps a reference, so the factory must outlive this controller.
    explicit NoCustomizing(ICommonTaskFactory& tasks) : _tasks(tasks) {}

    Ref<ITrigger> startUserCustomizationTrigger() override { return nullptr; }
    void SetRestoreData(std::vector<CustomizableItemData>) override {}
    void RestoreCustomizableObjects(const std::string&) override {}
    void SaveCustomizableObjectState(const Ref<ICustomizableObject>&, const std::string&) override {}
    Ref<ITask> CreateShowCustomizationWindow(Ref<ICustomizableObject>, bool) override { return nullptr; }
    Ref<ITask> CreateRestoreCustomizableObjectsStatesByStoryTask(std::vector<std::string>, std::vector<std::string>,
                                                                 std::string) override {
        // A task that does nothing, where the others return null, so that a caller has something
        // to run.
        return _tasks.CreateCall([] {});
    }
    Ref<ITask> CreateCleanCustomizableObject(Ref<ICustomizableObject>) override { return nullptr; }
    Ref<ITask> CreateFrameStoryChoice(std::string, std::string) override { return nullptr; }
    Ref<ITask> CreateCustomizableStatePlayTask(std::string, std::string) override { return nullptr; }
    Ref<ICustomizableObject> GetCustomizableObject(std::span<const Ref<IView>>) const override { return nullptr; }

private:
    LogSection defaultLogSection() const override { return LogSection::CustomizableObject; }
    ICommonTaskFactory& _tasks;
};

// Walks the clerk both ways that a story does, live through the character controller and by a
// restore, in the same parted room, so that the two end places can be compared.
class PartedRoomWalk : public LocationKit {
protected:
    PartedRoomWalk() : LocationKit({}, "Room", PartedRoom()) {}

    void SetUp() override {
        container().BindSingleton<IInvestigationController, InvestigationController>();
        container().BindSingleton<IInteractiveObjectController, InteractiveObjectController>();
        LocationKit::SetUp();
        // Follows the kit's set-up, as it takes the views and the factories from there. The
        // controller then knows the clerk alone, which is the one character walked here.
        characters->Setup({*windows, views(), *players, *characterFactory, Get<ICharacterViewTaskFactory>(),
                           *container().Resolve<CharacterTaskFactory>()});
        characters->InitCharacters({Make<Character>("Clerk", "")});
        clerk = Named<IIsoCharacterView>("Clerk");
    }

    /// Where the clerk stands after a restore of a story that only walked it to `point`, from where it stood.
    Vec3 RestoredWalkTo(const std::string& point) {
        // Declared before the restore, which is given a reference to it, and so destroyed after
        // it.
        const auto customizables = Make<NoCustomizing>(Get<ICommonTaskFactory>());
        const auto restore = Make<EmbeddedScriptRestoreLocationApi>(
            Get<IAnimationModelFactory>(), *characters, views(), views(), Get<IAnimationController>(),
            Get<ICameraController>(), *customizables, Get<ICommonTaskFactory>(), Get<IApplicationManager>());
        // The story's steps are told to the restore first; the clerk's position is read after the
        // set-up task has run.
        restore->ChangeLocation("Room");
        restore->Walk("Clerk", point, 1, true);
        EXPECT_EQ(Run(restore->CreateSetupLocationTask()), kSucceeded);
        return clerk->isoPosition();
    }

    // Comes before the character factory, which is built from it.
    Ref<LocalizationManager> texts = Make<LocalizationManager>();
    Ref<CharacterFactory> characterFactory = Make<CharacterFactory>(*texts);
    Ref<WindowController> windows = Make<WindowController>();
    Ref<PlayerController> players = Make<PlayerController>();
    Ref<CharacterController> characters = Make<CharacterController>();
    Ref<IIsoCharacterView> clerk;
};

TEST_F(PartedRoomWalk, ARestoreLeavesAWalkerWhereLivePlayLeftItAndOneThatReachedNothingWhereItStood) {
    const Vec3 start = clerk->isoPosition();
    // "Beyond" lies past the strip, yet the walk succeeds, because it gets as far as "Aside" at
    // (5, 1).
    EXPECT_EQ(Run(characters->CreateWalkToPoint("Clerk", "Beyond", nullptr, 1, true)), kSucceeded);
    const Vec3 live = clerk->isoPosition();
    EXPECT_EQ(live, Vec3(5, 1, 0));

    // A restart loads the room again, with the clerk where the scene puts it.
    clerk->setIsoPosition(start);
    // The restore must not put the clerk on "Beyond" itself, where live play never got.
    EXPECT_EQ(RestoredWalkTo("Beyond"), live);
    clerk->setIsoPosition(start);
    EXPECT_EQ(RestoredWalkTo("Aside"), live);

    // From the far side nothing on the way can be reached: live play's walk fails, and the clerk stays.
    const Vec3 far{1, 7.2f, 0};
    clerk->setIsoPosition(far);
    EXPECT_EQ(Run(characters->CreateWalkToPoint("Clerk", "Aside", nullptr, 1, true)),
              CharacterErrorCode::PATH_NOT_FOUND);
    EXPECT_EQ(clerk->isoPosition(), far);
    // The restore knows where "Aside" is, but must not set the clerk there after a walk that
    // failed in live play.
    EXPECT_EQ(RestoredWalkTo("Aside"), far);
}

}  // namespace
}  // namespace calverin::content
