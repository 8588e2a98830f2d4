/*
 * Exercises sound effects, volumes, player registration, fades and soundtracks through the audio
 * controller and the engine's audio manager. The fixture binds a manager and settings of its own,
 * which the tests also hold directly, so a test can change a setting or volume on one side and see
 * the effect on the other. Tests await the controller's tasks, step the frames where time matters,
 * and then read the manager, the music source or the resources.
 */
#include <gmock/gmock.h>

#include "app/settings/local_settings.h"
#include "app/time/time_manager.h"
#include "game_harness/log_capture.h"
#include "game_harness/resource_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "presentation/audio/audio_bindings.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/audio_tasks.h"
#include "resources/path_resolver.h"

namespace calverin {
namespace {

class Audio : public ResourceFixture {
protected:
    // `settings` and `manager` are declared further down, yet they are ready here, as members are
    // initialized before the constructor's body. The manager is bound before the controller is set
    // up on the container, and both kinds of sound are turned on so that each test starts from the
    // same state.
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

TEST_F(Audio, EveryEffectEndsWhileMutedAndOneSourceServesThemAll) {
    settings->setSoundEnabled(false);
    for (const SoundEffect effect : EnumValues<SoundEffect>()) {
        if (effect != SoundEffect::None) {
            // Awaited one by one, so a source is free again before the next effect asks for it.
            // That is what lets the count below be 1.
            EXPECT_TRUE(Await(audio().CreatePlaySoundEffect(effect)).succeeded()) << ToText(effect);
        }
    }
    EXPECT_EQ(manager->soundsContainer()->children().size(), 1u);
}

// Each play of a damaged clip fails on its own, as a missing one does, and the others play on; the file's fault is
// told once, and the file is not decoded again each time that the clip is asked for.
TEST_F(Audio, ADamagedClipFailsEachPlayAndItsFileIsToldOfOnce) {
    settings->setSoundEnabled(false);
    // Asking the resolver for the path makes sure that the file replaced is the one the effect is
    // loaded from.
    const std::string path = Shared<IPathResolver>().GetPath(Asset::SoundEffect(SoundEffect::ElementFall1));
    platform::Assets().AddFile(path, "damaged");
    ExpectError(Concat("Can't load the asset \"", path, "\""));
    for (int i = 0; i < 3; ++i) {
        const Outcome outcome = Await(audio().CreatePlaySoundEffect(SoundEffect::ElementFall1));
        ASSERT_TRUE(outcome.error());
        EXPECT_EQ(outcome.error()->code(), AudioErrorCode::CREATE_AUDIO_PLAYER_FAILED);
    }
    // A neighbouring effect has a file of its own and must not suffer from the damaged one.
    EXPECT_TRUE(Await(audio().CreatePlaySoundEffect(SoundEffect::ElementFall2)).succeeded());
}

TEST_F(Audio, VolumesStayWithinTheirRangeAndMoveOnlyByMoreThanAThousandth) {
    const struct {
        // The order matters, as each case starts from the volume that the last one left. 1.5 is
        // cut to 1 and -0.2 to 0; 0.0005 is too near 0 to count; 0.5 is taken; 0.5009 is only
        // 0.0009 away and is ignored; 0.502 is 0.002 away and is taken.
        float set;
        float expected;
    } cases[] = {{1.5f, 1}, {-0.2f, 0}, {0.0005f, 0}, {0.5f, 0.5f}, {0.5009f, 0.5f}, {0.502f, 0.502f}};
    for (const auto& [set, expected] : cases) {
        manager->setMusicVolume(set);
        manager->setSoundsVolume(set);
        EXPECT_FLOAT_EQ(manager->musicVolume(), expected) << set;
        EXPECT_FLOAT_EQ(manager->soundsVolume(), expected) << set;
    }
}

TEST_F(Audio, OnlyAnUnregistrationFromAnEmptyListIsReported) {
    // Makes a new player of the same sound at each call, so the list holds two entries.
    const auto player = [&] {
        const Outcome made =
            Await(audio().CreateAudioPlayer(Asset::SoundEffect(SoundEffect::Swap), AudioPlayerType::Sound));
        return made.data().As<Ref<IAudioPlayer>>();
    };
    const Ref<IAudioPlayer> first = player();
    const Ref<IAudioPlayer> second = player();
    const LogCapture log;
    manager->UnregisterPlayer(*first);
    // A repeated call for the same player stays silent, because the second player is still in the
    // list. Disposing that one empties it, and the same call is then an error.
    manager->UnregisterPlayer(*first);
    second->Dispose();
    EXPECT_THAT(log.errors, testing::IsEmpty());

    manager->UnregisterPlayer(*first);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(
                                "Attempt to reset registration for unregistered sound effect player with name")));
}

TEST_F(Audio, AFadeMovesTheVolumeInStepsAtLeastTwentyMillisecondsApart) {
    const ITimeManager& time = Shared<ITimeManager>();
    Await(audio().CreateStartSoundtrack(SoundTrackType::LaunchScreen, true));
    std::vector<std::int64_t> changes;
    float volume = music().volume();
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        if (std::exchange(volume, music().volume()) != volume) {
            changes.push_back(time.currentTimeMilliseconds());
        }
    }
    EXPECT_EQ(volume, 1);
    // Guards the loop below, which would pass without checking anything if the volume had jumped
    // to its end in one change.
    ASSERT_GT(changes.size(), 10u);
    for (std::size_t i = 1; i < changes.size(); ++i) {
        EXPECT_GE(changes[i] - changes[i - 1], 20) << "change " << i;
    }
}

TEST_F(Audio, AClearedTrackPlaysOnFromItsOwnClipAndIsLoadedAgainWhenAsked) {
    Await(audio().CreateStartSoundtrack(SoundTrackType::Gameplay, false));
    const Asset track = Asset::GameplaySoundTrack(1);
    ASSERT_TRUE(resources().IsResourceLoaded<AudioClip>(track));
    audio().ClearSoundTrack();
    // Clearing gives up the loaded resource, while the source keeps its reference to the clip. The
    // music therefore goes on although the track no longer counts as loaded.
    EXPECT_FALSE(resources().IsResourceLoaded<AudioClip>(track));

    StepSeconds(3);
    EXPECT_TRUE(audio().isPlayingMusic());
    EXPECT_TRUE(music().clip());
    // The same track is asked for while it still plays; the request must load the resource again,
    // not merely find the music running.
    EXPECT_TRUE(Await(audio().CreateStartSoundtrack(SoundTrackType::Gameplay, false)).succeeded());
    EXPECT_TRUE(resources().IsResourceLoaded<AudioClip>(track));
    EXPECT_TRUE(audio().isPlayingMusic());
}

}  // namespace
}  // namespace calverin
