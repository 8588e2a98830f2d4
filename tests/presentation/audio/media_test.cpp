// Sounds, tracks and the intro on both hosts: headless, and in a window on SDL's drivers that need no display and play
// into no speaker. In the window the clock is real, so the waits below follow the real clock, as fades do.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/engine/device_managers.h"
#include "app/engine/video_player.h"
#include "app/settings/local_settings.h"
#include "game_harness/window_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/video/video_player.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/video/video_bindings.h"
#include "presentation/video/video_controller.h"
#include "presentation/video/video_screen.h"
#include "presentation/video/video_tasks.h"
#include "resources/loading/video_manager.h"
#include "ui/framework/covers/covers.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

class Media : public WindowFixture, public testing::WithParamInterface<bool> {
protected:
    Media() : WindowFixture(Host(GetParam())) {
        BindVideo(container());
        SetupVideoController(container());
    }
    ~Media() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    static EngineOptions Host(bool inWindow) {
        if (inWindow) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        return {.headless = !inWindow, .width = 960, .height = 540};
    }

    /// Steps until that much time has gone by: as many frames of 1/60 s headless, and real time in the window.
    void Pass(double seconds) {
        const double end = Now() + seconds - 1e-6;
        while (Now() < end) {
            if (!engine().isHeadless()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
            }
            Step();
        }
    }
    double Now() { return engine().time().realtimeSinceStartup(); }

    IAudioController& audio() const { return Shared<IAudioController>(); }
    AudioSource& music() const { return audio().musicPlayer()->GetAudioSource(); }
    IAudioManager& manager() const { return Shared<IAudioManager>(); }
};

TEST_P(Media, APausedEffectWaitsAndThenPlaysToItsEnd) {
    const auto effect = audio().CreatePlaySoundEffect(SoundEffect::ShowLevelComplete);
    const Outcome outcome(effect);
    Pass(0.5);
    EXPECT_TRUE(manager().isPlayingSounds());
    effect->Pause();
    Pass(3);
    EXPECT_FALSE(outcome.isDone());
    EXPECT_TRUE(manager().isPlayingSounds());

    effect->Resume();
    Pass(3);
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_FALSE(manager().isPlayingSounds());
}

TEST_P(Media, OneTrackFadesToAnotherAndThePlayingOneIsNotRestarted) {
    Await(audio().CreateStartSoundtrack(SoundTrackType::LaunchScreen, true));
    Pass(1.1);
    const Ref<AudioClip> first = music().clip();
    EXPECT_EQ(music().volume(), 1);

    // The switch fades by the one second of the launch screen's start, out and then in.
    Await(audio().CreateStartSoundtrack(SoundTrackType::Gameplay, false));
    const double switched = Now();
    Pass(0.5);
    EXPECT_EQ(music().clip(), first);
    // Only the headless clock is the fade's own: a window's frames follow a loaded machine.
    if (engine().isHeadless()) {
        EXPECT_NEAR(music().volume(), 1 - (Now() - switched), 0.05);
    }
    Pass(2);
    EXPECT_NE(music().clip(), first);
    EXPECT_EQ(music().volume(), 1);

    Await(audio().CreateStartSoundtrack(SoundTrackType::Gameplay, false));
    Pass(0.5);
    EXPECT_EQ(music().volume(), 1);

    Shared<ILocalSettings>().setMusicEnabled(false);
    EXPECT_TRUE(music().mute());
    EXPECT_TRUE(audio().isPlayingMusic());
}

TEST_P(Media, TheIntroPlaysToItsEndOverTheTrackAndHandsItBack) {
    auto& video = Shared<IVideoController>();
    Await(audio().CreateStartSoundtrack(SoundTrackType::LaunchScreen, true));
    const Outcome prepared =
        Await(video.CreatePrepareVideo(Asset::IntroVideo(Language::En, VideoResolution::SD, false)));
    ASSERT_TRUE(prepared.succeeded()) << ToText(prepared.error());
    const auto player = prepared.data().As<Ref<IVideoPlayer>>();
    const double length = player->GetVideoPlayer()->length();
    EXPECT_GT(length, 5);

    const VideoCover& cover = *ui().uiView()->videoCover();
    // The picture follows the game's clock; in a window a stalled frame holds that clock back, so only headless
    // runs compare the two.
    const double started = engine().time().time();
    const Outcome played(video.CreatePlayVideo(player));
    Pass(length / 2);
    EXPECT_TRUE(cover.object().isActiveInHierarchy());
    EXPECT_FALSE(audio().isPlayingMusic());
    EXPECT_FALSE(played.isDone());
    SavePicture(GetParam() ? "intro-in-a-window" : "intro-headless");

    StepUntil([&] { return played.isDone(); }, length + 30);
    EXPECT_TRUE(played.succeeded()) << ToText(played.error());
    if (engine().isHeadless()) {
        EXPECT_NEAR(engine().time().time() - started, length, 0.5);
    }
    EXPECT_FALSE(cover.object().isActiveInHierarchy());
    EXPECT_TRUE(audio().isPlayingMusic());
}

INSTANTIATE_TEST_SUITE_P(Hosts, Media, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InAWindow" : "Headless"; });

/// A screen whose root has no video camera. It writes down what is done to its cover.
class ScreenWithoutCamera final : public IVideoScreen {
public:
    Ref<Camera> videoCamera() const override { return nullptr; }
    void ShowVideoCover() override { cover.push_back("shown"); }
    void HideVideoCover() override { cover.push_back("hidden"); }

    std::vector<std::string> cover;
};

class VideoScreen : public WindowFixture {
protected:
    VideoScreen() {
        BindVideo(container());
        SetupVideoController(container());
    }
};

TEST_F(VideoScreen, WithoutAVideoCameraTheVideoFailsAndTheCoverThatItShowedGoesAgain) {
    auto& audio = Shared<IAudioController>();
    Await(audio.CreateStartSoundtrack(SoundTrackType::LaunchScreen, true));
    const Ref<IVideoPlayer> player = Shared<IVideoManager>().CreateVideoPlayer("Intro");
    const auto screen = Make<ScreenWithoutCamera>();
    const auto task = Make<PlayVideoTask>(*screen, audio, Shared<IScreenManager>());
    task->Setup(player);

    const Outcome played = Await(task);
    ASSERT_TRUE(played.error());
    EXPECT_EQ(played.error()->domain(), "Tolvo.Calverin.Video");
    EXPECT_EQ(played.code(), VideoErrorCode::CAMERA_IS_REQUIRED);
    EXPECT_THAT(screen->cover, testing::ElementsAre("shown", "hidden"));
    EXPECT_FALSE(player->camera());
    EXPECT_TRUE(audio.isPlayingMusic());
}

}  // namespace
}  // namespace calverin
