// How far the player has come with the riddles.
#pragma once

#include <string>

#include "base/date_time.h"

namespace calverin {

struct EnigmaData;

struct PlayerEnigmaData {
    bool isActivated = false;
    /// A row of the riddle table; null before the activation and after the last riddle.
    const EnigmaData* current = nullptr;
    DateTime lastTry;

    std::string ToString() const;
    bool operator==(const PlayerEnigmaData&) const = default;
};

}  // namespace calverin
