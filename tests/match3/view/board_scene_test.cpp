#include <gmock/gmock.h>

#include "base/files.h"
#include "game_harness/board_scene_fixture.h"
#include "harness/test_files.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/view/preparation/preparation_tasks.h"
#include "match3/view/preparation/sound_cache_tasks.h"
#include "match3/view/scene/field_background.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_template_provider.h"
#include "match3/view/scene/game_view.h"
#include "match3/view/sound/gameplay_sound_factory.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "presentation/scene/bezier/bezier_curve.h"
#include "presentation/skeletal/followers/bone_follower.h"
#include "support/pool/poolable_behaviour.h"

namespace calverin {
namespace {

constexpr std::string_view kEveryElement = R"(
    _    .    .    .    -    .    .    .    _
    .    @    .h1  .h2  .h3  .    !    .    .
    .    .    .i1  .i2  .i3  *    |    u    k
    .    .w1  .w2  .w3  .w4  .    .<   .^   .
    .    .    .    .    _    .    .    .    .
    .g1  .g1  .    sR4  .    .    .    .    .
    .g1  .g2  .    .    .    .    .    .    .
    .g2  .g2  c1   c2   r1   r2   .    .    .
    _    .    .    .    .    _    _    .    .
    statuette 0,5 1x2 Top
    portal 4,3 4,5
    belt clockwise 6,5 to 8,5 to 8,7 to 6,7 to 6,6
)";

constexpr std::string_view kOneMove = "moves 5 / R R G R / G Y R B / B V Y G";

class BoardScene : public BoardSceneFixture {
protected:
    using BoardSceneFixture::BoardSceneFixture;

    void ExpectViewsOnTheirCells() {
        // The last landing still bounces on a board that is idle.
        StepSeconds(1);
        for (int y = 0; y < contexts.game.field().height; ++y) {
            for (int x = 0; x < contexts.game.field().width; ++x) {
                if (const Ref<SceneObject> view = ViewAt({x, y})) {
                    const Vec3 centre = fieldView().FieldPointToView(Position{x, y});
                    EXPECT_LT(glm::distance(view->position(), centre), 0.001f) << x << "," << y;
                }
            }
        }
    }

    int CountQuads() const {
        const Ref<Mesh> mesh = fieldView().background()->gameObject()->GetComponent<MeshFilter>()->mesh();
        return mesh ? static_cast<int>(mesh->geometry().vertices.size()) / 4 : 0;
    }

    static auto PixelAt(const Bitmap& picture, Vec2 point) {
        return picture.At(static_cast<int>(point.x), picture.height() - 1 - static_cast<int>(point.y));
    }

