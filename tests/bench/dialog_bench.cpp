// A conversation in a 1280x720 window: the first frames of a line that brings a picture the panel had not shown,
// against those of other lines and the frames of lines at rest, and what it takes to read a picture's pixels once; and
// the first frames of the first animated emotion in a conversation, against those of the emotions after it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "base/files.h"
#include "bench/frame_probe.h"
#include "harness/test_files.h"
#include "platform/render/texture.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/ui/graphics/image.h"
#include "playtest/driver/scripting.h"
#include "resources/resource_controller.h"
#include "story/chapter/chapter.h"
#include "story/chapter/chapter_controller.h"
#include "story/script/dialog/dialog_tasks.h"
#include "ui/animation/elements/ui_skeletal_animated.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/labels/ui_text.h"
#include "ui/windows/location/dialog_panel.h"

namespace calverin {
namespace {

using BenchClock = std::chrono::steady_clock;

/// The frames of the lines' first moments: a new line's framing and its portraits come within these.
constexpr std::size_t kLineStartFrames = 8;

/// A frame's work from its input to its end, while the dialog panel showed.
struct DialogFrame {
    double work = 0;
    std::string line;
    /// The panel drew a picture in this frame that it had not drawn before.
    bool newPicture = false;
};

struct DialogFrames {
    std::vector<DialogFrame> frames;
    std::set<const Sprite*> seen;
    std::vector<Ref<Texture>> textures;
    BenchClock::time_point begin;
};

/// Whether the panel shows a picture now that it had not shown before.
bool ShowsNewPicture(const UIComponentView& panel, DialogFrames& record) {
    bool fresh = false;
    for (const Ref<Image>& image : panel.object().GetComponentsInChildren<Image>()) {
        const Ref<Sprite>& sprite = image->shownSprite();
        if (!image->enabled() || !image->object().isActiveInHierarchy() || !sprite || !sprite->texture()) {
            continue;
        }
        if (record.seen.insert(sprite.get()).second) {
            fresh = true;
            if (std::find(record.textures.begin(), record.textures.end(), sprite->texture()) == record.textures.end()) {
                record.textures.push_back(sprite->texture());
            }
        }
    }
    return fresh;
}

std::string ShownLine(const UIComponentView& panel) {
    for (const Ref<UIRichText>& text : panel.object().GetComponentsInChildren<UIRichText>()) {
        if (text->object().name() == "Line") {
            return text->text();
        }
    }
    return {};
}

/// From the start of chapter 1, its first lines read one by one at 1280x720. For each line, the slowest of its first
/// frames, apart for the lines that bring a picture the panel had not shown; and the frames of lines at rest.
void DialogLineFirstShow(benchmark::State& state) {
    if (!RequireDisplay(state)) {
        return;
    }
    const std::string script = ReadFile(SourcePath("tests/bench/dialog.lua"));
    try {
        for (auto _ : state) {
            playtest::Session session({.width = 1280, .height = 720, .windowed = true});
            playtest::RunScript(session, Concat("BenchStep = \"launch\"\n", script), "dialog.lua");
            const Ref<DialogPanelView> panel = TryAs<DialogPanelView>(FindDialogPanel(session.Shared<IUIController>()));
            if (!panel) {
                state.SkipWithError("the location screen has no dialog panel");
                return;
            }
            auto record = std::make_shared<DialogFrames>();
            Engine& engine = session.engine();
            engine.AddHook(FramePhase::Input, [record] { record->begin = BenchClock::now(); });
            engine.AddHook(FramePhase::Destruction, [record, panel] {
                const double work = std::chrono::duration<double>(BenchClock::now() - record->begin).count();
                if (panel->object().isActiveInHierarchy()) {
                    record->frames.push_back({work, ShownLine(*panel), ShowsNewPicture(*panel, *record)});
                }
            });
            playtest::RunScript(session, Concat("BenchStep = \"read\"\n", script), "dialog.lua");
            session.CheckErrors();

            std::vector<double> newPictureLines, knownLines, atRest;
            for (std::size_t first = 0; first < record->frames.size();) {
                std::size_t end = first + 1;
                while (end < record->frames.size() && record->frames[end].line == record->frames[first].line) {
                    ++end;
                }
                double worst = 0;
                bool fresh = false;
                for (std::size_t i = first; i < end; ++i) {
                    if (i - first < kLineStartFrames) {
                        worst = std::max(worst, record->frames[i].work);
                        fresh = fresh || record->frames[i].newPicture;
                    } else {
                        atRest.push_back(record->frames[i].work);
                    }
                }
                (fresh ? newPictureLines : knownLines).push_back(worst);
                first = end;
            }
            // Each picture's pixels once, as the panel reads them.
            std::vector<double> reads;
            for (const Ref<Texture>& texture : record->textures) {
                const BenchClock::time_point begin = BenchClock::now();
                benchmark::DoNotOptimize(texture->ProducePixels());
                reads.push_back(std::chrono::duration<double>(BenchClock::now() - begin).count());
            }
            const auto most = [](const std::vector<double>& seconds) {
                return seconds.empty() ? 0 : 1000 * *std::max_element(seconds.begin(), seconds.end());
            };
            state.counters["new_picture_line_ms"] = SpreadOf(newPictureLines).mean;
            state.counters["new_picture_line_max_ms"] = most(newPictureLines);
            state.counters["new_picture_lines"] = static_cast<double>(newPictureLines.size());
            state.counters["known_line_ms"] = SpreadOf(knownLines).mean;
            state.counters["known_line_max_ms"] = most(knownLines);
            state.counters["known_lines"] = static_cast<double>(knownLines.size());
            state.counters["at_rest_ms"] = SpreadOf(atRest).mean;
            state.counters["at_rest_p99_ms"] = SpreadOf(atRest).p99;
            state.counters["pixels_read_ms"] = SpreadOf(reads).mean;
            state.counters["pictures"] = static_cast<double>(reads.size());
        }
    } catch (const HostError& error) {
        state.SkipWithError(error.what());
    } catch (const std::exception& error) {
        state.SkipWithError(Concat("the conversation could not be followed: ", error.what()).c_str());
    }
}
BENCHMARK(DialogLineFirstShow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The first frames of each animated emotion shown in a conversation in the study at 1280x720: the first, whose picture
/// the device has not drawn before, against those after it, which share its page; and what one decode of that page
/// takes, timed apart.
void AnimatedEmotionFirstShow(benchmark::State& state) {
    if (!RequireDisplay(state)) {
        return;
    }
    const std::string script = ReadFile(SourcePath("tests/bench/emotion.lua"));
    try {
        for (auto _ : state) {
            playtest::Session session({.width = 1280, .height = 720, .windowed = true});
            playtest::RunScript(session, Concat("BenchStep = \"launch\"\n", script), "emotion.lua");
            struct Frame {
                double work = 0;
                /// How many emotions had been shown by the end of the frame, this one's included.
                int emotion = 0;
            };
            struct Record {
                std::vector<Frame> frames;
                BenchClock::time_point begin;
                bool showing = false;
                int shown = 0;
            };
            auto record = std::make_shared<Record>();
            Engine& engine = session.engine();
            engine.AddHook(FramePhase::Input, [record] { record->begin = BenchClock::now(); });
            engine.AddHook(FramePhase::Destruction, [record, &engine] {
                const double work = std::chrono::duration<double>(BenchClock::now() - record->begin).count();
                const bool showing = std::ranges::any_of(
                    engine.scene().FindComponents<UIAnimatedEmotion>(),
                    [](const Ref<UIAnimatedEmotion>& view) { return view->object().isActiveInHierarchy(); });
                if (showing && !record->showing) {
                    ++record->shown;
                }
                record->showing = showing;
                if (showing) {
                    record->frames.push_back({work, record->shown});
                }
            });
            playtest::RunScript(session, Concat("BenchStep = \"read\"\n", script), "emotion.lua");
            session.CheckErrors();

            // The slowest of each emotion's first frames.
            std::vector<double> first, later;
            for (int emotion = 1; emotion <= record->shown; ++emotion) {
                double worst = 0;
                std::size_t seen = 0;
                for (const Frame& frame : record->frames) {
                    if (frame.emotion == emotion && seen++ < kLineStartFrames) {
                        worst = std::max(worst, frame.work);
                    }
                }
                (emotion == 1 ? first : later).push_back(worst);
            }
            // The emotions' page, decoded once.
            std::vector<double> reads;
            double pixels = 0;
            const SeasonChapter chapter = session.Shared<IChapterController>().currentChapter()->seasonChapter();
            const Ref<SkeletonData> skeleton = session.Shared<IResourceController>().GetSkeletonData(
                Asset::EmotionAnimation("Surprise", chapter), chapter);
            std::vector<Ref<Texture>> pages;
            for (const Skin& skin : skeleton ? skeleton->skins() : std::vector<Skin>{}) {
                for (const Attachment& attachment : skin.attachments) {
                    const Ref<Texture> texture = attachment.sprite ? attachment.sprite->texture() : nullptr;
                    if (texture && std::ranges::find(pages, texture) == pages.end()) {
                        pages.push_back(texture);
                    }
                }
            }
            for (const Ref<Texture>& texture : pages) {
                pixels += double(texture->size().width) * texture->size().height;
                const BenchClock::time_point begin = BenchClock::now();
                benchmark::DoNotOptimize(texture->ProducePixels());
                reads.push_back(std::chrono::duration<double>(BenchClock::now() - begin).count());
            }
            state.counters["first_emotion_ms"] = first.empty() ? 0 : 1000 * first.front();
            state.counters["later_emotion_ms"] = SpreadOf(later).mean;
            state.counters["later_emotion_max_ms"] =
                later.empty() ? 0 : 1000 * *std::max_element(later.begin(), later.end());
            state.counters["emotions"] = static_cast<double>(record->shown);
            state.counters["page_decode_ms"] = SpreadOf(reads).mean;
            state.counters["pages"] = static_cast<double>(reads.size());
            state.counters["page_megapixels"] = pixels / 1e6;
        }
    } catch (const HostError& error) {
        state.SkipWithError(error.what());
    } catch (const std::exception& error) {
        state.SkipWithError(Concat("the conversation could not be followed: ", error.what()).c_str());
    }
}
BENCHMARK(AnimatedEmotionFirstShow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace calverin
