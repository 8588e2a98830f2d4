// red_then_blue.mp4 is 66x34 pixels: half a second of red, half a second of blue, and a tone.
#include "platform/video/video_player.h"

#include <gmock/gmock.h>

#include "harness/engine_fixture.h"
#include "harness/test_files.h"
#include "platform/net/url.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"

namespace platform {
namespace {

using testing::ElementsAre;

class VideoPlayerTest : public EngineFixture {
protected:
    VideoPlayerTest() : EngineFixture({.width = 200, .height = 200}) {
        _player->prepareCompleted.Add([this] { _events.push_back("prepared"); });
        _player->endReached.Add([this] { _events.push_back("ended"); });
        _player->errorReceived.Add([this] { _events.push_back("error"); });
        _player->setTargetCamera(_camera);
        // Its address, for the checkout's path may hold a "#", which after a path would start a fragment.
        _player->setUrl(ToAbsoluteUrl(SourcePath("tests/platform/video/red_then_blue.mp4").string()) + "?1");
    }

    void Prepare() {
        _player->Prepare();
        Step(2);
    }

    std::string ColorAt(int x, int y) {
        const Color32 color = engine().Get<RenderSystem>().TakePicture().At(x, y);
        return color.r > 200 ? "red" : color.b > 200 ? "blue" : "black";
    }

    Ref<Camera> _camera = scene().Create()->AddComponent<Camera>();
    Ref<VideoPlayer> _player = scene().Create()->AddComponent<VideoPlayer>();
    std::vector<std::string> _events;
};

TEST_F(VideoPlayerTest, EndsOnceOnTimeWithoutBeingSeen) {
    Prepare();
    EXPECT_THAT(_events, ElementsAre("prepared"));
    EXPECT_DOUBLE_EQ(_player->length(), 1);

    _player->Play();
    StepSeconds(0.5);
    _player->Pause();
    StepSeconds(2);
    _player->Play();
    StepSeconds(0.45);
    EXPECT_TRUE(_player->isPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(_player->isPlaying());
    StepSeconds(2);
    EXPECT_THAT(_events, ElementsAre("prepared", "ended"));
}

TEST_F(VideoPlayerTest, ShowsThePictureThatIsDueFittedInsideTheCamera) {
    _player->Play();
    StepSeconds(0.25);
    EXPECT_EQ(ColorAt(198, 100), "red");
    EXPECT_EQ(ColorAt(100, 30), "black");
    StepSeconds(1);
    EXPECT_EQ(ColorAt(100, 100), "blue");

    _player->Stop();
    EXPECT_EQ(ColorAt(100, 100), "black");
    _player->Play();
    EXPECT_EQ(ColorAt(100, 100), "red");
}

TEST_F(VideoPlayerTest, WhatIsNoVideoIsAnError) {
    for (const char* file : {"tests/platform/video/absent.mp4", "tests/platform/audio/tone.mp3", "Makefile"}) {
        _events.clear();
        _player->setUrl(SourcePath(file));
        Prepare();
        EXPECT_THAT(_events, ElementsAre("error")) << file;
        EXPECT_FALSE(_player->isPrepared());
    }
}

TEST_F(VideoPlayerTest, PlaysFromAFolderWhoseNameAnAddressMustEscape) {
    const TempFolder folder;
    const Path video = folder / "Дело номер 5" / "red then blue.mp4";
    std::filesystem::create_directories(video.parent_path());
    std::filesystem::copy_file(SourcePath("tests/platform/video/red_then_blue.mp4"), video);
    const std::string address = ToAbsoluteUrl(video.string()).substr(std::string_view("file://").size());
    // The path itself, and the rest of a file address with a query, from the path or from its address.
    for (const std::string& url : {video.string(), video.string() + "?1", address + "?1"}) {
        _events.clear();
        _player->setUrl(url);
        Prepare();
        EXPECT_THAT(_events, ElementsAre("prepared")) << url;
    }
}

TEST_F(VideoPlayerTest, ADestroyedPlayerReportsNothing) {
    _player->Prepare();
    _player->object().Destroy();
    Step(3);
    EXPECT_THAT(_events, ElementsAre());
}

}  // namespace
}  // namespace platform
