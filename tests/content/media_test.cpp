/*
 * These tests build packs from small sources written on the spot, then decode the finished sounds
 * and films with ffmpeg, sox and ffprobe and measure what comes out. Loudness, length, size and
 * pixel colour are compared within tolerances, since lossy encoding rules out exact bytes. Two of
 * the tests put a shell script of their own ahead of the real sox or ffmpeg in PATH, to act out a
 * hang or to count what runs at once. PATH and the patience for programs belong to the whole
 * process, so those tests put them back before they end.
 */
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "base/text.h"
#include "content/content_fixture.h"
#include "content/media/midi.h"
#include "content/media/process.h"

namespace calverin::content {
namespace {

class Media : public ContentFixture {
protected:
    // Seconds become sample positions through this rate. Listen() does not resample, so the sums
    // hold only for files that are themselves at 44.1 kHz.
    static constexpr double kRate = 44'100;

    /// One channel of a file of the pack's remote folder.
    std::vector<float> Listen(const std::string& file) const {
        const Workspace workspace;
        // The filter takes the first channel as it is instead of mixing the channels, which could
        // change the level or cancel sound.
        RunProgram({"ffmpeg", "-i", pack() / "Remote" / file, "-af", "pan=mono|c0=c0", workspace.File("out.wav")});
        // The f32 extension makes sox write bare 32-bit floats without a header, so the whole file
        // is samples.
        RunProgram({"sox", workspace.File("out.wav"), workspace.File("out.f32")});
        const std::string bytes = ReadFile(workspace.File("out.f32"));
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        return samples;
    }

