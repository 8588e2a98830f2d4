// The named values that describe the game's state in reports, and how their owners ask for them to be refreshed.
#pragma once

#include <initializer_list>
#include <span>

#include "base/enum.h"
#include "base/object.h"

namespace calverin {

/// A value's key in a report is its name.
NAMED_ENUM(DiagnosticCustomMetadata, ApplicationState, AssetBundlesVersion, ActiveScreen, CurrentSeason, CurrentChapter,
           InvestigationState, InvestigationProgress, InvestigationCompletedMissions, InvestigationActiveMissions,
           InvestigationAvailableMissions, CurrentLocation, CurrentLevel, PlayerCash, PlayerLives, PlayerUnlimitedLives,
           PlayerRestoreNextLiveTime, PlayerStars, ActiveGameState, ActiveGamePaused, ActiveGameTurns, BuildType);

/// The side of the diagnostics controller that writes the current values into the crash-report metadata.
class IMetadataUpdater : public virtual Object {
public:
    virtual void UpdateUserMetadata(std::span<const DiagnosticCustomMetadata> keys) = 0;
};

class SUpdateMetadata {
public:
    SUpdateMetadata() = delete;

    /// Holds the controller weakly, and refreshes `BuildType` at once.
    static void SetDiagnosticController(const Ref<IMetadataUpdater>& controller);

    /// Only warns while there is no controller.
    static void UpdateMetadata(std::initializer_list<DiagnosticCustomMetadata> keys);
    static void UpdateMetadata(DiagnosticCustomMetadata key) { UpdateMetadata({key}); }

private:
    static inline Weak<IMetadataUpdater> _controller;
};

}  // namespace calverin
