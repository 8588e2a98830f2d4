// How a sound effect of the board is to be played.
#pragma once

#include "base/exceptions.h"

namespace calverin {

class SoundEffectParams {
public:
    SoundEffectParams() = default;
    explicit SoundEffectParams(int runAtSameTimeLimit) : _runAtSameTimeLimit(runAtSameTimeLimit) {
        if (runAtSameTimeLimit < 0) {
            throw ArgumentOutOfRangeException("runAtSameTimeLimit");
        }
    }

    /// How many plays of the effect may sound at once; 0 for any number.
    int runAtSameTimeLimit() const { return _runAtSameTimeLimit; }

    bool operator==(const SoundEffectParams&) const = default;

private:
    int _runAtSameTimeLimit = 0;
};

}  // namespace calverin
