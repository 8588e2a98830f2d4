// tone.mp3 is half a second of 440 Hz at half of full scale, in stereo; tone.ogg is half a second of it in mono.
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

// Reads the file anew and makes a separate clip each time, so two calls give two distinct clips of
// the same sound.
Ref<AudioClip> Tone() {
    return Make<AudioClip>(ReadFile(SourcePath("tests/platform/audio/tone.mp3")));
}

class AudioSourceTest : public EngineFixture {
protected:
    // The member initialiser below runs before this body, so the source already exists here, with
    // the scene coming from the base class.
    AudioSourceTest() { _source->setClip(Tone()); }

    Ref<AudioSource> _source = scene().Create()->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, AMutedClipEndsOnTimeAndAPauseDoesNotCount) {
    EXPECT_NEAR(_source->clip()->length(), 0.5, 0.06);
    // With the time scale at 0 the game's time stands still, so the progress checked below shows
    // that a sound runs on unscaled time.
    engine().time().setTimeScale(0);
    _source->setMute(true);
    _source->Play();
    StepSeconds(0.25);

    _source->Pause();
    // Twice the clip's length passes while paused. If it counted, the position below would not
    // still be near the 0.25 s played before the pause.
    StepSeconds(1);
    EXPECT_FALSE(_source->isPlaying());
    EXPECT_NEAR(_source->time(), 0.25, 0.02);

    _source->Resume();
    // This brings the played time to 0.25 + 0.2 = 0.45 s, just short of the end. The 0.15 s after
    // it makes 0.6 s, past the longest length that the first check admits, 0.56 s.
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
    // Five whole rounds and a quarter of the sixth. Releasing the loop here must not stop the
    // source at once, although far more than one length has been played; the remaining three
    // quarters end within the next full length.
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
    // By now 0.8 s have passed since the only call of Play, more than either clip lasts. The
    // source still plays because the new clip counts from its own start.
    StepSeconds(0.4);
    EXPECT_TRUE(_source->isPlaying());

    _source->object().SetActive(false);
    EXPECT_FALSE(_source->isPlaying());
    // Play on an inactive object has to leave the source stopped.
    _source->Play();
    EXPECT_FALSE(_source->isPlaying());
}

/// The fields of a WAV file's header, which a test sets one by one. By default, a tenth of a second of 16-bit mono.
struct WavFields {
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    // Rate times bytes per frame: 8000 * 2. A case that changes one of these fields leaves the
    // others as they are, so the header may contradict itself.
    std::uint32_t bytesPerSecond = 16000;
    std::uint16_t bytesPerFrame = 2;
    std::uint16_t bitsPerSample = 16;
    // The size that the header claims for the format chunk; `Wav` writes 16 bytes of it whatever
    // stands here.
    std::uint32_t formatBytes = 16;
    std::uint32_t dataBytes = 1600;
    // How many sample bytes really follow the header, set apart from the claim in `dataBytes` so
    // that a file can be cut short. 1600 bytes / 2 per frame / 8000 frames a second = 0.1 s.
    std::size_t bytesPresent = 1600;
};

// Appends the lowest `count` bytes of the value, lowest first: 8000 is 0x1F40, so four bytes give
// 40 1F 00 00. `count` may be at most 4, as a shift by 32 bits or more is undefined.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::string Wav(const WavFields& fields) {
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 8 + 16 for the format chunk
    // and 8 for the data chunk's header make 36.
    PutLittleEndian(bytes, 36 + fields.dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, fields.formatBytes, 4);
    PutLittleEndian(bytes, fields.encoding, 2);
    PutLittleEndian(bytes, fields.channels, 2);
    PutLittleEndian(bytes, fields.rate, 4);
    PutLittleEndian(bytes, fields.bytesPerSecond, 4);
    PutLittleEndian(bytes, fields.bytesPerFrame, 2);
    PutLittleEndian(bytes, fields.bitsPerSample, 2);
    bytes += "data";
    PutLittleEndian(bytes, fields.dataBytes, 4);
    for (std::size_t i = 0; i < fields.bytesPresent; ++i) {
        // Only the low byte is kept, so the samples vary instead of being silence: 0, 37, 74 and
        // so on, with 7 * 37 = 259 wrapping to 3.
        bytes += static_cast<char>(i * 37);
    }
    return bytes;
}

/// tone.mp3 with the count of frames in its first frame's "Info" header set to `count`.
std::string ToneCountingFrames(std::uint32_t count) {
    std::string bytes = ReadFile(SourcePath("tests/platform/audio/tone.mp3"));
    const std::size_t info = bytes.find("Info");
    for (int i = 0; i < 4; ++i) {
        // The count lies behind the 4-byte tag and 4 bytes of flags, and is stored highest byte
        // first, unlike the numbers in WAV and Ogg files.
        bytes.at(info + 8 + i) = static_cast<char>((count >> (24 - 8 * i)) & 0xFF);
    }
    return bytes;
}

