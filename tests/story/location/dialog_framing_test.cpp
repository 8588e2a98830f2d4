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

TEST(DialogFraming, OneWhoSpeaksMostlyBehindThePanelCountsAsCut) {
    // Orwen's head is under the top line. Rising to take it in would put Calverin, low in front, mostly behind the
    // balloon, which covers the middle of the screen's lower third; another view takes in all three.
    constexpr Rect orwen{2, 1, 0.6f, 1.4f};
    constexpr Rect calverin{0, -1, 0.6f, 1.4f};
    constexpr Rect speaker{-2, -0.4f, 0.6f, 1.4f};
    DialogScene scene = SceneOf(speaker, {orwen, calverin}, 3.1f);
    scene.panel = {{0.3f, 0, 0.4f, 0.35f}, {0, 0, 0.2f, 0.5f}, {0.8f, 0, 0.2f, 0.5f}};
    ASSERT_EQ(DialogFraming::CountCuts(scene, kTalkView).others, 1);
    ASSERT_EQ(DialogFraming::CountCuts(scene, kTalkView).hidden, 0);
    ASSERT_EQ(DialogFraming::CountCuts(scene, {{0, 0.6f}, 2.5f}).hidden, 1);
    const CameraView framed = DialogFraming::Frame(scene);
    const DialogFraming::Cuts cuts = DialogFraming::CountCuts(scene, framed);
    EXPECT_FALSE(cuts.speaker);
    EXPECT_EQ(cuts.others, 0);
    EXPECT_EQ(cuts.hidden, 0);
    EXPECT_TRUE(DialogViewFits(scene, framed));

    // A speaker mostly behind the panel is hidden as the others are, and cut as well, since the panel covers the head.
    DialogScene alone = SceneOf(calverin, {}, 2.5f);
    alone.panel = scene.panel;
    const DialogFraming::Cuts low = DialogFraming::CountCuts(alone, {{0, 0.6f}, 2.5f});
    EXPECT_EQ(low.hidden, 1);
    EXPECT_TRUE(low.speaker);
}

TEST(DialogFraming, TheSpeakersHeadKeepsClearOfThePanelAndTheSides) {
    // The speaker, under a cloud or shown in her portrait too, stands with her head behind the panel's corner and
    // enough of the rest clear of it not to count as hidden, or past a side of the view: the view moves to free her.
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
        DialogScene scene = SceneOf(each.speaker, {kWhole});
        scene.panel = {portrait, balloon};
        const DialogFraming::Cuts before = DialogFraming::CountCuts(scene, kTalkView);
        ASSERT_TRUE(before.speaker);
        ASSERT_EQ(before.hidden, 0);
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
