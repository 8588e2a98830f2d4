/*
 * Answers one diagnostic key with a text, or with none while the object that holds the value is
 * missing. The call operator sorts the key into a group, fetches that group's controller through
 * `ReadyController`, and passes the controller's model to the `ValueOf...` function that picks the
 * field. Nothing is kept between calls, so each answer is the state at that moment. The groups are
 * ranges of the enum, so they depend on the order in which `DiagnosticCustomMetadata` declares its
 * keys. The last key of a range has no case of its own in these functions and is answered by their
 * fallback branch.
 */
#include "app/composition/game_metadata.h"

#include "app/time/timer.h"
#include "core/injection/container.h"
#include "economy/lives/player_lives.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "game/level/game_controller.h"
#include "match3/level/gameplay.h"
#include "resources/asset_versions.h"
#include "story/chapter/chapter.h"
#include "story/chapter/chapter_controller.h"
#include "story/chapter/location.h"
#include "story/investigation/investigation.h"
#include "story/investigation/investigation_controller.h"
#include "story/investigation/mission.h"
#include "story/investigation/mission_action.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {
namespace {

using Key = DiagnosticCustomMetadata;
using MetadataValue = std::optional<std::string>;

/// Null until the controller is set up, and in a host that has none.
template <class I>
const I* ReadyController(IDependencyContrainer& container) {
    // The binding is tested first: in a host without this controller the `&&` stops there, and
    // `Shared` is not asked for a type that nobody bound.
    const bool isReady = container.ContainsBindingFor<I>() && container.Shared<I>().isSetupCompleted();
    return isReady ? &container.Shared<I>() : nullptr;
}

// `describe` both filters and formats: a mission for which it returns none is left out. With
// missions 1, 2 and 3, of which 1 and 3 pass, the result is "1,3". When none passes, the result is
// still a text and not none, so a list without entries differs from a missing investigation.
template <class Missions, class Describe>
std::string JoinMissions(const Missions& missions, Describe describe) {
    std::vector<std::string> entries;
    for (const Ref<IMission>& mission : missions) {
        if (MetadataValue entry = describe(*mission)) {
            entries.push_back(std::move(*entry));
        }
    }
    return Join(entries, ",");
}

// Expects a key from `InvestigationState` to `CurrentLocation`. The caller's range check ensures
// that, since any key without a case here is answered with the location's uid.
MetadataValue ValueOfInvestigation(const IInvestigation& investigation, Key key) {
    const auto numberIf = [](bool holds, const IMission& mission) {
        return holds ? MetadataValue(ToText(mission.num())) : std::nullopt;
    };
    switch (key) {
        case Key::InvestigationState:
            return ToText(investigation.state());
        case Key::InvestigationProgress:
            return ToText(investigation.progressPct());
        case Key::InvestigationCompletedMissions:
            return JoinMissions(investigation.missions(),
                                [&](const IMission& m) { return numberIf(m.isCompleted(), m); });
        case Key::InvestigationActiveMissions:
            // Active means begun but not finished. A mission may have no current action, so that
            // is tested before `isStarted` is asked of it.
            return JoinMissions(investigation.missions(), [&](const IMission& m) {
                return numberIf(!m.isCompleted() && m.currentAction() && m.currentAction()->isStarted(), m);
            });
        case Key::InvestigationAvailableMissions:
            // The investigation has already chosen these missions, so none is dropped here.
            // Mission 4 at the action with index 2 reads "4:2", and just "4" when it has no
            // current action.
            return JoinMissions(investigation.GetAvailableMissions(), [](const IMission& m) -> MetadataValue {
                return m.currentAction() ? Concat(m.num(), ":", m.GetActionIndex(m.currentAction())) : ToText(m.num());
            });
        default:
            return investigation.currentLocation() ? MetadataValue(investigation.currentLocation()->uid())
                                                   : std::nullopt;
    }
}

// A missing timer gives none rather than "0 s", so a report can tell no timer from one that has
// run down.
MetadataValue SecondsOf(const Ref<ITimer>& timer) {
    return timer ? MetadataValue(Concat(timer->valueSeconds(), " s")) : std::nullopt;
}

MetadataValue ValueOfPlayer(const IPlayer& player, Key key) {
    switch (key) {
        case Key::CurrentLevel:
            // The player's level counts from zero and the report from one: a `level()` of 0 is
            // reported as 1.
            return ToText(player.level() + 1);
        case Key::PlayerCash:
            return ToText(player.cash());
        case Key::PlayerLives:
            return ToText(player.lives()->count());
        case Key::PlayerUnlimitedLives:
            return SecondsOf(player.lives()->unlimitedTimer());
        case Key::PlayerRestoreNextLiveTime:
            return SecondsOf(player.lives()->restoreTimer());
        default:
            return ToText(player.stars());
    }
}

MetadataValue ValueOfLevel(const IGameplay& gameplay, Key key) {
    return key == Key::ActiveGameState    ? ToText(gameplay.state())
           : key == Key::ActiveGamePaused ? ToText(gameplay.isPaused())
                                          : ToText(gameplay.turnCount());
}

}  // namespace

std::optional<std::string> GameMetadata::operator()(DiagnosticCustomMetadata key) const {
    // Both ends are included. A key declared between two ends joins that group, and then needs a
    // case in the group's function, or it gets the fallback value.
    const auto within = [key](Key first, Key last) { return key >= first && key <= last; };
    if (key == Key::ApplicationState) {
        return _applicationState();
    }
    if (key == Key::AssetBundlesVersion) {
        return ToText(AssetBundlesVersion::NUM);
    }
    if (key == Key::ActiveScreen) {
        const auto* ui = ReadyController<IUIController>(_container);
        return ui ? MetadataValue(ToText(ui->currentScreen())) : std::nullopt;
    }
    if (within(Key::CurrentSeason, Key::CurrentChapter)) {
        const auto* chapters = ReadyController<IChapterController>(_container);
        const Ref<IChapter> chapter = chapters ? chapters->currentChapter() : nullptr;
        return chapter ? MetadataValue(ToText(key == Key::CurrentSeason ? chapter->season() : chapter->num()))
                       : std::nullopt;
    }
    if (within(Key::InvestigationState, Key::CurrentLocation)) {
        const auto* story = ReadyController<IInvestigationController>(_container);
        // The controller can be ready while no investigation is open, so both pointers are tested
        // before the dereference. The player and level groups below follow the same pattern.
        return story && story->investigation() ? ValueOfInvestigation(*story->investigation(), key) : std::nullopt;
    }
    if (within(Key::CurrentLevel, Key::PlayerStars)) {
        const auto* players = ReadyController<IPlayerController>(_container);
        return players && players->current() ? ValueOfPlayer(*players->current(), key) : std::nullopt;
    }
    if (within(Key::ActiveGameState, Key::ActiveGameTurns)) {
        const auto* game = ReadyController<IGameController>(_container);
        return game && game->gameplay() ? ValueOfLevel(*game->gameplay(), key) : std::nullopt;
    }
    // Reached by a key that no test above has taken, so a new key outside the ranges needs a
    // branch before this line.
    return "Release";
}

}  // namespace calverin
