/*
 * Passes a control's sound effect up to the player above it, and from there to the audio
 * controller.
 */
#include "ui/framework/components/ui_sounds.h"

#include "base/format.h"
#include "core/log.h"
#include "presentation/audio/audio_controller.h"

namespace calverin {

void UISounds::Play(SoundEffect effect) {
    // Null until SetAudioController is called, and again after disposal.
    if (!_audioController) {
        ULog::Error(Concat("Trying to play effect <", effect, "> while _audioController is null."));
        return;
    }
    _audioController->PlaySoundEffect(effect);
}

void UISoundLookup::Play(const Behaviour& control, SoundEffect effect) {
    // The pointer is weak, so a player that has gone is searched for anew.
    if (!_sounds) {
        _sounds = control.GetComponentInParent<IUISounds>(Inactive::Include);
    }
    if (!_sounds) {
        ULog::Error(Concat(control, ": Can't play sound <", effect, "> - IUISounds are not found."));
        return;
    }
    _sounds->Play(effect);
}

}  // namespace calverin
