#include "story/camera/dialog_framing.h"

#include <gtest/gtest.h>

#include "story/camera/camera_borders.h"

namespace calverin {
namespace {

// A room at 21:9 whose borders leave a little room above and below the view at the usual size, 2.5, and the
// letterbox's lines across a ninth of the screen each.
const std::vector<Vec2> kDialogRoomBorders{{-8, -3}, {-8, 3.2f}, {8, 3.2f}, {8, -3}};
constexpr float kDialogAspect = 21.0f / 9;
constexpr CameraView kTalkView{{0, 0}, 2.5f};
constexpr float kBar = 1.0f / 9;
// A figure is 1.4 high; the band between the lines runs from -1.94 to 1.94 in the talk view.
constexpr Rect kSpeaker{-1, -1.2f, 0.6f, 1.4f};
constexpr Rect kWhole{1, -1, 0.6f, 1.4f};
constexpr Rect kHeadUnderTheBar{-3, 0.9f, 0.6f, 1.4f};
constexpr Rect kFeetBehindTheBar{3, -2.3f, 0.6f, 1.4f};

DialogScene SceneOf(std::optional<Rect> speaker, std::vector<Rect> others, float largestSize = 2.5f,
                    std::span<const Vec2> borders = kDialogRoomBorders) {
    return {.borders = borders,
            .aspect = kDialogAspect,
            .view = kTalkView,
            .topBar = kBar,
            .bottomBar = kBar,
            .largestSize = largestSize,
            .speaker = speaker,
            .others = std::move(others)};
}

bool DialogViewFits(const DialogScene& scene, const CameraView& view) {
    return !LocationCameraHelper::CheckBorders(scene.borders, view.centre,
                                               LocationCameraHelper::HalfExtents(scene.aspect, view.size));
}

TEST(DialogFraming, KeepsEveryoneWholeBetweenTheLines) {
    const struct {
        const char* name;
        DialogScene scene;
        bool moves;
    } cases[] = {
        {"nobody cut: the view stays", SceneOf(kSpeaker, {kWhole}), false},
        {"a head under the top line: the view rises", SceneOf(kSpeaker, {kWhole, kHeadUnderTheBar}), true},
        {"feet behind the bottom line: the view sinks", SceneOf(kSpeaker, {kFeetBehindTheBar}), true},
        {"both: it zooms out a little", SceneOf(kSpeaker, {kHeadUnderTheBar, kFeetBehindTheBar}, 3.1f), true},
        {"a head under the line of the speaker's own", SceneOf(kHeadUnderTheBar, {kWhole}), true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const CameraView framed = DialogFraming::Frame(each.scene);
        const DialogFraming::Cuts cuts = DialogFraming::CountCuts(each.scene, framed);
        EXPECT_FALSE(cuts.speaker);
        EXPECT_EQ(cuts.others, 0);
        EXPECT_TRUE(DialogViewFits(each.scene, framed));
        EXPECT_EQ(framed.centre != kTalkView.centre || framed.size != kTalkView.size, each.moves);
        EXPECT_LE(framed.size, std::max(each.scene.largestSize, kTalkView.size) + 1e-4f);
    }
}

TEST(DialogFraming, TheSpeakerComesFirstAndAFigureThatCannotShowWholeIsLeftOut) {
    // Ruvora stands far up the room behind the speaker, where no view of the room takes in both heads: the view
    // leaves her wholly behind the top line rather than cutting her at the head, and keeps the speaker whole.
    const std::vector<Vec2> lowRoom{{-8, -3.2f}, {-8, 2.6f}, {8, 2.6f}, {8, -3.2f}};
    constexpr Rect speaker{-1, -1.5f, 0.6f, 1.4f};
    constexpr Rect farUp{2, 1.5f, 0.6f, 1.4f};
    const DialogScene scene = SceneOf(speaker, {farUp}, 2.5f, lowRoom);
    ASSERT_EQ(DialogFraming::CountCuts(scene, kTalkView).others, 1);
    const CameraView framed = DialogFraming::Frame(scene);
    const DialogFraming::Cuts cuts = DialogFraming::CountCuts(scene, framed);
    EXPECT_FALSE(cuts.speaker);
    EXPECT_EQ(cuts.others, 0);
    EXPECT_GE(farUp.y, framed.centre.y + framed.size - 2 * framed.size * kBar);
    EXPECT_TRUE(DialogViewFits(scene, framed));

    // The speaker is never left out to spare the others: where nothing frees the speaker of them, the speaker stays
    // whole in view and the others cut.
    constexpr Rect besideTheSpeaker{0, -2.1f, 0.6f, 4.2f};
    const DialogScene crowded = SceneOf(speaker, {besideTheSpeaker, besideTheSpeaker}, 2.5f, lowRoom);
    const CameraView kept = DialogFraming::Frame(crowded);
    EXPECT_FALSE(DialogFraming::CountCuts(crowded, kept).speaker);
    EXPECT_GT(DialogFraming::CountCuts(crowded, kept).others, 0);
}

TEST(DialogFraming, ARoomHardlyLargerThanTheViewHoldsItAtItsBorders) {
    // The room leaves the talk view a fifteenth of a unit to each side and a tenth above and below, and no room to go
    // further off.
    const std::vector<Vec2> tight{{-5.9f, -2.6f}, {-5.9f, 2.6f}, {5.9f, 2.6f}, {5.9f, -2.6f}};
    const struct {
        const char* name;
        DialogScene scene;
        bool freed;
    } cases[] = {
        {"a speaker past the right side by less than the room leaves",
         SceneOf(Rect{5.25f, -1, 0.6f, 1.4f}, {kWhole}, 3.1f, tight), true},
        {"a head under the top line by less than the room leaves",
         SceneOf(kSpeaker, {{-3, 0.55f, 0.6f, 1.4f}}, 3.1f, tight), true},
        {"feet behind the bottom line by more than the room leaves",
         SceneOf(kSpeaker, {kFeetBehindTheBar}, 3.1f, tight), false},
        {"a room without borders", SceneOf(kSpeaker, {kFeetBehindTheBar}, 2.5f, {}), true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const CameraView framed = DialogFraming::Frame(each.scene);
        const DialogFraming::Cuts cuts = DialogFraming::CountCuts(each.scene, framed);
        EXPECT_FALSE(cuts.speaker);
        EXPECT_EQ(cuts.others == 0, each.freed);
        EXPECT_TRUE(DialogViewFits(each.scene, framed));
        if (!each.scene.borders.empty()) {
            EXPECT_EQ(framed.size, kTalkView.size);
        }
    }
}

// The balloon across the middle of the screen's lower third, and a portrait in each lower corner.
const std::vector<Rect> kDialogPanelParts{{0.3f, 0, 0.4f, 0.35f}, {0, 0, 0.2f, 0.5f}, {0.8f, 0, 0.2f, 0.5f}};

TEST(DialogFraming, OneWhoSpeaksBehindThePanelByMoreThanASliverIsFreed) {
    // Calverin listens with his feet behind the balloon, which covers the talk view below -0.75: a fifth of him. A
    // view a little lower shows him whole above it, with the speaker's head still below the top line.
    constexpr Rect speaker{-1, -0.5f, 0.6f, 1.4f};
    constexpr Rect calverin{1, -1, 0.6f, 1.4f};
    DialogScene scene = SceneOf(speaker, {calverin});
    scene.panel = kDialogPanelParts;
    const DialogFraming::Cuts before = DialogFraming::CountCuts(scene, kTalkView);
    ASSERT_EQ(before.hidden, 1);
    ASSERT_EQ(before.others, 0);
    const CameraView framed = DialogFraming::Frame(scene);
    const DialogFraming::Cuts cuts = DialogFraming::CountCuts(scene, framed);
    EXPECT_FALSE(cuts.speaker);
    EXPECT_EQ(cuts.others, 0);
    EXPECT_EQ(cuts.hidden, 0);
    EXPECT_LT(framed.centre.y, kTalkView.centre.y);
    EXPECT_TRUE(DialogViewFits(scene, framed));

    // The speaker there is hidden as the others are, and not cut while her head keeps clear of the panel; one who lies
    // wholly behind the bottom line is neither.
    DialogScene alone = SceneOf(calverin, {{-1, -3.5f, 0.6f, 0.9f}});
    alone.panel = kDialogPanelParts;
    const DialogFraming::Cuts low = DialogFraming::CountCuts(alone, kTalkView);
    EXPECT_EQ(low.hidden, 1);
    EXPECT_FALSE(low.speaker);
    EXPECT_EQ(low.others, 0);

    // Where no view frees them all, one cut by a line is worse than one behind the panel: Orwen's head is under the
    // top line, and the view that takes it in leaves Calverin's feet behind the balloon.
    constexpr Rect orwen{2.6f, 0.8f, 0.6f, 1.4f};
    DialogScene crowded = SceneOf(speaker, {orwen, calverin});
    crowded.panel = kDialogPanelParts;
    ASSERT_EQ(DialogFraming::CountCuts(crowded, kTalkView).others, 1);
    const DialogFraming::Cuts kept = DialogFraming::CountCuts(crowded, DialogFraming::Frame(crowded));
    EXPECT_FALSE(kept.speaker);
    EXPECT_EQ(kept.others, 0);
}

TEST(DialogFraming, WhereNoViewFreesAListenerTheLeastOfHimIsHidden) {
    // The balloon covers the talk view below -0.75, and almost half of Calverin. The borders hold the view to its
    // sides and let it sink by half a unit, which still leaves a tenth of him behind it: the lowest view, though
    // further, hides the least.
    const std::vector<Vec2> borders{{-5.9f, -3}, {-5.9f, 3.2f}, {5.9f, 3.2f}, {5.9f, -3}};
    constexpr Rect speaker{-4, -0.6f, 0.6f, 1.4f};
    constexpr Rect calverin{1, -1.4f, 0.6f, 1.4f};
    DialogScene scene = SceneOf(speaker, {calverin}, 2.5f, borders);
    scene.panel = {{0.3f, 0, 0.4f, 0.35f}};
    const DialogFraming::Cuts before = DialogFraming::CountCuts(scene, kTalkView);
    ASSERT_EQ(before.hidden, 1);
    const CameraView framed = DialogFraming::Frame(scene);
    const DialogFraming::Cuts cuts = DialogFraming::CountCuts(scene, framed);
    EXPECT_FALSE(cuts.speaker);
    EXPECT_EQ(cuts.others, 0);
    EXPECT_EQ(cuts.hidden, 1);
    EXPECT_LT(cuts.behind, 0.15f);
    EXPECT_LT(cuts.behind, before.behind / 3);
    EXPECT_NEAR(framed.centre.y, -0.5f, 0.01f);
    EXPECT_TRUE(DialogViewFits(scene, framed));
}

TEST(DialogFraming, ABystandersHeadStaysClearOfTheTopLine) {
    // Freeing the speaker's feet from the balloon lifts the room, and with it the head of one who says nothing into the
    // top line; a view a little further off, or beside, keeps both.
    constexpr Rect speaker{-1, -1.2f, 0.6f, 1.4f};
    constexpr Rect bystander{-3, 0.4f, 0.6f, 1.4f};
    DialogScene scene = SceneOf(speaker, {}, 3.1f);
    scene.panel = {{0.3f, 0, 0.4f, 0.35f}};
    ASSERT_EQ(DialogFraming::CountCuts(scene, kTalkView).hidden, 1);
    scene.bystanders = {bystander};
    ASSERT_EQ(DialogFraming::CountCuts(scene, kTalkView).others, 0);
    const CameraView framed = DialogFraming::Frame(scene);
    const DialogFraming::Cuts cuts = DialogFraming::CountCuts(scene, framed);
    EXPECT_EQ(cuts.others, 0);
    EXPECT_EQ(cuts.hidden, 0);
    EXPECT_FALSE(cuts.speaker);

    // Without him, the nearest view that frees her cuts his head.
    scene.bystanders.clear();
    const CameraView alone = DialogFraming::Frame(scene);
    scene.bystanders = {bystander};
    EXPECT_EQ(DialogFraming::CountCuts(scene, alone).others, 1);
}

TEST(DialogFraming, TheSpeakersHeadKeepsClearOfThePanelAndTheSides) {
    // The speaker, under a cloud or shown in her portrait too, stands with her head behind the panel's corner, or past
    // a side of the view: the view moves to free her, and leaves nobody behind the panel.
    constexpr Rect portrait{0, 0, 0.2f, 0.5f};
    constexpr Rect balloon{0.3f, 0, 0.4f, 0.35f};
    const struct {
        const char* name;
        Rect speaker;
    } cases[] = {
        {"behind the portrait's top right corner", {-3.8f, -1, 0.6f, 1.4f}},
        {"behind the balloon's top right corner", {2.1f, -1.9f, 0.6f, 1.4f}},
        {"past the right side", {5.5f, -1, 0.6f, 1.4f}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        DialogScene scene = SceneOf(each.speaker, {{1, -0.5f, 0.6f, 1.4f}});
        scene.panel = {portrait, balloon};
        ASSERT_TRUE(DialogFraming::CountCuts(scene, kTalkView).speaker);
        const CameraView framed = DialogFraming::Frame(scene);
        const DialogFraming::Cuts cuts = DialogFraming::CountCuts(scene, framed);
        EXPECT_FALSE(cuts.speaker);
        EXPECT_EQ(cuts.others + cuts.hidden, 0);
        EXPECT_TRUE(DialogViewFits(scene, framed));
    }
}

TEST(DialogFraming, ALongGlideKeepsToTheStorysPace) {
    const struct {
        CameraView to;
        float seconds;
    } cases[] = {
        {kTalkView, 0.3f},
        {{{0.2f, 0}, 2.5f}, 0.3f},
        {{{0, 1.97f}, 2.5f}, 1.97f / 2.5f},
        {{{3, 4}, 3}, 5.5f / 2.5f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.to.centre.x << ", " << each.to.centre.y << " at " << each.to.size);
        EXPECT_NEAR(DialogFraming::GlideSeconds(kTalkView, each.to), each.seconds, 1e-4f);
        EXPECT_NEAR(DialogFraming::GlideSeconds(each.to, kTalkView), each.seconds, 1e-4f);
    }
}

}  // namespace
}  // namespace calverin
