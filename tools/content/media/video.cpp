#include "content/media/video.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "base/files.h"
#include "content/media/picture.h"
#include "content/media/process.h"
#include "content/media/sound.h"

namespace calverin::content {
namespace {

constexpr int kFramesPerSecond = 24;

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
    std::vector<std::string> command{"ffmpeg", "-v", "error"};
    std::string filters;
    float length = 0;
    for (size_t index = 0; index < shots.size(); ++index) {
        const std::string still = workspace.File(fmt::format("shot{}.png", index));
        WriteFile(still, Picture::FromSvg(shots[index]["svg"].AsString()).ToPng());
        command.insert(command.end(), {"-i", still});

        const float seconds = shots[index]["seconds"].AsFloat();
        filters += fmt::format("[{}]{}", index, CameraMove(shots[index], seconds + fade, storyboard["height"].AsInt()));
        if (index > 0) {
            filters += fmt::format("[shot{0}];[film{1}][shot{0}]xfade=duration={2}:offset={3}", index, index - 1, fade,
                                   length);
        }
        filters += fmt::format("[film{}];", index);
        length += seconds;
    }
    const std::string fadeOut = fmt::format("fade=out:st={}:d={}", length - fade, fade);
    filters += fmt::format("[film{}]format=yuv420p,fade=in:d={},{}", shots.size() - 1, fade, fadeOut);

    if (storyboard.Has("sound")) {
        WriteFile(workspace.File("sound.mp3"), RenderSound(storyboard["sound"]));
        command.insert(command.end(), {"-i", workspace.File("sound.mp3")});
        filters += fmt::format(";[{}]apad,a{}", shots.size(), fadeOut);
    }
    command.insert(command.end(), {"-filter_complex", filters, "-t", fmt::to_string(length), "-preset", "veryfast",
                                   "-crf", "24", "-movflags", "+faststart", workspace.File("film.mp4")});
    RunProgram(command);
    return ReadFile(workspace.File("film.mp4"));
}

}  // namespace calverin::content
