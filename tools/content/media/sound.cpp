#include "content/media/sound.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <span>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "content/media/midi.h"
#include "content/media/process.h"
#include "content/sources/problems.h"

namespace calverin::content {
namespace {

/// Left and right in turn.
using Samples = std::vector<float>;

constexpr int kSampleRate = 44'100;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// Effects are levelled by their loudest moment, music by its whole length; both in dB below full scale.
constexpr float kEffectLoudness = -17;
constexpr float kMusicLoudness = -23;
constexpr double kMomentSeconds = 0.08;
constexpr float kHighestPeak = 0.89f;
constexpr float kAudibleLevel = 0.002f;

/// A layer starts at most this long after the sound, so that a slip of the pen cannot ask for hours of samples.
constexpr double kLatestLayerSeconds = 600;
/// A gain past this is no longer a level but a slip.
constexpr double kLargestGain = 60;

/// A number of the recipe, which the author may leave out.
double NumberOf(const Json& recipe, std::string_view field, double least, double most) {
    const Json& value = recipe[field];
    if (value.isNull()) {
        return 0;
    }
    if (!value.isNumber() || !(value.AsDouble() >= least && value.AsDouble() <= most)) {
        throw ContentError(
            fmt::format("a sound's {} takes a number from {} to {}, not {}", field, least, most, value.ToString()));
    }
    return value.AsDouble();
}

const Json& TextOf(const Json& recipe, std::string_view field) {
    const Json& value = recipe[field];
    if (!value.isNull() && !value.isString()) {
        throw ContentError(fmt::format("a sound's {} takes a text, not {}", field, value.ToString()));
    }
    return value;
}

size_t SampleCount(double seconds) {
    return 2 * static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

float Amplitude(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

Samples ReadSamples(const std::string& file) {
    const std::string bytes = ReadFile(file);
    Samples samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

void WriteSamples(const std::string& file, const Samples& samples) {
    WriteFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

/// Passes `input` through sox; an effect such as "synth" needs none.
Samples RunSox(const Samples& input, std::string_view effects) {
    const Workspace workspace;
    WriteSamples(workspace.File("in.f32"), input);
    const std::string source = input.empty() ? "-n" : workspace.File("in.f32");
    const std::string rate = std::to_string(kSampleRate);
    std::vector<std::string> command{
        "sox", "-R", "-V1", "-r", rate, "-c", "2", source, "-r", rate, "-c", "2", workspace.File("out.f32")};
    for (const std::string_view word : Split(effects, ' ', SplitMode::SkipEmpty)) {
        command.emplace_back(word);
    }
    RunProgram(command);
    return ReadSamples(workspace.File("out.f32"));
}

Samples ApplyEffects(Samples samples, const Json& effects) {
    constexpr double kRoomToRingSeconds = 2;
    return effects.isNull() ? samples
                            : RunSox(samples, fmt::format("pad 0 {} {}", kRoomToRingSeconds, effects.AsString()));
}

Samples PlayMidi(std::string_view midi) {
    const Workspace workspace;
    WriteFile(workspace.File("tune.mid"), midi);
    // The synthesizer opens the sound device as it starts, though it only writes a file: on no device, so that it
    // leaves no folder of the sound server's in the temporary folder of a home that has none yet.
    RunProgramWith({"SDL_AUDIODRIVER=dummy"},
                   {"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-o",
                    "synth.default-soundfont=", "-r", std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F",
                    workspace.File("tune.f32"), kSoundFont, workspace.File("tune.mid")});
    return ReadSamples(workspace.File("tune.f32"));
}

float RootMeanSquare(std::span<const float> samples, size_t count) {
    return static_cast<float>(
        std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / count));
}

float LoudestMoment(std::span<const float> samples) {
    const size_t window = SampleCount(kMomentSeconds);
    float loudest = 0;
    for (size_t start = 0; start < samples.size(); start += window / 4) {
        loudest =
            std::max(loudest, RootMeanSquare(samples.subspan(start, std::min(window, samples.size() - start)), window));
    }
    return loudest;
}

/// Scales samples of the `measured` loudness to `decibels`, or as near as their peak allows.
void Level(Samples& samples, float measured, float decibels) {
    if (!(measured > 0)) {
        throw ContentError("the sound, or one of its layers, is silent");
    }
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    const float factor = std::min(Amplitude(decibels) / measured, kHighestPeak / std::max(-*low, *high));
    for (float& sample : samples) {
        sample *= factor;
    }
}

void MixInto(Samples& mix, std::span<const float> layer, size_t start) {
    mix.resize(std::max(mix.size(), start + layer.size()));
    std::transform(layer.begin(), layer.end(), &mix[start], &mix[start], std::plus());
}

void FoldIntoLoop(Samples& samples, size_t length) {
    Samples loop(length);
    for (size_t start = 0; start < samples.size(); start += length) {
        MixInto(loop, std::span(samples).subspan(start, std::min(length, samples.size() - start)), 0);
    }
    samples = std::move(loop);
}

void TrimSilence(Samples& samples) {
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > kAudibleLevel; });
    samples.resize((samples.rend() - last + 1) / 2 * 2);
}

std::string EncodeMp3(const Samples& samples) {
    const Workspace workspace;
    WriteSamples(workspace.File("mix.f32"), samples);
    RunProgram({"ffmpeg", "-v", "error", "-f", "f32le", "-ar", std::to_string(kSampleRate), "-ac", "2", "-i",
                workspace.File("mix.f32"), "-q:a", "4", workspace.File("mix.mp3")});
    return ReadFile(workspace.File("mix.mp3"));
}

}  // namespace

std::string RenderSound(const Json& recipe) {
    constexpr float kLayerLoudness = -28;
    const Json& loop = recipe["loop"];
    if (!loop.isNull() && !loop.isBool()) {
        throw ContentError(fmt::format("a sound's loop is true or false, not {}", loop.ToString()));
    }
    const bool loops = loop.BoolOr(false);
    const auto gain = static_cast<float>(NumberOf(recipe, "gain", -kLargestGain, kLargestGain));
    Samples mix;
    double loopSeconds = 0;
    for (const Json& layer : recipe["layers"].items()) {
        const double start = NumberOf(layer, "at", 0, kLatestLayerSeconds);
        const auto layerGain = static_cast<float>(NumberOf(layer, "gain", -kLargestGain, kLargestGain));
        Samples samples;
        if (layer.Has("abc")) {
            const std::string midi = AbcToMidi(TextOf(layer, "abc").AsString());
            loopSeconds = std::max(loopSeconds, start + MidiSeconds(midi));
            samples = PlayMidi(midi);
        } else {
            samples = RunSox({}, TextOf(layer, "synth").AsString());
        }
        Level(samples, LoudestMoment(samples), kLayerLoudness + layerGain);
        MixInto(mix, ApplyEffects(std::move(samples), TextOf(layer, "effects")), SampleCount(start));
    }
    mix = ApplyEffects(std::move(mix), TextOf(recipe, "effects"));

    if (!loops) {
        // The tail is cut at the common level, so that a recipe's gain moves its loudness and never its length.
        Level(mix, LoudestMoment(mix), kEffectLoudness);
        TrimSilence(mix);
        Level(mix, LoudestMoment(mix), kEffectLoudness + gain);
    } else if (loopSeconds > 0) {
        FoldIntoLoop(mix, SampleCount(loopSeconds));
        Level(mix, RootMeanSquare(mix, mix.size()), kMusicLoudness + gain);
    } else {
        throw ContentError("a loop needs a tune to give it its length");
    }
    return EncodeMp3(mix);
}

}  // namespace calverin::content
