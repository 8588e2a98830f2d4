/*
 * Times an entity context with many reactive systems attached, in three ways: a pass of the
 * pipeline in which nothing changes, one entity's move, and a lookup by cell. Each case builds its
 * own board outside the timed loop. The systems do no work of their own, so what is timed is the
 * cost of keeping them.
 */
#include <benchmark/benchmark.h>

#include "match3/model/queries/board_queries.h"
#include "match3/rules/base/feature.h"
#include "match3/rules/entity_factory.h"

namespace calverin {
namespace {

class IdleReaction final : public ReactiveSystemBase<GameEntity> {
public:
    using ReactiveSystemBase::ReactiveSystemBase;

private:
    bool Filter(const GameEntity& entity) const override { return entity.isEnabled(); }
    void DoExecute(const GameEntities&) override {}
};

/// A full 9 by 9 board under 250 reactive systems, 50 of which watch positions.
struct WatchedBoard {
    WatchedBoard() {
        for (int i = 0; i < 250; ++i) {
            const auto watched = i < 50 ? GameMatcher::Position : static_cast<GameMatcher>(i % 100);
            pipeline->Add(Make<IdleReaction>(game, AllOf(watched).NoneOf(static_cast<GameMatcher>(7 + i % 40))));
        }
        const auto make = Make<EntityFactory>(game);
        for (int i = 0; i < 81; ++i) {
            // Cell 40 becomes {4, 4}, the crystal that the move and the query below use.
            make->CreateCrystal(kElementColors[i % 6]).AddPosition({i % 9, i / 9});
        }
    }

    // Declared before the pipeline, so it is destroyed after the systems' owner.
    GameContext game;
    Ref<Feature> pipeline = Make<Feature>();
};

void EntityQuietPass(benchmark::State& state) {
    WatchedBoard board;
    for (auto _ : state) {
        board.pipeline->Execute();
        board.pipeline->Cleanup();
    }
}
BENCHMARK(EntityQuietPass);

void EntityMove(benchmark::State& state) {
    WatchedBoard board;
    GameEntity& crystal = *GetMainLayerElementAtPos(board.game, {4, 4});
    for (int y = 0; auto _ : state) {
        // Rows run 1 to 8, then 0, so each call changes the position.
        crystal.ReplacePosition({4, ++y % 9});
    }
}
BENCHMARK(EntityMove);

void EntityCellQuery(benchmark::State& state) {
    WatchedBoard board;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetHittableElementAtPos(board.game, {4, 4}));
    }
}
BENCHMARK(EntityCellQuery);

}  // namespace
}  // namespace calverin
