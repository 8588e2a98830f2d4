// The features that trace lines belong to. Each is one bit, so a value can also be a set of them.
#pragma once

#include <cstdint>

#include "base/enum.h"

namespace calverin {

// clang-format off
NAMED_ENUM_OF(LogSection, std::uint64_t,
    None = 0,
    Application = 1ULL << 0,
    Audio = 1ULL << 1,
    Bank = 1ULL << 2,
    Camera = 1ULL << 3,
    Chapter = 1ULL << 4,
    Character = 1ULL << 5,
    Dialog = 1ULL << 6,
    EmbeddedScript = 1ULL << 7,
    Facebook = 1ULL << 8,
    Gameplay = 1ULL << 9,
    InApp = 1ULL << 10,
    Input = 1ULL << 11,
    Investigation = 1ULL << 12,
    Localization = 1ULL << 13,
    Location = 1ULL << 14,
    LocationLifeSimulation = 1ULL << 15,
    Notebook = 1ULL << 16,
    Options = 1ULL << 17,
    Player = 1ULL << 18,
    Prefab = 1ULL << 19,
    Prize = 1ULL << 20,
    Product = 1ULL << 21,
    Purchase = 1ULL << 22,
    Push = 1ULL << 23,
    Resources = 1ULL << 24,
    Settings = 1ULL << 25,
    SQLite = 1ULL << 26,
    Time = 1ULL << 27,
    Video = 1ULL << 28,
    View = 1ULL << 29,
    Scene = 1ULL << 30,
    SceneSave = 1ULL << 31,
    UI = 1ULL << 32,
    Window = 1ULL << 33,
    Diagnostic = 1ULL << 34,
    Animation = 1ULL << 35,
    ChapterExt = 1ULL << 36,
    InvestigationExt = 1ULL << 37,
    WindowExt = 1ULL << 38,
    RemoteModel = 1ULL << 39,
    Service = 1ULL << 40,
    Analytics = 1ULL << 41,
    Tutorial = 1ULL << 42,
    Hint = 1ULL << 43,
    Performance = 1ULL << 44,
    UserActivity = 1ULL << 45,
    Support = 1ULL << 46,
    InteractiveObject = 1ULL << 47,
    Enigma = 1ULL << 48,
    CustomizableObject = 1ULL << 49);
// clang-format on
FLAG_OPERATORS(LogSection);

}  // namespace calverin
