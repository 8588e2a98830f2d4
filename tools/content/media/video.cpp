#include "content/media/video.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "content/media/picture.h"
#include "content/media/process.h"
#include "content/media/sound.h"

namespace calverin::content {
namespace {

constexpr int kFramesPerSecond = 24;
constexpr float kCaptionFadeSeconds = 0.3f;

/// The ffmpeg that makes a video holds about 1.4 GB while it runs, and the build makes one for each language: so few
/// run at once that the build stays within a small machine's memory, while the rest of it goes on beside them. A
/// second waits, beyond that, until the machine has the room for it, which the compiles beside the build may take.
constexpr int kVideosAtOnce = 2;
constexpr std::uint64_t kRoomForAVideo = std::uint64_t{2} << 30;

/// The memory that the machine could give without swapping, as the system reckons it; none where it does not say.
std::optional<std::uint64_t> AvailableMemory() {
    std::ifstream facts("/proc/meminfo");
    for (std::string line; std::getline(facts, line);) {
        if (line.starts_with("MemAvailable:")) {
            return std::strtoull(line.c_str() + std::strlen("MemAvailable:"), nullptr, 10) * 1024;
        }
    }
    return std::nullopt;
}

std::mutex gVideoTurns;
std::condition_variable gVideoEnded;
int gVideosMade = 0;

/// Waits for a turn to make a video, and holds it while it lives. One is always given where no other video is made.
class VideoTurn {
public:
    VideoTurn() {
        std::unique_lock lock(gVideoTurns);
        while (gVideosMade > 0 &&
               (gVideosMade >= kVideosAtOnce || AvailableMemory().value_or(kRoomForAVideo) < kRoomForAVideo)) {
            // Memory comes free without a word to this build, so it is looked at again now and then.
            gVideoEnded.wait_for(lock, std::chrono::milliseconds(500));
        }
        ++gVideosMade;
    }
    ~VideoTurn() {
        {
            const std::lock_guard lock(gVideoTurns);
            --gVideosMade;
        }
        gVideoEnded.notify_all();
    }
    VideoTurn(const VideoTurn&) = delete;
    VideoTurn& operator=(const VideoTurn&) = delete;
};

/// The camera moves by whole pixels of its source, so that is enlarged first to keep the move smooth.
std::string CameraMove(const Json& shot, float seconds, int height) {
    const int width = 2 * static_cast<int>(std::lround(height * 8 / 9.0));
    const long frames = std::lround(seconds * kFramesPerSecond);
    const float from = shot["zoomFrom"].AsFloat();
    return fmt::format(
        "scale={}:{},format=yuv444p,zoompan=z={}+{}*on/{}:x=(iw-iw/zoom)*{}:y=(ih-ih/zoom)*{}:d={}:s={}x{}:fps={}",
        2 * width, 2 * height, from, shot["zoomTo"].AsFloat() - from, frames, shot["focusX"].AsFloat(),
        shot["focusY"].AsFloat(), frames, width, height, kFramesPerSecond);
}

}  // namespace

std::string RenderVideo(const Json& storyboard) {
    const Workspace workspace;
    const Json::Items& shots = storyboard["shots"].items();
    const float fade = storyboard["fade"].AsFloat();
    const int height = storyboard["height"].AsInt();
    std::vector<std::string> command{"ffmpeg", "-v", "error"};
    std::string filters;
    std::vector<float> starts;
    float length = 0;
    for (size_t index = 0; index < shots.size(); ++index) {
        const std::string still = workspace.File(fmt::format("shot{}.png", index));
        WriteFile(still, Picture::FromSvg(shots[index]["svg"].AsString()).ToPng());
        command.insert(command.end(), {"-i", still});

        const float seconds = shots[index]["seconds"].AsFloat();
        filters += fmt::format("[{}]{}", index, CameraMove(shots[index], seconds + fade, height));
        if (index > 0) {
            filters += fmt::format("[shot{0}];[film{1}][shot{0}]xfade=duration={2}:offset={3}", index, index - 1, fade,
                                   length);
        }
        filters += fmt::format("[film{}];", index);
        starts.push_back(length);
        length += seconds;
    }
    std::string film = fmt::format("film{}", shots.size() - 1);
    size_t inputs = shots.size();
    for (size_t index = 0; index < shots.size(); ++index) {
        if (!shots[index].Has("caption")) {
            continue;
        }
        const std::string still = workspace.File(fmt::format("caption{}.png", index));
        WriteFile(still, Picture::FromSvg(shots[index]["caption"].AsString()).ToPng());
        command.insert(command.end(), {"-loop", "1", "-framerate", fmt::to_string(kFramesPerSecond), "-t",
                                       fmt::to_string(length), "-i", still});
        // A caption shows only while its shot stands alone: it comes once the dissolve into the shot is over and is
        // gone before the dissolve out of it begins, so that two never lie over each other.
        const float shown = starts[index] + fade;
        const float hidden = index + 1 < shots.size() ? starts[index + 1] : length - fade;
        const float captionFade = std::min(kCaptionFadeSeconds, std::max(0.0f, (hidden - shown) / 2));
        filters += fmt::format(
            "[{0}]scale=-2:{1},format=rgba,fade=in:st={2}:d={3}:alpha=1,fade=out:st={4}:d={3}:alpha=1[caption{5}];"
            "[{6}][caption{5}]overlay=format=auto[titled{5}];",
            inputs, height, shown, captionFade, hidden - captionFade, index, film);
        film = fmt::format("titled{}", index);
        ++inputs;
    }
    const std::string fadeOut = fmt::format("fade=out:st={}:d={}", length - fade, fade);
    filters += fmt::format("[{}]format=yuv420p,fade=in:d={},{}", film, fade, fadeOut);

    if (storyboard.Has("sound")) {
        WriteFile(workspace.File("sound.mp3"), RenderSound(storyboard["sound"]));
        command.insert(command.end(), {"-i", workspace.File("sound.mp3")});
        filters += fmt::format(";[{}]apad,a{}", inputs, fadeOut);
    }
    command.insert(command.end(), {"-filter_complex", filters, "-t", fmt::to_string(length), "-preset", "veryfast",
                                   "-crf", "24", "-movflags", "+faststart", workspace.File("film.mp4")});
    {
        const VideoTurn turn;
        RunProgram(command);
    }
    return ReadFile(workspace.File("film.mp4"));
}

}  // namespace calverin::content
