// What a level editor outside the game shares with the adapters through which it hosts the match-3 core.
#pragma once

#include <optional>
#include <string_view>

#include "core/disposable.h"

namespace calverin::editor {

/// What the host tells the adapters. A class that the host derives from it must be default-constructible too.
class Match3Settings : public virtual Object {
public:
    /// Seeds every level that the editor runs; without one, each level draws its own seed as in the game.
    std::optional<int> seed;
};

/// The editor's own failures, for the host's level tasks: no adapter fails with them.
struct Match3ErrorCode {
    static constexpr std::string_view domain = "Tolvo.Calverin.LevelEditor";
    static constexpr int UNKNOWN = 0;
    static constexpr int LOAD_LEVEL_FAILED = 1;
    static constexpr int SAVE_LEVEL_FAILED = 2;
    static constexpr int CREATE_LEVEL_FAILED = 3;
};

/// The entry of an editor controller. The host implements it; nothing of the game does.
template <class TSettings>
requires std::derived_from<TSettings, Match3Settings> && std::default_initializable<TSettings>
class IMatch3Controller : public virtual IDisposable {
public:
    virtual void Setup(const TSettings& settings) = 0;
};

/// The message of every operation that a level in the editor has no use for.
constexpr std::string_view kNotNeeded = "Level editor doesn't need this functionality";

[[noreturn]] void ThrowNotNeeded();

}  // namespace calverin::editor
