/*
 * Exercises the data layer that the match-3 rules run on: cell arithmetic, contexts with their
 * unique components and lookups, the text form of components, and event delivery. Most context
 * tests build their own context, change an entity and then ask groups, lookups or observers what
 * they saw. The test of the shared Contexts instance drops it at the end, so entities made there
 * do not reach a later test. The component tests print default-built records, which fixes both the
 * defaults and the wording.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "base/format.h"
#include "match3/model/bonus_coins_event.h"
#include "match3/model/components/component_text.h"

namespace calverin {
namespace {

TEST(Positions, ExplosionsAreRoughCirclesClippedToTheField) {
    // The index is the radius. Radius 0 yields nothing because the centre is left out. Around (10,
    // 10) on a 30 by 30 field no circle reaches an edge, so these are unclipped sizes: radius 2 is
    // a 5 by 5 square without its four corners and its centre, 20 cells.
    const std::size_t cellsByRadius[] = {0, 8, 20, 36, 56};
    for (int radius = 0; radius < std::ssize(cellsByRadius); ++radius) {
        EXPECT_EQ(GetRadialPositions({10, 10}, radius, 30, 30).size(), cellsByRadius[radius]);
    }
    // In the corner 7 of those 20 cells remain. The offset (2, 2) is missing because corners are
    // cut, and the cells come ordered by x and then by y, which the joined string depends on.
    EXPECT_EQ(Join(GetRadialPositions({0, 0}, 2, 9, 9), ""), "(0, 1)(0, 2)(1, 0)(1, 1)(1, 2)(2, 0)(2, 1)");
    EXPECT_EQ(Join(GetRadialPositions({1, 1}, 1, 2, 2), ""), "(0, 0)(0, 1)(1, 0)");
}

TEST(Positions, PointsBecomeCells) {
    // The same point separates the conversions: ToPosition cuts towards zero, so -0.5 becomes 0,
    // while flooring makes it -1 and the ceiling of 1.7 is 2.
    EXPECT_EQ(ToPosition({-0.5f, 1.7f}), (Position{0, 1}));
    EXPECT_EQ(FloorToPosition({-0.5f, 1.7f}), (Position{-1, 1}));
    EXPECT_EQ(CeilToPosition({-0.5f, 1.7f}), (Position{0, 2}));
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Rounding halves upwards
    // would give 3 for the first.
    EXPECT_EQ(RoundToPosition({2.5f, 3.5f}), (Position{2, 4}));
}

TEST(Positions, SumsAndDifferencesWrapAround) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(Position::up() + Position::down(), Position::zero());
    EXPECT_EQ(Position::right() - Position::left(), (Position{2, 0}));
    // Overflow of a signed int is undefined in C++, so the operators must wrap in a defined way:
    // the largest int plus one becomes the smallest, and the reverse holds for the difference.
    EXPECT_EQ((Position{kMax, kMin}) + Position::one(), (Position{kMin, kMin + 1}));
    EXPECT_EQ((Position{kMin, 0}) - Position::one(), (Position{kMax, -1}));
}

TEST(Contexts, AUniqueComponentLivesAndDiesWithItsEntity) {
    GameContext game;
    game.ReplaceField(9, 8);
    GameEntity& field = *game.fieldEntity();
    field.setFallLocked(true);
    // Setting a unique component that already exists must throw, whereas ReplaceField is the call
    // that accepts both situations. The whole message is compared, so a change of wording fails
    // here. The text form checked next still shows 9 by 8, so the refused call changed nothing.
    EXPECT_THAT(
        [&] { game.SetField(1, 1); },
        testing::ThrowsMessage<ecs::ContextException>(testing::StrEq(
            "Could not set Field!\nGame already has an entity with "
            "Tolvo.Calverin.Game.Controller.Gameplay.Component.FieldComponent!\nYou should check if the context "
            "already has a fieldEntity before setting it or use context.ReplaceField().")));
    EXPECT_EQ(field.ToString(), "Entity_0(Field{w=9, h=8}, FallLocked)");

    // The field entity already carries this flag, so setting it on the context finds that holder
    // and adds no second entity. Clearing it on the context destroys the holder, and the field
    // that shared the entity goes with it.
    game.setFallLocked(true);
    EXPECT_EQ(game.count(), 1);
    game.setFallLocked(false);
    EXPECT_FALSE(game.hasField());
    EXPECT_THROW(game.field(), ecs::ContextException);
}

TEST(Contexts, TheSetHoldsFiveContextsInAFixedOrderAndIsMadeAgainWhenDropped) {
    Contexts& shared = Contexts::sharedInstance();
    EXPECT_EQ(&Contexts::sharedInstance(), &shared);
    std::vector<std::string> names;
    std::vector<std::size_t> sizes;
    for (const ecs::ContextCore* context : shared.allContexts()) {
        names.emplace_back(context->name());
        sizes.push_back(context->componentTypes().size());
    }
    // Both lists depend on the order of allContexts(), so a name and its number of component types
    // must stay at the same index. A component added to a context changes its number here.
    EXPECT_THAT(names, testing::ElementsAre("Animation", "Game", "Input", "State", "View"));
    EXPECT_THAT(sizes, testing::ElementsAre(11U, 124U, 9U, 102U, 26U));
    // The matcher's number is used as an index into the type table, so the enum and the table have
    // to list components in the same order.
    EXPECT_EQ(shared.state.componentTypes()[ToNumber(StateMatcher::BonusActivationLocked)].name,
              "BonusActivationLocked");

    // This entity is a marker: if the drop kept the old instance, the next count would be 1 and
    // not 0.
    shared.game.CreateEntity();
    DropSharedContexts();
    EXPECT_EQ(Contexts::sharedInstance().game.count(), 0);
    // The check above has just made another shared instance, so it is dropped as well.
    DropSharedContexts();
}

TEST(Contexts, TheDestroyedFlagIsOnlyAMark) {
    GameContext game;
    const auto positioned = game.GetGroup(GameMatcher::Position);
    GameEntity& element = game.CreateEntity();
    element.AddPosition({1, 2});
    // Marking changes neither the groups nor the position lookup, and the entity stays enabled.
    // Code that wants to skip marked entities has to test the flag itself.
    element.setDestroyed(true);
    EXPECT_TRUE(element.isEnabled());
    EXPECT_TRUE(positioned.Contains(element));
    EXPECT_THAT(game.GetEntitiesWithPosition({1, 2}).ToVector(), testing::ElementsAre(&element));
}

TEST(Contexts, LookupsFollowEveryChangeUntilTheReset) {
    Contexts contexts;
    GameContext& game = contexts.game;
    GameEntity& older = game.CreateEntity();
    GameEntity& newer = game.CreateEntity();
    // The newer entity gets its position first, so that the list expected below, older before
    // newer, cannot come from the order in which they reached the cell.
    newer.AddId(7);
    newer.AddPosition({2, -1});
    older.AddPosition({-1, 2});

    // Holds a reference into the record that is about to be replaced. It still reads (-1, 2)
    // afterwards, which shows that a replace installs another record and does not overwrite the
    // old one.
    const Position& before = older.position().value;
    older.ReplacePosition(newer.position());
    EXPECT_EQ(before, (Position{-1, 2}));
    EXPECT_TRUE(game.GetEntitiesWithPosition({-1, 2}).empty());
    EXPECT_THAT(game.GetEntitiesWithPosition({2, -1}).ToVector(), testing::ElementsAre(&older, &newer));
    EXPECT_EQ(game.GetEntityWithId(7), &newer);
    // Ids are looked up per context, so 7 in the game context means nothing to the state context.
    EXPECT_EQ(contexts.state.GetEntityWithId(7), nullptr);

    contexts.Reset();
    EXPECT_EQ(game.GetEntityWithId(7), nullptr);
    EXPECT_TRUE(game.GetEntitiesWithPosition({2, -1}).empty());
}

// The four requirements are joined with ||, so one accessor is enough to make a type writable and
// fail the assertion below. A single block listing all four would be met only by a type that has
// them all.
template <class E>
concept WritableInPlace = requires(E& entity) {
    entity.idInPlace();
}
|| requires(E& entity) {
    entity.positionInPlace();
}
|| requires(E& entity) {
    entity.statuetteInPlace();
}
|| requires(E& entity) {
    entity.radialExplosionAnimationParamInPlace();
};

// An indexed record changed where it is stored would leave its entity filed under the old key.
static_assert(!WritableInPlace<GameEntity> && !WritableInPlace<StateEntity> && !WritableInPlace<ViewEntity> &&
              !WritableInPlace<AnimationEntity>);
// The positive half: these records do offer in-place access, so the assertion above cannot pass
// merely because no such accessor exists anywhere.
static_assert(requires(GameEntity & game, StateEntity& state) {
    game.matchIdInPlace();
    game.fallingPathInPlace();
    state.activeBoosterInPlace();
});

TEST(Contexts, AWriteInPlaceRaisesNothing) {
    GameContext game;
    GameEntity& data = game.CreateEntity();
    data.AddMatchId(0U);
    // Created after the component was added, so that first addition is not counted.
    const ecs::Observer observer({game, {AddedOrRemoved(GameMatcher::MatchId)}});
    // Raises the value from 0 to 1 without telling the observer. Code that relies on groups or
    // observers to notice a change must use the Replace call instead.
    ++data.matchIdInPlace().value;
    EXPECT_EQ(observer.count(), 0);
    // The replace counts twice because the observer watches both additions and removals. The value
    // becomes 2, which proves that the silent increment was kept.
    data.ReplaceMatchId(data.matchId().value + 1);
    EXPECT_EQ(observer.count(), 2);
    EXPECT_EQ(data.matchId().value, 2U);
}

TEST(Components, TextFormsShowAbsentValues) {
    // An optional value that is absent prints as nothing after the equals sign, while a missing
    // list or delegate prints as null.
    EXPECT_EQ(ToString(DragComponent{{1, 2}}), "Drag{source=(1, 2), target=}");
    EXPECT_EQ(ToString(GoalsComponent{}), "Goals{null}");
    EXPECT_EQ(ToString(FinishGameComponent{}), "FinishGame{state=None, leaveGameDelegate=null}");
    EXPECT_EQ(ToString(AnimationComponent{.id = AnimationId::ShowLabel, .stateEntityIds = {4, 9}}),
              "Animation{id=ShowLabel, value=, gameEntityIds=null, stateEntityIds=[4, 9], viewEntityIds=null}");
}

TEST(Components, TurnRecordsStartAtTheirDefaultsAndPrintInTheirOwnForms) {
    // A list that is absent prints null and an empty one prints [], so the two remain
    // distinguishable in logs. Some forms are irregular on purpose of the comparison: FallingPath
    // ends with a comma and a space, and ChangePositionIntent prints its position but not its
    // flag.
    const std::pair<std::string, std::string> cases[] = {
        {ToString(HitComponent{}), "Hit{1}"},
        {ToString(TopDownHitComponent{}), "TopDownHit{damage=1, sourceType=None}"},
        {ToString(LightningGenerateComponent{}), "LightningGenerate{count=0, multiplier=1}"},
        {ToString(SwapIntentComponent{}), "SwapIntent{linkedId=0, isSource=False}"},
        {ToString(LineComboComponent{}), "LineCombo{effectAxis=None}"},
        {ToString(MatchedComboComponent{}), "MatchedCombo{None}"},
        {ToString(ComboMatchComponent{}), "ComboMatch{elementIds=null}"},
        {ToString(ComboMatchComponent{std::vector<int>{}}), "ComboMatch{elementIds=[]}"},
        {ToString(AvailablePlayerActionComponent{3, -1, std::nullopt}),
         "AvailablePlayerAction{primaryTargetId=3, secondaryTargetId=-1, matchedElementIds=null}"},
        {ToString(AvailablePlayerActionComponent{3, 5, std::vector<int>{}}),
         "AvailablePlayerAction{primaryTargetId=3, secondaryTargetId=5, matchedElementIds=[]}"},
        {ToString(ComboMatchComponent{std::vector{4, 9}}), "ComboMatch{elementIds=[4, 9]}"},
        {ToString(SuperComboComponent{SuperComboType::RainbowRainbow, 3, 5}),
         "SuperCombo{superComboType=RainbowRainbow, sourceId=3, targetId=5}"},
        {ToString(FallingPathComponent{true, true, {2, 0}, {2, 0}}),
         "FallingPath{isAdded=True, startPosition=(2, 0), targetPosition=(2, 0), }"},
        {ToString(ChangePositionIntentComponent{{4, 1}, true}), "ChangePositionIntent{(4, 1)}"},
        {ToString(ViewElementComponent{17, true}), "ViewElement{viewElementId=17, isCreated=True}"},
        {ToString(ViewElementComponent{}), "ViewElement{viewElementId=0, isCreated=False}"},
        {ToString(AnimationIntentComponent{AnimationId::Appear}), "AnimationIntent{Appear}"},
        {ToString(FallFadeAnimateIntentComponent{}), "FallFadeAnimateIntent{speed=0}"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(Components, ViewAnimationAndInputRecordsPrintInTheirOwnForms) {
    // Single-value records print the bare value, as in Touch{(2, 3)}, and records with several
    // fields name them. GameElementLink is the exception here, naming its one field.
    const std::pair<std::string, std::string> cases[] = {
        {ToString(ViewComponent{}), "View{null}"},
        {ToString(AnimatedViewComponent{}), "AnimatedView{null}"},
        {ToString(LevelCompleteViewComponent{}), "LevelCompleteView{null}"},
        {ToString(GameElementViewComponent{}), "GameElementView{null}"},
        {ToString(GameElementViewStateComponent{}), "GameElementViewState{null}"},
        {ToString(GameElementViewStateComponent{"Health2"}), "GameElementViewState{Health2}"},
        {ToString(GameplaySoundEffectComponent{}), "GameplaySoundEffect{null}"},
        {ToString(ViewSortingGroupComponent{}), "ViewSortingGroup{sortingLayer=, sortingOrder=0}"},
        {ToString(PlaySoundEffectComponent{}), "PlaySoundEffect{effect=None, runAtSameTimeLimit=0}"},
        {ToString(GameElementComponent{}), "GameElement{0}"},
        {ToString(DestroyOnAnimationCompleteComponent{}), "DestroyOnAnimationComplete{null}"},
        {ToString(RadialExplosionAnimationParamComponent{}),
         "RadialExplosionAnimationParam{delay=null, sourceId=0, position=(0, 0)}"},
        {ToString(GameElementLinkComponent{7}), "GameElementLink{gameElementId=7}"},
        {ToString(TouchComponent{{2, 3}}), "Touch{(2, 3)}"},
        {ToString(BoosterTouchComponent{{2, 3}}), "BoosterTouch{(2, 3)}"},
        {ToString(SwapInputComponent{{1, 2}, {1, 3}}), "SwapInput{source=(1, 2), target=(1, 3)}"},
        {ToString(DragComponent{{1, 2}, Position{2, 2}}), "Drag{source=(1, 2), target=(2, 2)}"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(Contexts, ASelectionIsClearedOnTheElementAndTheContextsClearDestroysIt) {
    GameContext game;
    GameEntity& element = game.CreateEntity();
    element.AddPosition({1, 1});
    element.setSelected(true);
    // The element already holds the selection, so this finds it and the count stays at 1.
    game.setSelected(true);
    EXPECT_EQ(game.count(), 1);
    EXPECT_EQ(game.selectedEntity(), &element);

    // Clearing the flag on the entity takes away just the flag, so the element lives on.
    element.setSelected(false);
    EXPECT_TRUE(element.isEnabled());
    EXPECT_FALSE(game.isSelected());

    element.setSelected(true);
    // Clearing it through the context destroys the holder, element and all, and the position
    // lookup forgets it too. To deselect an element that should stay on the board, use the
    // entity's setter.
    game.setSelected(false);
    EXPECT_EQ(game.count(), 0);
    EXPECT_TRUE(game.GetEntitiesWithPosition({1, 1}).empty());
}

struct Purse final : IAnyBonusCoinsListener {
    // Appends rather than sums, so the string shows the order, the repeats and the cell of the
    // gains.
    void OnAnyBonusCoins(StateEntity&, int coins, Position position) override { gains += Concat(coins, position); }

    std::string gains;
};

TEST(BonusCoins, EachGainReachesEachRegistrationOnce) {
    Contexts contexts;
    StateContext& state = contexts.state;
    const auto events = Make<StateEventSystems>(contexts);
    Purse purse;
    StateEntity& holder = state.CreateEntity();
    holder.AddAnyBonusCoinsListener(&purse);
    // The same listener is registered twice on purpose: registrations are not merged, so the gain
    // of 5 arrives twice.
    holder.AddAnyBonusCoinsListener(&purse);

    state.CreateEntity().AddBonusCoins(5, Position{3, 4});
    events->Execute();
    // Takes away one of the two registrations, so the gain of 7 arrives once.
    holder.RemoveAnyBonusCoinsListener(&purse);
    state.CreateEntity().AddBonusCoins(7, Position{0, 1});
    StateEntity& withdrawn = state.CreateEntity();
    withdrawn.AddBonusCoins(9, Position{});
    // Withdrawn before the events run, so the 9 is never reported. The 5 is not repeated in the
    // second run either, although its entity still carries it.
    withdrawn.RemoveBonusCoins();
    events->Execute();
    EXPECT_EQ(purse.gains, "5(3, 4)5(3, 4)7(0, 1)");

    // Removing the last registration also removes the listener component from its holder.
    holder.RemoveAnyBonusCoinsListener(&purse);
    EXPECT_FALSE(holder.hasAnyBonusCoinsListener());
}

}  // namespace
}  // namespace calverin
