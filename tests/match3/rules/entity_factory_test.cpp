/*
 * Checks the entity factory on a bare game context, without a board or systems. It covers refused
 * arguments, the links from the parts of a statuette or belt to their head, and how many random
 * numbers a random combo uses up. Each test has its own context, so counts and groups start empty.
 */
#include "match3/rules/entity_factory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_harness/log_capture.h"
#include "match3/model/queries/entity_queries.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

// Replays a fixed list of numbers and ignores the range asked for. A draw beyond the end of the
// list makes at() throw, so a test fails when the factory draws more than was scripted.
class ScriptedDraws final : public IRandomGenerator {
public:
    explicit ScriptedDraws(std::vector<int> draws) : _draws(std::move(draws)) {}

    int seed() const override { return 0; }
    int Next(int, int) override { return _draws.at(_next++); }

private:
    std::vector<int> _draws;
    std::size_t _next = 0;
};

class Elements : public testing::Test {
protected:
    // Must stay above `make`, whose initialiser uses it.
    GameContext game;
    Ref<EntityFactory> make = Make<EntityFactory>(game);
};

TEST_F(Elements, ARefusedElementLeavesNothingBehind) {
    const std::function<void()> refused[] = {
        [&] { make->CreateCrystal(ElementColor::None); },
        [&] { make->CreateLineCombo(Axis2D::None); },
        [&] { make->CreateSuperCombo(SuperComboType::None, 1, 2); },
        [&] { make->CreateCrate(3); },
        [&] { make->CreateRock(0); },
        [&] { make->CreateGlass(3); },
        [&] { make->CreateChain(4); },
        [&] { make->CreateIce(4); },
        [&] { make->CreateSpiderWeb(5); },
        [&] { make->CreateCasket(ElementColor::Red, 7); },
        [&] { make->CreateBarrier(Axis2D::None); },
        [&] { make->CreatePortal(PortalType::None, {}); },
        [&] { make->CreateStatuette(Direction2D::Top, 3, 3); },
        [&] { make->CreateStatuette(Direction2D::None, 1, 2); },
    };
    for (const auto& create : refused) {
        EXPECT_THROW(create(), ArgumentException);
    }
    // Counted after all the refusals, so an entity left behind by any one of them shows up here.
    EXPECT_EQ(game.count(), 0);
}

TEST_F(Elements, ThePartsOfAStatuetteOrABeltKnowTheirHead) {
    LogCapture log;
    // An upside down statuette is reported in the log but still made: 2 by 4 gives 8 parts. The
    // head is parts[0], and it carries its own id like the rest, so the lookup by that id returns
    // it too.
    const auto parts = make->CreateStatuette(Direction2D::Bottom, 2, 4);
    EXPECT_EQ(parts.size(), 8U);
    EXPECT_EQ(game.GetEntitiesWithStatuette(parts[0]->id().value).ToVector(), parts);
    EXPECT_EQ(game.GetGroup(GameMatcher::StatuetteHead).GetSingleEntity(), parts[0]);
    EXPECT_THAT(log.errors, testing::ElementsAre("[EntityFactory#CreateStatuette] Upside down statuette created!"));

    GameEntity& head = make->CreateConveyorHead(false);
    EXPECT_EQ(game.GetEntityWithId(head.conveyorCell().conveyorId), &head);
}

TEST_F(Elements, ARandomComboDrawsOnlyWhatWasLeftOpen) {
    // A bomb needs no draw, and a line draws only its axis. With None the first draw picks the
    // kind, so {0, 1} means a line and then the vertical axis, while 2 and 3 need no second draw.
    const struct {
        ComboType asked;
        std::vector<int> draws;
        const char* kind;
        int lightnings;
    } cases[] = {
        {ComboType::Bomb, {}, "BombCombo", 2},
        {ComboType::Line, {0}, "effectAxis=Horizontal", 1},
        {ComboType::None, {0, 1}, "effectAxis=Vertical", 1},
        {ComboType::None, {2}, "RainbowCombo", 2},
        {ComboType::None, {3}, "DynamiteCombo", 3},
    };
    for (const auto& [asked, draws, kind, lightnings] : cases) {
        const GameEntity& combo = make->CreateRandomCombo(*Make<ScriptedDraws>(draws), asked);
        EXPECT_THAT(combo.ToString(), testing::HasSubstr(kind));
        EXPECT_EQ(combo.lightningGenerate().count, lightnings);
        // Takes a fresh script, since the first call has used up its own. The last argument,
        // false, leaves out the lightning.
        EXPECT_FALSE(make->CreateRandomCombo(*Make<ScriptedDraws>(draws), asked, false).hasLightningGenerate());
    }
}

}  // namespace
}  // namespace calverin