    // Mean power of a span given in seconds, where a steady amplitude of 0.1 gives -20 dB. The
    // span must be non-empty and lie within the samples, as nothing here checks it. The sum starts
    // at 1e-9 so that pure silence has a finite logarithm: over 0.4 s, or 17640 samples, it comes
    // to about -132 dB.
    static double Decibels(const std::vector<float>& samples, double from, double to) {
        const auto first = samples.begin() + std::lround(from * kRate);
        const auto last = samples.begin() + std::lround(to * kRate);
        return 10 * std::log10(std::inner_product(first, last, first, 1e-9) / static_cast<double>(last - first));
    }
};

TEST(Tunes, LastToTheEndOfTheirLastBar) {
    // The lengths follow from the beats: eight at 120 a minute last 4 s, including the closing
    // rest, where no note sounds; three at 60, played twice for the repeat, last 6 s; a 6/8 bar is
    // two beats, so 2 s at 60 and then 1 s at 120.
    const struct {
        const char* body;
        double seconds;
    } cases[] = {
        {"M:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|G z3|", 4},
        {"M:3/4\nL:1/4\nQ:1/4=60\nK:C\n|:CDE:|", 6},
        {"M:6/8\nL:1/8\nQ:3/8=60\nK:Am\n\"Am\"ABc cBA|[Q:3/8=120]\"E\"E6|", 3},
    };
    for (const auto& [body, seconds] : cases) {
        EXPECT_NEAR(MidiSeconds(AbcToMidi(fmt::format("X:1\nT:Test\n{}\n", body))), seconds, 0.01) << body;
    }
}

TEST_F(Media, MusicLoopsWithItsTailAndEffectsAreEquallyLoud) {
    Write("remote/Tune.abc", "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\nzDEF|GABc|\n");
    Write("remote/effects.lua", R"(
        local a = require "kit.audio"
        sound("Tone", {a.tone {"C5", to = "G5", length = 0.3}})
        sound("Late", {a.noise {at = 0.5, length = 0.3, gain = -20}, effects = "reverb 20"})
        sound("Notes", {a.notes {"CEG", instrument = "harp"}, a.notes {"C,,", instrument = "drums"}})
    )");
    Build();

    const std::vector<float> tune = Listen("Tune.mp3");
    // The tolerance is some 44 samples, so neither the ringing tail nor padding from the encoder
    // may lengthen the loop.
    EXPECT_NEAR(tune.size() / kRate, 4, 0.001);
    // The tune opens with a rest of 0.5 s, so whatever sounds in its first 0.1 s can only have
    // come round from the end.
    EXPECT_GT(Decibels(tune, 0, 0.1), -40) << "the last note rings on into the opening rest";

    const std::vector<float> tone = Listen("Tone.mp3");
    const std::vector<float> late = Listen("Late.mp3");
    EXPECT_NEAR(tone.size() / kRate, 0.3, 0.05);
    // The silence before a late start is kept as part of the effect.
    EXPECT_LT(Decibels(late, 0, 0.4), -70);
    // Both spans are the first 80 ms of sound. The noise was written with a gain of -20, yet comes
    // out within 2 dB of the tone, so a gain inside a layer does not set the loudness of the
    // whole.
    EXPECT_NEAR(Decibels(late, 0.5, 0.58), Decibels(tone, 0, 0.08), 2);
    EXPECT_LT(Listen("Notes.mp3").size() / kRate, 4);
}

// A program of the build is waited for as long as it works, however slowly; one that has done nothing for the
// patience, nor has anything that it started, is stopped with all that it started, and fails the source that needed
// it, naming the program and what to do.
TEST_F(Media, AProgramIsWaitedForWhileItWorksAndStoppedOnceItHangs) {
    const TempFolder programs;
    const Path left = programs / "left";
    // Copied before setenv() changes the variable, since the pointer from getenv() need not stay
    // valid after that.
    const std::string path = std::getenv("PATH");
    const struct {
        const char* what;
        // The first script keeps a child busy for two to three seconds, longer than the patience,
        // while it only waits itself; it then runs the real sox under the old PATH, or it would
        // find itself again. The last one records the process number of its sleeping child, which
        // is looked up after the loop.
        std::string sox;
        bool isStopped;
    } cases[] = {
        {"slow, in a process that it started",
         "#!/bin/sh\nend=$(($(date +%s) + 3))\n(while [ $(date +%s) -lt $end ]; do :; done)\nPATH='" + path +
             "' exec sox \"$@\"\n",
         false},
        {"waiting for ever", "#!/bin/sh\nexec sleep 1000\n", true},
        {"waiting for what it started", "#!/bin/sh\nsleep 1000 &\necho $! >" + left.string() + "\nwait\n", true},
    };
    setenv("PATH", (programs.path().string() + ":" + path).c_str(), 1);
    const std::chrono::seconds patience = SetProgramPatience(std::chrono::seconds(1));
    for (const auto& [what, sox, isStopped] : cases) {
        SCOPED_TRACE(what);
        WriteFile(programs / "sox", sox);
        permissions(programs / "sox", std::filesystem::perms::owner_all);
        // The hung cases ask for another length than the slow case built before them, so nothing
        // kept from that build can spare them the run of sox. Doubled braces are fmt's way to
        // write single ones.
        Write("remote/effects.lua", fmt::format(R"(
            local a = require "kit.audio"
            sound("Tone", {{a.tone {{"C5", length = {}}}}})
        )",
                                                isStopped ? 0.3 : 0.4));
        if (!isStopped) {
            EXPECT_THAT(TryBuild(), testing::IsEmpty());
            EXPECT_NEAR(Listen("Tone.mp3").size() / kRate, 0.4, 0.05);
            continue;
        }
        EXPECT_THAT(TryBuild(),
                    testing::ElementsAre(testing::AllOf(
                        testing::StartsWith("remote/effects.lua:"), testing::HasSubstr("sox did nothing for 1 s"),
                        testing::EndsWith("was stopped as hung; run it by hand to see what it waits for, "
                                          "and build again"))));
    }
    SetProgramPatience(patience);
    setenv("PATH", path.c_str(), 1);
    // Killed, it is soon gone or waits only to be collected by whoever took it over; on a loaded machine it may still
    // be on its way out when the build returns, while one left running would sleep on for many minutes.
    const std::string child(Trim(ReadFile(left)));
    // A process that is gone has no such file; the stream then fails to open and the result is
    // empty.
    const auto stat = [&] {
        std::ifstream file("/proc/" + child + "/stat");
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const auto isStopped = [](const std::string& seen) {
        // The state letter follows the program's name, which stands in parentheses and may hold
        // some itself, hence the search for the last one. "12 (sleep) Z 1" gives "Z", a process
        // that has ended but is not yet collected.
        return seen.empty() || seen.substr(seen.rfind(')') + 2, 1) == "Z";
    };
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string seen = stat();
    while (!isStopped(seen) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        seen = stat();
    }
    EXPECT_TRUE(isStopped(seen)) << "what the hung program started is stopped with it: " << seen;
}

TEST_F(Media, AnEffectsGainMovesItsLoudnessAndNotItsLength) {
    Write("remote/effects.lua", R"(
        local a = require "kit.audio"
        sound("Ring", {a.notes {"CEG", instrument = "harp"}, effects = "reverb 40"})
        sound("QuietRing", {a.notes {"CEG", instrument = "harp"}, effects = "reverb 40", gain = -12})
    )");
    Build();

    const std::vector<float> ring = Listen("Ring.mp3");
    const std::vector<float> quiet = Listen("QuietRing.mp3");
    // Were the tail cut where it falls below a fixed level, the quieter effect would end sooner.
    ASSERT_EQ(quiet.size(), ring.size()) << "a quieter effect loses none of its tail";
    EXPECT_NEAR(Decibels(ring, 0, 0.3) - Decibels(quiet, 0, 0.3), 12, 0.5);
}

TEST_F(Media, AStoryboardBecomesEveryLanguageAndHeight) {
    Write("remote/Video/Intro/intro.lua", R"(
        local d = require "kit.draw"
        local function shot(color) return {d.fill(d.rect(0, 0, 1920, 1080), color), seconds = 0.5} end
        video("Intro", function() return {shot "#f00", shot "#00f", fade = 0.2, music = "X:1\nK:C\nC8|\n"} end)
    )");
    Build();
    // One film for each of the three heights, not one for each language as well.
    EXPECT_EQ(summary.assetsMade, 3U) << "languages that look alike share a film";

    // At 480 lines a 16:9 picture is 853.3 wide; the film has the even width 854.
    for (const auto& [name, size] :
         {std::pair{"Intro_en", "1920,1080"}, {"Intro_720p_ru", "1280,720"}, {"Intro_480p_en", "854,480"}}) {
        const std::string facts =
            RunProgram({"ffprobe", "-v", "error", "-show_entries", "stream=codec_type,width,height,duration", "-of",
                        "csv=p=0", pack() / "Remote/Video/Intro" / fmt::format("{}.mp4", name)});
        // The shots' 0.5 s each add up to 1.0 s, so the fade between them does not shorten the
        // film.
        EXPECT_THAT(facts, testing::StartsWith(fmt::format("video,{},1.0", size)));
        EXPECT_THAT(facts, testing::HasSubstr("audio"));
    }
}

// Each ffmpeg that makes a video holds about 1.4 GB, so that the build makes no more than two at once, however many
// cores it has; the rest of its work goes on beside them.
TEST_F(Media, NoMoreThanTwoVideosAreMadeAtOnce) {
    const TempFolder programs;
    const std::string path = std::getenv("PATH");
    create_directories(programs / "running");
    // Only calls with a filter_complex are counted; others go straight to the real ffmpeg. A
    // counted call leaves a file named by its process number while it runs, and notes how many
    // such files there are, its own included. The pause makes overlaps show, and the exit status
    // is saved because rm would replace it.
    WriteFile(programs / "ffmpeg", fmt::format(R"(#!/bin/sh
case "$*" in *filter_complex*) ;; *) PATH='{0}' exec ffmpeg "$@" ;; esac
touch {1}/running/$$
ls {1}/running | wc -l >>{1}/counts
sleep 0.3
PATH='{0}' ffmpeg "$@"
status=$?
rm {1}/running/$$
exit $status
)",
                                               path, programs.path().string()));
    permissions(programs / "ffmpeg", std::filesystem::perms::owner_all);
    setenv("PATH", (programs.path().string() + ":" + path).c_str(), 1);
    std::string sources = "local d = require \"kit.draw\"\n";
    // The colours differ so that no two videos can share a film.
    for (const auto& [name, color] : {std::pair{"Red", "#f00"}, {"Green", "#0f0"}, {"Blue", "#00f"}}) {
        sources += fmt::format(
            "video('{}', function() return {{{{d.fill(d.rect(0, 0, 1920, 1080), '{}'), seconds = 0.3}}, "
            "{{d.fill(d.rect(0, 0, 1920, 1080), '#000'), seconds = 0.3}}, fade = 0.1}} end)\n",
            name, color);
    }
    Write("remote/Video/Colors/colors.lua", sources);
    const std::vector<std::string> problems = TryBuild();
    setenv("PATH", path.c_str(), 1);
    EXPECT_THAT(problems, testing::IsEmpty());
    // Kept in a variable because the counts below are views into this text.
    const std::string seen = ReadFile(programs / "counts");
    const std::vector<std::string_view> counts = Split(Trim(seen), '\n');
    EXPECT_EQ(counts.size(), 9U) << "three videos, each in three heights";
    EXPECT_THAT(counts, testing::Each(testing::AnyOf("1", "2")));
}

