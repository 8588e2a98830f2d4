#include <gmock/gmock.h>

#include "app/settings/local_settings.h"
#include "game_harness/resource_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "presentation/audio/audio_bindings.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/audio/audio_manager.h"

namespace calverin {
namespace {

class Audio : public ResourceFixture {
protected:
    Audio() {
        settings->setSoundEnabled(true);
        settings->setMusicEnabled(true);
        container().BindTo<IAudioManager>(manager);
        BindAudio(container());
        SetupAudioController(container(), *settings);
    }

    IAudioController& audio() const { return Shared<IAudioController>(); }
    AudioSource& music() const { return audio().musicPlayer()->GetAudioSource(); }

    const Ref<LocalSettings> settings = Make<LocalSettings>();
    const Ref<EngineAudioManager> manager = scene().Create("AudioManager")->AddComponent<EngineAudioManager>();
};

TEST_F(Audio, APausedEffectWaitsAndThenPlaysToItsEnd) {
    const auto effect = audio().CreatePlaySoundEffect(SoundEffect::ShowLevelComplete);
    const Outcome outcome(effect);
    StepSeconds(0.5);
    effect->Pause();
    StepSeconds(5);
    EXPECT_FALSE(outcome.isDone());

    effect->Resume();
    StepSeconds(3);
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_FALSE(manager->isPlayingSounds());
}

TEST_F(Audio, EveryEffectEndsWhileMutedAndOneSourceServesThemAll) {
    settings->setSoundEnabled(false);
    for (const SoundEffect effect : EnumValues<SoundEffect>()) {
        if (effect != SoundEffect::None) {
            EXPECT_TRUE(Await(audio().CreatePlaySoundEffect(effect)).succeeded()) << ToText(effect);
        }
    }
    EXPECT_EQ(manager->soundsContainer()->children().size(), 1u);
}

TEST_F(Audio, OneTrackFadesToAnotherAndThePlayingOneIsNotRestarted) {
    Await(audio().CreateStartSoundtrack(SoundTrackType::LaunchScreen, true));
    StepSeconds(1.1);
    const Ref<AudioClip> first = music().clip();
    EXPECT_EQ(music().volume(), 1);

    Await(audio().CreateStartSoundtrack(SoundTrackType::Gameplay, false));
    StepSeconds(0.5);
    EXPECT_EQ(music().clip(), first);
    EXPECT_NEAR(music().volume(), 0.5, 0.05);
    StepSeconds(2);
    EXPECT_NE(music().clip(), first);

    Await(audio().CreateStartSoundtrack(SoundTrackType::Gameplay, false));
    StepSeconds(0.5);
    EXPECT_EQ(music().volume(), 1);

    settings->setMusicEnabled(false);
    EXPECT_TRUE(music().mute());
}

}  // namespace
}  // namespace calverin
