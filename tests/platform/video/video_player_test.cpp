// red_then_blue.mp4 is 66x34 pixels: half a second of red, half a second of blue, and a tone. too_large.mp4 is one
// black picture of 4112x4112 pixels.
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

/// `bytes` with the big-endian number of `size` bytes that stands `offset` bytes after the name of each box `box` set
/// to `value`.
std::string WithBoxField(std::string bytes, std::string_view box, std::size_t offset, std::size_t size,
                         std::uint32_t value) {
    for (std::size_t at = bytes.find(box); at != std::string::npos; at = bytes.find(box, at + 1)) {
        for (std::size_t i = 0; i < size; ++i) {
            bytes.at(at + offset + i) = static_cast<char>((value >> (8 * (size - 1 - i))) & 0xFF);
        }
    }
    return bytes;
}

// A video that can't be shown is an error, which lets the game go on without it; one whose header claims a length that
// its pictures do not bear out ends when they do.
TEST_F(VideoPlayerTest, EveryFieldOfTheFileGivesAVideoThatEndsOrAnError) {
    constexpr double kError = -1;
    const std::string video = ReadFile(SourcePath("tests/platform/video/red_then_blue.mp4"));
    // The sample entry that describes the pictures, and not the brand of the same name in the file's first box.
    const std::size_t entry = video.find("avc1", video.find("moov"));
    const auto withEntryWidth = [&](std::uint32_t width) {
        std::string bytes = video;
        bytes.replace(entry + 28, 2, {static_cast<char>(width >> 8), static_cast<char>(width & 0xFF)});
        return bytes;
    };
    const struct {
        const char* what;
        std::optional<std::string> bytes;
        double length;
    } cases[] = {
        {"as it should be", video, 1},
        {"missing", std::nullopt, kError},
        {"empty", "", kError},
        {"text", "1920x1080", kError},
        {"NUL bytes", std::string(256, '\0'), kError},
        {"a sound", ReadFile(SourcePath("tests/platform/audio/tone.mp3")), kError},
        {"cut in half", video.substr(0, video.size() / 2), kError},
        {"cut short of its last tenth", video.substr(0, video.size() * 9 / 10), kError},
        {"pictures of 4112x4112 pixels", ReadFile(SourcePath("tests/platform/video/too_large.mp4")), kError},
        {"a header of pictures 65535 pixels wide", withEntryWidth(65535), kError},
        {"a header of pictures 0 pixels wide", withEntryWidth(0), kError},
        {"a movie's length of 2^31 - 1", WithBoxField(video, "mvhd", 20, 4, 0x7FFFFFFF), 1},
        {"a movie's time scale of 0", WithBoxField(video, "mvhd", 16, 4, 0), 1},
        {"a track's length of 2^31 - 1", WithBoxField(video, "mdhd", 20, 4, 0x7FFFFFFF), 1},
        {"a track's time scale of 0", WithBoxField(video, "mdhd", 16, 4, 0), 1},
        {"a picture's length of 2^31 - 1", WithBoxField(video, "stts", 16, 4, 0x7FFFFFFF), 1},
        {"no pictures counted", WithBoxField(video, "stts", 8, 4, 0), kError},
    };
    const TempFolder folder;
    for (const auto& [what, bytes, length] : cases) {
        const Path file = folder / "video.mp4";
        std::filesystem::remove(file);
        if (bytes) {
            WriteFile(file, *bytes);
        }
        _events.clear();
        _player->setUrl(file);
        Prepare();
        if (length == kError) {
            EXPECT_THAT(_events, ElementsAre("error")) << what;
            EXPECT_FALSE(_player->isPrepared()) << what;
            continue;
        }
        EXPECT_THAT(_events, ElementsAre("prepared")) << what;
        EXPECT_DOUBLE_EQ(_player->length(), length) << what;
        _player->Play();
        StepSeconds(length + 0.1);
        EXPECT_THAT(_events, ElementsAre("prepared", "ended")) << what;
    }
}

TEST_F(VideoPlayerTest, PlaysFromAFolderWhoseNameAnAddressMustEscape) {
    const TempFolder folder;
    // A path that is no file is the rest of a file address, so that there "%" and "#" are the address's own.
    const struct {
        const char* name;
        bool isReadAsAnAddress;
    } folders[] = {{"Дело O'Hara номер 5", true}, {"100% #1", false}};
    for (const auto& [name, isReadAsAnAddress] : folders) {
        const Path video = folder / name / "red then blue.mp4";
        std::filesystem::create_directories(video.parent_path());
        std::filesystem::copy_file(SourcePath("tests/platform/video/red_then_blue.mp4"), video);
        const std::string address = ToAbsoluteUrl(video.string()).substr(std::string_view("file://").size());
        // The path itself, and the rest of a file address with a query, from its address or else from the path.
        std::vector<std::string> urls = {video.string(), address + "?1"};
        if (isReadAsAnAddress) {
            urls.push_back(video.string() + "?1");
        }
        for (const std::string& url : urls) {
            _events.clear();
            _player->setUrl(url);
            Prepare();
            EXPECT_THAT(_events, ElementsAre("prepared")) << url;
        }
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
