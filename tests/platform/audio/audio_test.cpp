// tone.mp3 is half a second of 440 Hz at half of full scale, in stereo.
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>

#include "harness/engine_fixture.h"
#include "harness/test_files.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"

namespace platform {
namespace {

Ref<AudioClip> Tone() {
    return Make<AudioClip>(ReadFile(SourcePath("tests/platform/audio/tone.mp3")));
}

class AudioSourceTest : public EngineFixture {
protected:
    AudioSourceTest() { _source->setClip(Tone()); }

    Ref<AudioSource> _source = scene().Create()->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, AMutedClipEndsOnTimeAndAPauseDoesNotCount) {
    EXPECT_NEAR(_source->clip()->length(), 0.5, 0.06);
    engine().time().setTimeScale(0);
    _source->setMute(true);
    _source->Play();
    StepSeconds(0.25);

    _source->Pause();
    StepSeconds(1);
    EXPECT_FALSE(_source->isPlaying());
    EXPECT_NEAR(_source->time(), 0.25, 0.02);

    _source->Resume();
    StepSeconds(0.2);
    EXPECT_TRUE(_source->isPlaying());
    StepSeconds(0.15);
    EXPECT_FALSE(_source->isPlaying());
    _source->setLoop(true);
    EXPECT_FALSE(_source->isPlaying()) << "what has ended stays so";
}

TEST_F(AudioSourceTest, ALoopPlaysOnAndFinishesItsRoundWhenReleased) {
    _source->setLoop(true);
    _source->Play();
    StepSeconds(5.25 * _source->clip()->length());
    _source->setLoop(false);
    EXPECT_TRUE(_source->isPlaying());
    StepSeconds(_source->clip()->length());
    EXPECT_FALSE(_source->isPlaying());
}

TEST_F(AudioSourceTest, ANewClipTakesOverAndDeactivationStops) {
    _source->Play();
    StepSeconds(0.4);
    _source->setClip(Tone());
    StepSeconds(0.4);
    EXPECT_TRUE(_source->isPlaying());

    _source->object().SetActive(false);
    EXPECT_FALSE(_source->isPlaying());
    _source->Play();
    EXPECT_FALSE(_source->isPlaying());
}

TEST(AudioClip, RefusesWhatIsNoSound) {
    for (const char* bytes : {"", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nother.mp3\n", "RIFF1234WAVE"}) {
        EXPECT_THROW(Make<AudioClip>(bytes), FormatException) << bytes;
    }
}

/// How far the left channel strays from a steady tone, over a stretch of time that continues `mixer`'s output.
float DistanceFromTone(Mixer& mixer, double amplitude, double seconds) {
    std::vector<float> output(static_cast<std::size_t>(seconds * kMixRate) * kMixChannels);
    for (std::span<float> rest = output; !rest.empty();) {
        const std::size_t block = std::min<std::size_t>(2048, rest.size());
        mixer.Mix(rest.first(block));
        rest = rest.subspan(block);
    }
    double distance = 0;
    for (std::size_t frame = 0; frame < output.size() / kMixChannels; ++frame) {
        const double expected =
            amplitude * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(frame) / kMixRate);
        distance = std::max(distance, std::abs(output[frame * kMixChannels] - expected));
    }
    return static_cast<float>(distance);
}

TEST(Mixer, AddsVoicesByTheirGainAndLoopsWithoutAGap) {
    constexpr float kEncodingError = 0.08f;
    const MediaBytes tone = Tone()->bytes();
    const auto once = std::make_shared<Voice>(tone, Voice::Controls{.gain = 0.5f});
    const auto looped = std::make_shared<Voice>(tone, Voice::Controls{.loop = true});
    Mixer mixer;
    mixer.Add(once);
    mixer.Add(looped);
    mixer.Add(std::make_shared<Voice>(tone, Voice::Controls{.paused = true}));
    mixer.Add(std::make_shared<Voice>(std::make_shared<std::string>("damaged"), Voice::Controls{.loop = true}));

    EXPECT_LT(DistanceFromTone(mixer, 0.75, 0.5), kEncodingError);
    EXPECT_LT(DistanceFromTone(mixer, 0.5, 2), kEncodingError);
    EXPECT_TRUE(once->isOver());
    looped->Stop();
    EXPECT_EQ(DistanceFromTone(mixer, 0, 0.1), 0);
}

TEST(AudioOutput, ADevicePlaysAVoiceToItsEndAndAMissingOneIsSilent) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_EQ(AudioOutput(false).Play(Tone()->bytes(), {}), nullptr);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioOutput output(false);
    const auto voice = output.Play(Tone()->bytes(), {});
    ASSERT_NE(voice, nullptr);
    for (int waits = 0; waits < 1000 && !voice->isOver(); ++waits) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(voice->isOver());
}

}  // namespace
}  // namespace platform
