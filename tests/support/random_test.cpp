/*
 * Pins down the random helpers by replacing chance with known numbers. ScriptedDraws feeds a
 * method a fixed list of draws, which checks both the result and how many draws it took. The
 * generator itself is tested by its spread, its bounds and its repeatable seeds. For weighted
 * choices DrawAt turns a share into a draw out of INT_MAX.
 */
#include <gmock/gmock.h>

#include <climits>

#include "support/random/probability_set.h"
#include "support/random/random_color.h"

namespace calverin {
namespace {

/// Gives exactly the listed draws, and fails the test if more or fewer are asked for.
class ScriptedDraws final : public IRandomGenerator {
public:
    explicit ScriptedDraws(std::vector<int> draws) : _draws(std::move(draws)) {}
    ~ScriptedDraws() override { EXPECT_EQ(_next, _draws.size()); }

    int seed() const override { return 0; }
    int Next(int, int) override { return _draws.at(_next++); }

private:
    std::vector<int> _draws;
    std::size_t _next = 0;
};

Ref<IRandomGenerator> Draws(std::vector<int> draws) {
    return Make<ScriptedDraws>(std::move(draws));
}

int DrawAt(double fraction) {
    return static_cast<int>(fraction * INT_MAX);
}

TEST(RandomGenerator, DrawsEvenlyWithinItsBounds) {
    const auto random = Make<RandomGenerator>(7);
    std::map<int, int> counts;
    for (int i = 0; i < 60'000; ++i) {
        ++counts[random->Next(-2, 4)];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (int value = -2; value < 4; ++value) {
        // With 60'000 draws the standard deviation of each count is about 91, so 400 leaves ample
        // room.
        EXPECT_NEAR(counts[value], 10'000, 400);
    }
    EXPECT_EQ(random->Next(5, 5), 5);
    EXPECT_LT(random->Next(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_THROW(random->Next(1, 0), ArgumentOutOfRangeException);
}

TEST(RandomGenerator, ReplacedClockSeedsRepeatARun) {
    const auto run = [](int seed) {
        RandomGenerator::ReplaceClockSeeds(seed);
        return std::vector{Make<RandomGenerator>()->Next(INT_MAX), RandomGenerator::Shared().Next(INT_MAX)};
    };
    const std::vector<int> first = run(7);
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(70), first);
    // The replacement is static, so it is taken back for the tests that follow.
    RandomGenerator::ReplaceClockSeeds(std::nullopt);
}

TEST(RandomGenerator, PicksMakeAFixedNumberOfDraws) {
    std::vector<char> items = {'a', 'b', 'c', 'd'};
    // The result is that of swapping each item in turn with the drawn place at or before it: b a c
    // d, then b c a d, then d c a b.
    EXPECT_EQ(Draws({0, 0, 1, 0})->Shuffle(items), (std::vector{'d', 'c', 'a', 'b'}));
    EXPECT_EQ(Draws({1, 1})->GetRandomList(items, 2), (std::vector{'b', 'c'}));
    EXPECT_THROW(Draws({})->GetRandomList(items, 5), ArgumentOutOfRangeException);
    EXPECT_EQ(Draws({1})->RemoveRandom(items), 'b');
    // The last item has filled the gap left by b. The calls before RemoveRandom did not change the
    // list.
    EXPECT_EQ(items, (std::vector{'a', 'd', 'c'}));
    EXPECT_TRUE(Draws({0})->NextFlag());

    items.clear();
    EXPECT_THROW(Draws({})->RemoveRandom(items), ArgumentNullOrEmptyException);
}

TEST(ProbabilitySet, ADrawChoosesByTheRunningSum) {
    // Weights are percentages, and entries of -1 share what is left of 100, so -1, -1, 50 has its
    // bounds at 0.25, 0.5 and 1. A zero weight is passed over even by a draw of 0, and a draw
    // above the sum gives -1.
    const struct {
        std::vector<int> weights;
        double draw;
        int index;
    } cases[] = {
        {{50, 50}, 0.5, 0},      {{50, 50}, 0.51, 1},     {{-1, -1, 50}, 0.24, 0},
        {{-1, -1, 50}, 0.26, 1}, {{-1, -1, 50}, 0.51, 2}, {{80, -1, 50}, 0.9, 2},
        {{150, -1}, 1.0, 0},     {{0, 100}, 0.0, 1},      {{30}, 0.31, -1},
    };
    for (const auto& [weights, draw, index] : cases) {
        EXPECT_EQ(Make<ProbabilitySet>(weights)->GetEventIndex(*Draws({DrawAt(draw)})), index);
    }
    EXPECT_THROW(Make<ProbabilitySet>(std::vector{0, 0}), ArgumentOutOfRangeException);
    EXPECT_THROW(Make<ProbabilitySet>(std::vector<int>()), ArgumentNullOrEmptyException);
}

TEST(ProbabilitySet, AColourThatItDoesNotChooseIsDrawnEvenly) {
    const auto set = Make<ProbabilitySet>(std::vector{0, 30, 0, 0, 0, 0, 30});
    EXPECT_EQ(GetRandomColor(*Draws({DrawAt(0.1)}), set.get()), ElementColor::Red);
    // The draw of 0.5 falls to the last weight, which yields no colour of its own, so a second
    // draw decides. In the next case 0.9 lies above the sum of 0.6, with the same outcome.
    EXPECT_EQ(GetRandomColor(*Draws({DrawAt(0.5), 2}), set.get()), ElementColor::Yellow);
    EXPECT_EQ(GetRandomColor(*Draws({DrawAt(0.9), 5}), set.get()), ElementColor::Azure);
    EXPECT_EQ(GetRandomColor(*Draws({0}), nullptr), ElementColor::Green);
}

}  // namespace
}  // namespace calverin