TEST_F(Media, ACaptionShowsOnlyWhileItsShotStandsAlone) {
    // Two black shots of 1.5 s that dissolve into each other over 0.4 s, from 1.5 to 1.9, before the film fades out
    // from 2.6; a red and then a green caption over their middle.
    Write("remote/Video/Intro/intro.lua", R"(
        local d = require "kit.draw"
        local function shot(color)
            return {d.fill(d.rect(0, 0, 1920, 1080), "#000"), caption = {d.fill(d.rect(760, 440, 400, 200), color)}, seconds = 1.5}
        end
        video("Intro", function() return {shot "#f00", shot "#0f0", fade = 0.4} end)
    )");
    Build();
    // The 2 by 2 crop sits on the centre of the 854 by 480 picture, inside the caption. Bytes go
    // through unsigned char, as a bright value could otherwise turn negative and fail the
    // comparison with 128.
    const auto middleAt = [&](double seconds) {
        const Workspace workspace;
        RunProgram({"ffmpeg", "-v", "error", "-ss", fmt::to_string(seconds), "-i",
                    pack() / "Remote/Video/Intro/Intro_480p_en.mp4", "-frames:v", "1", "-vf", "crop=2:2:426:239", "-f",
                    "rawvideo", "-pix_fmt", "rgb24", workspace.File("middle.rgb")});
        const std::string pixel = ReadFile(workspace.File("middle.rgb"));
        return std::array<int, 2>{static_cast<unsigned char>(pixel.at(0)), static_cast<unsigned char>(pixel.at(1))};
    };
    // One moment in each shot alone, and three in the dissolve: near its start, in its middle and
    // near its end.
    const struct {
        double seconds;
        std::array<bool, 2> shows;
    } cases[] = {{1, {true, false}},
                 {1.55, {false, false}},
                 {1.7, {false, false}},
                 {1.85, {false, false}},
                 {2.25, {false, true}}};
    for (const auto& [seconds, shows] : cases) {
        const std::array<int, 2> middle = middleAt(seconds);
        EXPECT_EQ(middle[0] > 128, shows[0]) << "red at " << seconds << " s: " << middle[0];
        EXPECT_EQ(middle[1] > 128, shows[1]) << "green at " << seconds << " s: " << middle[1];
    }
}

}  // namespace
}  // namespace calverin::content