/// tone.ogg with the position that its last page ends at set to `samples`, and the page's check sum set to match.
std::string OggToneEndingAt(std::uint64_t samples) {
    std::string bytes = ReadFile(SourcePath("tests/platform/audio/tone.ogg"));
    const std::size_t page = bytes.rfind("OggS");
    for (int i = 0; i < 8; ++i) {
        // The position is 8 bytes, lowest first, behind the "OggS" mark, a version byte and a type
        // byte. For 2^62 only the last of them is set, to 0x40.
        bytes.at(page + 6 + i) = static_cast<char>((samples >> (8 * i)) & 0xFF);
    }
    // An Ogg page's check sum is computed with its own four bytes as zero, so they are cleared
    // before the sum is taken.
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page + 22), 4, '\0');
    std::uint32_t sum = 0;
    // The last page reaches to the end of the file, so the sum runs over all that is left. It
    // takes the highest bit first, starts from 0 and is not inverted at the end.
    for (std::size_t i = page; i < bytes.size(); ++i) {
        sum ^= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            sum = (sum & 0x80000000u) != 0 ? (sum << 1) ^ 0x04C11DB7u : sum << 1;
        }
    }
    // Taking four bytes out and putting four in at the same place keeps the page's length.
    bytes.replace(page + 22, 4, "");
    std::string sumBytes;
    PutLittleEndian(sumBytes, sum, 4);
    bytes.insert(page + 22, sumBytes);
    return bytes;
}

// The length is what the game waits for, so it is what the file holds, whatever its header claims; a file that the
// mixer could not play is refused, and then the sound is left out with an error line.
TEST(AudioClip, EveryFieldOfTheFileGivesTheLengthThatItHoldsOrARefusal) {
    // No length is negative, so -1 in both bounds can mark a case that must throw.
    constexpr double kRefused = -1;
    const std::string mp3 = ReadFile(SourcePath("tests/platform/audio/tone.mp3"));
    const std::string ogg = ReadFile(SourcePath("tests/platform/audio/tone.ogg"));
    const struct {
        const char* what;
        std::string bytes;
        double shortest;
        double longest;
    } cases[] = {
        {"a WAV file as it should be", Wav({}), 0.1, 0.1},
        {"empty", "", kRefused, kRefused},
        {"text", "0.5", kRefused, kRefused},
        {"NUL bytes", std::string(64, '\0'), kRefused, kRefused},
        {"a play list", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nother.mp3\n", kRefused, kRefused},
        {"an MP4 video, by its sound", ReadFile(SourcePath("tests/platform/video/red_then_blue.mp4")), 1, 1},
        {"a WAV header alone", "RIFF1234WAVE", kRefused, kRefused},
        {"WAV: no samples", Wav({.bytesPresent = 0}), kRefused, kRefused},
        {"WAV: one sample, which a loop would start anew all the time", Wav({.bytesPresent = 2}), kRefused, kRefused},
        {"WAV: a short sound, 48 samples", Wav({.bytesPresent = 96}), 0.006, 0.006},
        {"WAV: an unknown encoding", Wav({.encoding = 0x1234}), kRefused, kRefused},
        {"WAV: encoding 0", Wav({.encoding = 0}), kRefused, kRefused},
        {"WAV: no channels", Wav({.channels = 0}), kRefused, kRefused},
        {"WAV: 65535 channels", Wav({.channels = 65535}), kRefused, kRefused},
        {"WAV: rate 0", Wav({.rate = 0}), kRefused, kRefused},
        {"WAV: rate 1, a frame of minutes", Wav({.rate = 1, .bytesPerSecond = 2}), kRefused, kRefused},
        {"WAV: rate -1", Wav({.rate = 0xFFFFFFFF}), kRefused, kRefused},
        {"WAV: 0 bytes a second", Wav({.bytesPerSecond = 0}), 0.1, 0.1},
        {"WAV: 1 byte a second", Wav({.bytesPerSecond = 1}), 0.1, 0.1},
        {"WAV: -1 bytes a second", Wav({.bytesPerSecond = 0xFFFFFFFF}), 0.1, 0.1},
        {"WAV: 0 bytes a frame", Wav({.bytesPerFrame = 0}), 0.1, 0.1},
        {"WAV: 65535 bytes a frame", Wav({.bytesPerFrame = 65535}), 0.1, 0.1},
        {"WAV: 0 bits a sample", Wav({.bitsPerSample = 0}), kRefused, kRefused},
        {"WAV: 7 bits a sample, read as 8", Wav({.bitsPerSample = 7}), 0.2, 0.2},
        {"WAV: 65535 bits a sample", Wav({.bitsPerSample = 65535}), kRefused, kRefused},
        {"WAV: a format chunk of 0 bytes", Wav({.formatBytes = 0}), kRefused, kRefused},
        {"WAV: a format chunk beyond the file", Wav({.formatBytes = 0x7FFFFFFF}), kRefused, kRefused},
        {"WAV: cut short of its data", Wav({.dataBytes = 1600000}), 0.1, 0.1},
        {"WAV: data of 0 bytes, read to the end", Wav({.dataBytes = 0}), 0.1, 0.1},
        {"MP3 as it should be", mp3, 0.5, 0.56},
        {"MP3: cut to its tags", mp3.substr(0, 200), kRefused, kRefused},
        {"MP3: cut in half", mp3.substr(0, mp3.size() / 2), 0.2, 0.3},
        {"MP3: a header counting 0 frames", ToneCountingFrames(0), 0.5, 0.56},
        {"MP3: a header counting 2^31 - 1 frames", ToneCountingFrames(0x7FFFFFFF), 0.5, 0.56},
        {"Ogg as it should be", ogg, 0.5, 0.5},
        {"Ogg: cut in half", ogg.substr(0, ogg.size() / 2), kRefused, kRefused},
        {"Ogg: a last page ending at 2^62 samples", OggToneEndingAt(std::uint64_t{1} << 62), 0.5, 1.6},
    };
    for (const auto& [what, bytes, shortest, longest] : cases) {
        try {
            const double length = Make<AudioClip>(bytes)->length();
            // Reached only if nothing was thrown, so a file that should have been refused fails
            // here and the message tells the length it gave.
            EXPECT_NE(shortest, kRefused) << what << " gave " << length;
            EXPECT_GE(length, shortest - 0.001) << what;
            EXPECT_LE(length, longest + 0.001) << what;
        } catch (const FormatException& refusal) {
            EXPECT_EQ(shortest, kRefused) << what << ": " << refusal.what();
        }
    }
}

/// How far the left channel strays from a steady tone, over a stretch of time that continues `mixer`'s output.
float DistanceFromTone(Mixer& mixer, double amplitude, double seconds) {
    // The product is cut to whole frames before it is multiplied by the channels, so the buffer
    // never ends within a frame.
    std::vector<float> output(static_cast<std::size_t>(seconds * kMixRate) * kMixChannels);
    for (std::span<float> rest = output; !rest.empty();) {
        // The output is asked for in blocks, the last one perhaps shorter, so voices must carry on
        // across the borders between calls.
        const std::size_t block = std::min<std::size_t>(2048, rest.size());
        mixer.Mix(rest.first(block));
        rest = rest.subspan(block);
    }
    double distance = 0;
    for (std::size_t frame = 0; frame < output.size() / kMixChannels; ++frame) {
        // The expected tone starts at phase 0 with each call, so the stretches mixed before must
        // hold whole periods: 0.5 s holds 220 of them and 2 s holds 880.
        const double expected =
            amplitude * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(frame) / kMixRate);
        // Keeps the largest deviation, not a mean, so even a short gap shows.
        distance = std::max(distance, std::abs(output[frame * kMixChannels] - expected));
    }
    return static_cast<float>(distance);
}

