// How the characters of the kit's room move along a path, through a list of places and up to a thing, and how their
// figures loop.
#include "content/location_kit_fixture.h"
#include "presentation/animation/animator.h"
#include "presentation/animation/entity_animation.h"
#include "presentation/scene/navigation/navigation.h"
#include "presentation/views/iso/iso_character_view.h"
#include "presentation/views/iso/iso_direction.h"
#include "presentation/views/iso/transform_util.h"
#include "story/investigation/controller/investigation_controller_impl.h"
#include "story/script/character/character.h"
#include "story/script/character/character_error_code.h"
#include "story/script/character_view/character_view_task_factory.h"

namespace calverin::content {
namespace {

class CharacterWalk : public LocationKit {
protected:
    void SetUp() override {
        // Outside a story: the walk to a thing has no case to report its search to.
        container().BindSingleton<IInvestigationController, InvestigationController>();
        LocationKit::SetUp();
        clerk = Named<IIsoCharacterView>("Clerk");
    }

    ICharacterViewTaskFactory& tasks() { return Get<ICharacterViewTaskFactory>(); }
    IIsoNavigationComponent& navigation() { return *Named<IIsoNavigationComponent>(SceneViewName::SCENE_VIEW); }

    /// The node under the centre of a view of the clerk's size standing at `place`.
    PathNodeData NodeAt(Vec2 place) {
        const Vec2 cell = (place + Vec2(clerk->isoSize()) * 0.5f) * static_cast<float>(navigation().divider());
        return {static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.y))};
    }
    Vec2 PlaceOf(const PathNodeData& node) { return NavigationUtil::GetPositionByNode(navigation(), node, *clerk); }

    Ref<IIsoCharacterView> clerk;
};

TEST_F(CharacterWalk, AMoveCutsTheCornersOfItsPathAndEndsExactlyOnItsLastNode) {
    const PathNodeData start = NodeAt(Vec2(clerk->isoPosition()));
    const PathNodeData corner{start.x - 2, start.y};
    const std::vector<PathNodeData> path{
        start, {start.x - 1, start.y}, corner, {corner.x, corner.y + 1}, {corner.x, corner.y + 2}};
    const Outcome move(tasks().CreateCharacterMove(path, clerk, Vec2(0), nullptr, 1, true));
    float nearestToCorner = 1;
    StepUntil([&] {
        nearestToCorner = std::min(nearestToCorner, glm::distance(Vec2(clerk->isoPosition()), PlaceOf(corner)));
        EXPECT_EQ(clerk->isMoving(), !move.isDone());
        return move.isDone();
    });
    EXPECT_TRUE(move.succeeded());
    EXPECT_GT(nearestToCorner, 0.05f);
    EXPECT_EQ(clerk->isoPosition(), Vec3(PlaceOf(path.back()), 0));
}

TEST_F(CharacterWalk, AMoveWithNowhereToGoIsPutOnItsTargetAndOneThatIsNearlyThereStepsOnce) {
    const PathNodeData here = NodeAt(Vec2(clerk->isoPosition()));
    clerk->setIsoPosition({7, 2, 0.3f});
    EXPECT_TRUE(Outcome(tasks().CreateCharacterMove({here}, clerk, Vec2(0), nullptr, 1, true)).succeeded());
    EXPECT_EQ(clerk->isoPosition(), Vec3(7, 2, 0.3f));
    EXPECT_TRUE(Outcome(tasks().CreateCharacterMove({here}, clerk, Vec2(6.5f, 2), nullptr, 1, true)).succeeded());
    EXPECT_EQ(clerk->isoPosition(), Vec3(6.5f, 2, 0));

    // With a target, the one node left after the start is the target itself, however far its node lies.
    for (const auto& [gap, atOnce] : {std::pair(0.07f, false), {0.04f, true}}) {
        SCOPED_TRACE(gap);
        clerk->setIsoPosition({6, 2, 0});
        const Outcome move(tasks().CreateCharacterMove({here, {0, 0}}, clerk, Vec2(6 + gap, 2), nullptr, 1, true));
        EXPECT_EQ(move.isDone(), atOnce);
        Step();
        EXPECT_TRUE(move.succeeded());
        EXPECT_EQ(clerk->isoPosition(), Vec3(6 + gap, 2, 0));
    }
}

TEST_F(CharacterWalk, AWalkLeavesOutAPlaceThatItCannotReachAndFailsOnlyWhenItReachesNone) {
    // Even the last place: the walk ends on the last that it can reach, not beyond the room's wall.
    const Vec3 outside{-3, 2, 0};
    EXPECT_EQ(Run(tasks().CreateCharacterWalkToPosition({outside, {6, 1, 0}, outside}, clerk, nullptr, 1, true, false)),
              kSucceeded);
    EXPECT_EQ(clerk->isoPosition(), Vec3(6, 1, 0));

    const Outcome lost(tasks().CreateCharacterWalkToPosition({outside}, clerk, nullptr, 1, true, false));
    EXPECT_EQ(lost.code(), CharacterErrorCode::PATH_NOT_FOUND);
    EXPECT_EQ(lost.error()->description(),
              Concat("Path for <Clerk> from ", Vec2(6.25f, 1.25f), " to ", Vec2(-2.75f, 2.25f), " is null"));
}

TEST_F(CharacterWalk, AWalkToAThingEndsBesideItFacingItAndFromBesideItOnlyTurnsByMoreThanTenDegrees) {
    const Ref<IIsoView> chest = Named<IIsoView>("Chest");
    const Ref<ICharacter> clerkCharacter = Make<Character>("Clerk", "");
    EXPECT_EQ(Run(tasks().CreateWalkToObject(clerkCharacter, "Chest", nullptr, 1, true)), kSucceeded);
    const Vec3 beside = clerk->isoPosition();
    EXPECT_FALSE(NavigationUtil::GetObstacle(*clerk).Overlaps(NavigationUtil::GetObstacle(*chest)));
    EXPECT_LE(glm::distance(Vec2(beside), PlaceOf(NodeAt(Vec2(beside)))), 1e-4f);
    EXPECT_EQ(clerk->isoDirection(),
              IsoDirectionUtil::ByAngle(TransformUtil::IsoPointsTo3DRotation(beside, chest->isoPosition())));

    const Ref<IIsoCharacterView> porter = Named<IIsoCharacterView>("Porter");
    porter->setIsoPosition(beside);
    clerk->setIsoPosition({7, 2, 0});
    const float toChest = TransformUtil::IsoPointsTo3DRotation(beside, chest->isoPosition());
    const float away = toChest < 180 ? 1 : -1;
    for (const auto& [off, turns] : {std::pair(8.0f, false), {12.0f, true}}) {
        SCOPED_TRACE(off);
        porter->setRotation(TransformUtil::RotationByIsoAngle(toChest + away * off));
        const Outcome walk(tasks().CreateWalkToObject(Make<Character>("Porter", ""), "Chest", nullptr, 1, true));
        EXPECT_EQ(walk.isDone(), !turns);
        EXPECT_EQ(Finish(walk), kSucceeded);
        EXPECT_EQ(porter->isoPosition(), beside);
        EXPECT_NEAR(TransformUtil::IsoAngleByRotation(porter->rotation()), turns ? toChest : toChest + away * off, 1);
    }
}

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
    EXPECT_THROW(clerk->SetAnimationPosition("Idle", 1.5f), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace calverin::content