    /// Moves `subject` by `shift`, alone among the board's elements, and expects the points at the `hidden` offsets
    /// from its place to look as they do without it and those at the `shown` ones not to; then puts everything back.
    void ExpectShownAloneOnlyAt(const Ref<SceneObject>& subject, Vec2 shift, const std::vector<Vec2>& hidden,
                                const std::vector<Vec2>& shown) {
        std::vector<Ref<SceneObject>> others;
        for (int y = 0; y < contexts.game.field().height; ++y) {
            for (int x = 0; x < contexts.game.field().width; ++x) {
                if (const Ref<SceneObject> other = ViewAt({x, y}); other && other != subject && other->isActiveSelf()) {
                    other->SetActive(false);
                    others.push_back(other);
                }
            }
        }
        const Vec3 centre = subject->position();
        const auto screenOf = [&](Vec2 offset) {
            return Vec2(gameView().gameCamera()->WorldToScreenPoint(centre + Vec3(offset, 0)));
        };
        subject->setPosition(centre + Vec3(shift, 0));
        const Bitmap with = engine().Get<RenderSystem>().TakePicture();
        subject->SetActive(false);
        const Bitmap without = engine().Get<RenderSystem>().TakePicture();
        for (const Vec2 point : hidden) {
            EXPECT_EQ(PixelAt(with, screenOf(point)), PixelAt(without, screenOf(point)))
                << "shows at " << point.x << "," << point.y;
        }
        for (const Vec2 point : shown) {
            EXPECT_NE(PixelAt(with, screenOf(point)), PixelAt(without, screenOf(point)))
                << "hidden at " << point.x << "," << point.y;
        }
        subject->setPosition(centre);
        subject->SetActive(true);
        for (const Ref<SceneObject>& other : others) {
            other->SetActive(true);
        }
    }
};

TEST_F(BoardScene, EveryElementGetsAViewAndGivesItBack) {
    Play(kEveryElement);
    SavePicture("every-element");
    ExpectViewsOnTheirCells();
    EXPECT_GT(CountViewsInUse(), 76);
    // The pool makes a view whole again through its poolable behaviour, and an effect's bone may carry any element.
    for (const ViewEntity& viewEntity : contexts.view.GetGroup(AllOf(ViewMatcher::View, ViewMatcher::GameElement))) {
        const SceneObject& view = *viewEntity.view().gameObject;
        const GameEntity& element = *contexts.game.GetEntityWithId(viewEntity.gameElement().gameElementId);
        EXPECT_TRUE(view.GetComponent<PoolableBehaviour>()) << view.name();
        const Ref<SkeletalBoneFollower> follower = view.GetComponent<SkeletalBoneFollower>();
        EXPECT_TRUE(follower && !follower->enabled()) << view.name();
        if (element.hasHealth() || element.hasColor()) {
            EXPECT_TRUE(viewEntity.hasGameElementView()) << view.name();
        }
    }

    StopLevel();
    EXPECT_EQ(CountViewsInUse(), 0);
}

TEST_F(BoardScene, TheFieldIsCentredBetweenThePanelsAndCellsMapBothWays) {
    Play("R G B / G B R / B R G / R G B / R Y Y", {.play = false});
    EXPECT_LT(glm::distance(ScreenPointOf({1, 2}), Vec2(1075, 540)), 0.01f);
    for (const Position cell : {Position{0, 0}, Position{2, 4}, Position{-3, 11}}) {
        EXPECT_EQ(fieldView().ViewPointToField(fieldView().FieldPointToView(cell) + Vec3(0.55f, -0.55f, 0)), cell);
    }
}

class NarrowBoardScene : public BoardScene {
protected:
    NarrowBoardScene() : BoardScene(EngineOptions{.width = 1440, .height = 1080}) {}
};

TEST_F(NarrowBoardScene, AtFourToThreeTheBoardShrinksWithThePanels) {
    Play("R G B / G B R / B R G / R G B / R Y Y", {.play = false});
    // The cameras see the width of a 16:9 screen, 19.2 units, and the panels keep 280 and 50 of its 1920 pixels.
    EXPECT_LT(glm::distance(ScreenPointOf({1, 2}), Vec2((1440 + 1440 * 230 / 1920) / 2.0f, 540)), 0.01f);
    EXPECT_NEAR(ScreenPointOf({1, 2}).x - ScreenPointOf({0, 2}).x, 1.12f * 1440 / 19.2f, 0.01f);
}

TEST_F(BoardScene, ATapSelectsAndADragSwaps) {
    Play(kOneMove);
    TapCell({0, 2});
    Step(2);
    EXPECT_TRUE(fieldView().selectionView()->isSelfActive());
    EXPECT_EQ(fieldView().ViewPointToField(fieldView().selectionView()->position()), (Position{0, 2}));

    DragCell({2, 1}, {2, 0});
    Settle();
    EXPECT_EQ(contexts.game.turnCounter().turnCount, 1);
    EXPECT_FALSE(fieldView().selectionView()->isSelfActive());
    ExpectViewsOnTheirCells();
}

TEST_F(BoardScene, AnElementAboveTheCellsIsHiddenUnderTheFrame) {
    // A crystal that falls in passes the frame on its way down: lifted there, it leaves the frame and the sky as they
    // were, and still shows over the top of its cell.
    Play(kOneMove);
    Settle();
    const Ref<SceneObject> crystal = ViewAt({1, 0});
    ASSERT_TRUE(crystal);
    const Vec3 centre = crystal->position();
    const auto screenOf = [&](Vec3 world) { return Vec2(gameView().gameCamera()->WorldToScreenPoint(world)); };
    const Bitmap before = engine().Get<RenderSystem>().TakePicture();

    crystal->setPosition(centre + Vec3(0, 0.6f, 0));
    const Bitmap lifted = engine().Get<RenderSystem>().TakePicture();
    for (const float above : {0.65f, 0.75f, 0.85f}) {
        const Vec2 point = screenOf(centre + Vec3(0, above, 0));
        EXPECT_EQ(PixelAt(lifted, point), PixelAt(before, point)) << above << " above the centre of the top row";
    }
    const Vec2 inside = screenOf(centre + Vec3(0, 0.4f, 0));
    crystal->SetActive(false);
    EXPECT_NE(PixelAt(lifted, inside), PixelAt(engine().Get<RenderSystem>().TakePicture(), inside))
        << "the crystal still shows over its cell";
}

TEST_F(BoardScene, AnElementOverAHoleIsHiddenUnderTheFrame) {
    // A crystal that falls into a column below a hole, or on past a gap in it, passes the frame round the hole: moved
    // there, alone on the board, it leaves the frame as it was and shows over the cells that it reaches.
    constexpr std::string_view kHoleAtTheTop = "moves 5 / _ R G R / G Y R B / B V Y G";
    const struct {
        std::string_view board;
        Position cell;
        Vec2 shift;
        std::vector<Vec2> hidden;
        std::vector<Vec2> shown;
    } cases[] = {
        {kHoleAtTheTop, {0, 1}, {0, 0.6f}, {{0, 0.65f}, {0, 0.75f}, {0, 0.85f}}, {{0, 0.4f}}},
        // Over the hole and the cell beside it, and its own cell: each piece of the cells shows its part.
        {kHoleAtTheTop,
         {0, 1},
         {0.5f, 0.6f},
         {{0.3f, 0.75f}, {0.4f, 0.85f}},
         {{0.7f, 0.75f}, {0.4f, 0.4f}, {0.7f, 0.4f}}},
        {"moves 5 / R _ G R / G _ Y R / B V R G / Y G B V", {1, 2}, {0, 1.6f}, {{0, 1.35f}, {0, 1.6f}, {0, 1.85f}}, {}},
        {"moves 5 / R G R B / G _ B R / B V Y G", {1, 2}, {0, 0.6f}, {{0, 0.65f}, {0, 0.85f}}, {{0, 0.4f}}},
    };
    for (const auto& [board, cell, shift, hidden, shown] : cases) {
        SCOPED_TRACE(testing::Message() << board << ", " << ToText(cell) << " moved by " << shift.x << "," << shift.y);
        Play(board);
        Settle();
        const Ref<SceneObject> crystal = ViewAt(cell);
        ASSERT_TRUE(crystal);
        ExpectShownAloneOnlyAt(crystal, shift, hidden, shown);
        StopLevel();
    }
}

TEST_F(BoardScene, TheFixturesOnTheEdgesReachOverTheFrameAndWhatMovesDoesNot) {
    // A belt's hoods beyond its ends and the rings of portals on the outer edges of their cells lie over the frame, and
    // show there whole; a crystal that falls in, and a tray or the crystal on it that slides out through the edge, do
    // not. Each view is moved by `shift`, alone among the elements, and then hidden, and the pictures are compared.
    constexpr std::string_view kBoard =
        "moves 5 / R G R B / G Y B R / B V Y G / Y G B V / portal 1,3 2,0 / belt clockwise 0,1 to 3,1";
    using ViewOf = Ref<SceneObject> (*)(const Contexts&);
    const struct {
        std::string_view what;
        ViewOf view;
        Vec2 shift;
        std::vector<Vec2> hidden;
        std::vector<Vec2> shown;
    } cases[] = {
        {"the hood beyond the belt's last cell",
         [](const Contexts& c) {
             return GetView(GetConveyorElementAt(c.game, {3, 1}), c.view);
         },
         {},
         {},
         {{0.66f, 0}, {0.7f, 0.3f}, {0.7f, -0.3f}}},
        {"the hood before the belt's first cell",
         [](const Contexts& c) {
             return GetView(GetConveyorElementAt(c.game, {0, 1}), c.view);
         },
         {},
         {},
         {{-0.66f, 0}, {-0.7f, 0.3f}}},
        // The way in lies on the bottom of its cell, the way out on the top.
        {"the ring of the way in",
         [](const Contexts& c) {
             return GetView(GetPortalAt(c.game, {1, 3}), c.view);
         },
         {},
         {},
         {{0, -0.09f}, {0.3f, -0.07f}, {-0.3f, -0.07f}}},
        {"the ring of the way out",
         [](const Contexts& c) {
             return GetView(GetPortalAt(c.game, {2, 0}), c.view);
         },
         {},
         {},
         {{0, 0.09f}, {0.3f, 0.07f}}},
        {"a crystal falling in",
         [](const Contexts& c) {
             return GetView(GetMainLayerElementAtPos(c.game, {0, 0}), c.view);
         },
         {0, 0.6f},
         {{0, 0.65f}, {0, 0.75f}, {0.3f, 0.85f}},
         {{0, 0.4f}}},
        {"a tray sliding out",
         [](const Contexts& c) {
             return GetView(GetConveyorPlateAt(c.game, {3, 1}), c.view);
         },
         {0.5f, 0},
         {{0.62f, 0}, {0.75f, 0}, {0.85f, 0}, {0.7f, 0.25f}},
         {{0.45f, 0}}},
        {"the crystal on it",
         [](const Contexts& c) {
             return GetView(GetMainLayerElementAtPos(c.game, {3, 1}), c.view);
         },
         {0.5f, 0},
         {{0.62f, 0}, {0.75f, 0}, {0.85f, 0}},
         {{0.45f, 0}}},
    };
    Play(kBoard);
    Settle();
    SavePicture("fixtures-over-the-frame");
    for (const auto& [what, view, shift, hidden, shown] : cases) {
        SCOPED_TRACE(what);
        const Ref<SceneObject> subject = view(contexts);
        ASSERT_TRUE(subject);
        ExpectShownAloneOnlyAt(subject, shift, hidden, shown);
    }
}

TEST_F(BoardScene, AtRestTheBoardDrawsInFourCallsWhateverTheShapeOfItsCells) {
    // The backdrop, its moon, which keeps its own place by the screen's corner, the frame from its atlas, and the
    // elements from theirs within the cells: confining the elements to cells that take several pieces, round a hole or
    // the cut corners of level 1, costs no call of its own.
    const struct {
        std::string_view what;
        std::string board;
    } cases[] = {
        {"a rectangle", "moves 5 / R G R B / G Y B R / B V Y G"},
        {"a hole within", "moves 5 / R G R B / G _ B R / B V Y G"},
        {"level 1", ReadFile(SourcePath("content/levels/001.level"))},
    };
    RenderSystem& rendering = engine().Get<RenderSystem>();
    for (const auto& [what, board] : cases) {
        SCOPED_TRACE(what);
        Play(board);
        ASSERT_TRUE(Settle());
        rendering.TakePicture();
        EXPECT_EQ(rendering.device().drawCallCount(), 4U);
        StopLevel();
    }
}

TEST_F(BoardScene, TheFrameGoesRoundTheFieldAndItsHoles) {
    const struct {
        Position end;
        std::vector<Position> spaces;
        int quads;
    } cases[] = {
        {{0, 0}, {}, 1 + 4 + 4},
        {{2, 2}, {{1, 1}}, 8 + (12 + 4) + (4 + 4)},
        {{3, 2}, {{1, 1}, {2, 1}}, 10 + (14 + 4) + (6 + 4)},
        {{-1, 0}, {}, 0},
    };
    for (const auto& [end, spaces, quads] : cases) {
        fieldView().background()->SetData({0, 0}, end, spaces);
        EXPECT_EQ(CountQuads(), quads) << ToText(end);
    }
}

TEST_F(BoardScene, TheSoundLimitIsForEachPassAndAPauseHoldsWhatStartsDuringIt) {
    Play(kOneMove);
    const ViewGroup playing =
        contexts.view.GetGroup(AllOf(ViewMatcher::GameplaySoundEffect).NoneOf(ViewMatcher::Destroyed));
    StepUntil([&] { return playing.empty(); });
    IGameplaySoundFactory& sounds = Shared<IGameplaySoundFactory>();
    contexts.state.setGameplayPause(true);
    for (const int expected : {2, 4}) {
        for (int request = 0; request < 3; ++request) {
            sounds.PlaySoundEffect(SoundEffect::CrateDestroy, 2);
        }
        StepSeconds(3);
        EXPECT_EQ(playing.count(), expected);
    }
    contexts.state.setGameplayPause(false);
    StepUntil([&] { return playing.empty(); });
}

TEST_F(BoardScene, ACasketCurveIsChosenByTheDirectionFoldedToTheRight) {
    for (const auto& [angle, rise] : {std::pair{135.0f, 1}, {-100.0f, -1}, {180.0f, 0}}) {
        const Ref<IBezierCurve> curve = gameView().templateProvider()->GetCasketCurve(angle);
        const float endY = curve->endPosition().y;
        EXPECT_EQ(curve->startPosition(), Vec3(0));
        EXPECT_EQ((endY > 1) - (endY < -1), rise) << angle;
    }
}

TEST_F(BoardScene, ALevelPreparesOnlyWhatItCanUse) {
    const Ref<IGameParams> plain = MakeGameParams("R G B");
    const Ref<IGameParams> rich =
        MakeGameParams("bonus Moves 10 / Ri1 Gi2 Bi1", {BoosterType::Bombs, BoosterType::Hammer});
    EXPECT_EQ(PrepareGameplayAssetsTask::GetRequests(*plain).size(), 12U);
    EXPECT_EQ(PrepareGameplayAssetsTask::GetRequests(*rich).size(), 16U);
    EXPECT_EQ(GetGameplaySounds(plain.get()).size(), 32U);
    EXPECT_EQ(GetGameplaySounds(rich.get()).size(), 32U + 2 + 5 + 1);
    EXPECT_THAT(GetGameplaySounds(rich.get()), testing::IsSubsetOf(GetGameplaySounds(nullptr)));

    const auto preload = container().Resolve<PreloadGameplaySoundsTask>();
    preload->Setup(rich);
    EXPECT_TRUE(Await(preload).succeeded());
    EXPECT_TRUE(Await(container().Resolve<CleanupGameplaySoundsTask>()).succeeded());
}

}  // namespace
}  // namespace calverin
