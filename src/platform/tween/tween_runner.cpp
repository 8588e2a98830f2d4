/*
 * Keeps the list of played tweens and steps those of one clock at a time. `Play` adds a tween
 * through `Add`; stopping one only changes its state, and `DropStopped` removes it when the
 * outermost step ends. The list can therefore hold stopped tweens, which callers must filter out.
 */
#include "platform/tween/tween_runner.h"

#include <algorithm>
#include <utility>

#include "platform/host/engine.h"
#include "platform/host/guard.h"

namespace platform {

TweenRunner::~TweenRunner() {
    // A tween and its owner hold each other through its callbacks until it stops.
    for (const Ref<Tween>& tween : std::exchange(_tweens, {})) {
        tween->Kill();
    }
}

void TweenRunner::KillAll(UpdateType type) {
    // Works on a copy, since releasing callbacks can run code that plays other tweens.
    for (const Ref<Tween>& tween : std::vector(_tweens)) {
        if (tween->isPlaying() && tween->updateType() == type) {
            tween->Kill();
        }
    }
}

size_t TweenRunner::playingCount() const {
    return std::count_if(_tweens.begin(), _tweens.end(), [](const Ref<Tween>& tween) { return tween->isPlaying(); });
}

void TweenRunner::Add(Ref<Tween> tween) {
    // A tween rewound and replayed before it was dropped is still listed; a second entry would
    // advance it twice a step.
    if (!std::exchange(tween->_isListed, true)) {
        _tweens.push_back(std::move(tween));
    }
}

void TweenRunner::Advance(UpdateType type, float seconds) {
    ++_stepDepth;
    // The count is taken beforehand so that new tweens wait, and an index stays valid when `Add`
    // makes the list grow.
    for (size_t index = 0, count = _tweens.size(); index < count; ++index) {
        Tween& tween = *_tweens[index];
        if (!tween.isPlaying() || tween.updateType() != type) {
            continue;
        }
        try {
            tween.Advance(seconds);
        } catch (...) {
            LogCurrentException();
            tween.Abort();
        }
    }
    if (--_stepDepth == 0) {
        DropStopped();
    }
}

void TweenRunner::DropStopped() {
    std::erase_if(_tweens, [](const Ref<Tween>& tween) {
        // Cleared for those dropped, so that a paused tween can be listed again.
        tween->_isListed = tween->isPlaying();
        return !tween->_isListed;
    });
}

TweenRunner& Tweens() {
    return Engine::Current().Get<TweenRunner>();
}

void InstallTweens(Engine& engine) {
    auto& tweens = engine.Install<TweenRunner>();
    engine.AddHook(FramePhase::Tweens, [&] { tweens.Advance(UpdateType::Normal, engine.time().deltaTime()); });
}

}  // namespace platform