TEST(Mixer, AddsVoicesByTheirGainAndLoopsWithoutAGap) {
    constexpr float kEncodingError = 0.08f;
    const MediaBytes tone = Tone()->bytes();
    // The test keeps its own pointers to these two voices, to ask about the one and stop the other
    // after the mixer has them.
    const auto once = std::make_shared<Voice>(tone, Voice::Controls{.gain = 0.5f});
    const auto looped = std::make_shared<Voice>(tone, Voice::Controls{.loop = true});
    Mixer mixer;
    mixer.Add(once);
    mixer.Add(looped);
    mixer.Add(std::make_shared<Voice>(tone, Voice::Controls{.paused = true}));
    mixer.Add(std::make_shared<Voice>(std::make_shared<std::string>("damaged"), Voice::Controls{.loop = true}));
    // Its first frame would be the size of half an hour at the mixer's rate.
    const auto slow = std::make_shared<std::string>(Wav({.rate = 1, .bytesPerSecond = 2}));
    mixer.Add(std::make_shared<Voice>(slow, Voice::Controls{}));

    // The tone has amplitude 0.5, so the voice at half gain adds 0.25 to the looped one's 0.5. The
    // paused, damaged and slow voices must add nothing. The order of these checks matters, as each
    // continues where the last one stopped.
    EXPECT_LT(DistanceFromTone(mixer, 0.75, 0.5), kEncodingError);
    // Four more rounds of the loop, now alone. Silence or a shift where rounds meet would exceed
    // the allowed error.
    EXPECT_LT(DistanceFromTone(mixer, 0.5, 2), kEncodingError);
    EXPECT_TRUE(once->isOver());
    looped->Stop();
    EXPECT_EQ(DistanceFromTone(mixer, 0, 0.1), 0);
}

TEST(AudioOutput, ADevicePlaysAVoiceToItsEndAndAMissingOneIsSilent) {
    // SDL reads the driver's name from the environment, so it has to be set before the output is
    // made.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_EQ(AudioOutput(false).Play(Tone()->bytes(), {}), nullptr);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioOutput output(false);
    const auto voice = output.Play(Tone()->bytes(), {});
    ASSERT_NE(voice, nullptr);
    // The dummy driver plays to nowhere but takes time to do so, hence the waiting. It is bounded
    // at 1000 * 20 ms = 20 s, so a voice that never ends fails the test instead of hanging it.
    for (int waits = 0; waits < 1000 && !voice->isOver(); ++waits) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(voice->isOver());
}

}  // namespace
}  // namespace platform
