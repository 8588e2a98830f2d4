/*
 * Creates the player model, hands its lives and inventory to the controllers that run them, and
 * then applies coin and star changes to that one shared model. Spending and adding report the
 * amount to analytics first and set the stock afterwards. The model's announcements come back to
 * two handlers, which refresh the matching entries of the diagnostics report. Calls that concern
 * the save go to the game service with a callback, and the set-up has to be complete before them.
 */
#include "economy/player/player_controller_impl.h"

#include <algorithm>

#include "app/options/options_controller.h"
#include "app/time/time_controller.h"
#include "core/log.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/inventory/player_inventory_impl.h"
#include "economy/lives/lives_controller.h"
#include "economy/lives/player_lives_impl.h"
#include "economy/player/item_count.h"
#include "economy/player/player_model.h"
#include "outward/analytics/analytics_controller.h"
#include "presentation/audio/audio_controller.h"
#include "service/game_clock_keeper.h"
#include "service/game_service.h"
#include "support/diagnostics/update_metadata.h"

namespace calverin {
namespace {

// The callback keeps only a view of the prefix, so the text must live until the answer comes; the
// string literals passed in this file do.
DidComplete LogFailureAs(std::string_view prefix) {
    return [prefix](const Result& result) {
        if (result.error()) {
            ULog::Error(Concat(prefix, result.error()));
        }
    };
}

void RefreshReportIf(bool isChanged, DiagnosticCustomMetadata value) {
    if (isChanged) {
        SUpdateMetadata::UpdateMetadata(value);
    }
}

}  // namespace

// The collaborators are stored first because `CreatePlayer` and every later step read them.
void PlayerController::Setup(const Collaborators& collaborators) {
    _with.emplace(collaborators);
    _current = CreatePlayer();
    AddPropertyChangedHandler(_current, Bind<&PlayerController::OnPlayerChanged>(this));
    AddPropertyChangedHandler(_current->lives(), Bind<&PlayerController::OnLivesChanged>(this));
    _with->lives.setLives(_current->lives());
    _with->inventory.setInventory(_current->inventory());

    using enum DiagnosticCustomMetadata;
    // The handlers run only on a change, so the starting values are requested here once.
    SUpdateMetadata::UpdateMetadata(
        {CurrentLevel, PlayerCash, PlayerStars, PlayerLives, PlayerUnlimitedLives, PlayerRestoreNextLiveTime});
    // Every wait is stored by the game clock, which the save keeps, so that a start goes on where play left it.
    _clockKeeper = Make<GameClockKeeper>(_with->clock, _with->gameService);
    _with->time.timeManager().AddTimer(_clockKeeper);
    // Comes last: until then the operations guarded by `CheckIsSetupCompleted` must not find a
    // half-built controller.
    SetupComplete();
}

// Needs `_with` to be filled. The player takes charge of the four parts made here and disposes
// them along with itself.
Ref<IPlayer> PlayerController::CreatePlayer() const {
    const auto lives = Make<PlayerLives>(_with->time.timeManager(), _with->time, _with->options.options());
    const auto settings = Make<PlayerSettings>();
    const auto inventory = Make<PlayerInventory>();
    return Make<Player>(lives, settings, inventory, Make<PlayerEnigma>());
}

// Charges at most what is in stock: spending 5 with 3 stars reports 3 and leaves 0, so `SetStars`
// is not given a negative value. A shortfall raises no error.
void PlayerController::SpendStars(int count, ItemSpendContext context) {
    CheckIsSetupCompleted();
    const int spent = std::min(RequirePositiveCount(count), _current->stars());
    if (spent > 0) {
        _with->analytics.SpentStars(spent, context);
    }
    _current->SetStars(_current->stars() - spent);
}

// The count is checked while the analytics call is being prepared, so a count below 1 throws
// before anything is reported or added.
void PlayerController::AddStars(int count, ItemAcquireContext context) {
    CheckIsSetupCompleted();
    _with->analytics.AcquireStars(RequirePositiveCount(count), context);
    _current->SetStars(_current->stars() + count);
}

void PlayerController::SpendCoins(int count, ItemSpendContext context) {
    CheckIsSetupCompleted();
    const int spent = std::min(RequirePositiveCount(count), _current->cash());
    if (spent > 0) {
        _with->analytics.SpentCoins(spent, context);
    }
    _current->SetCash(_current->cash() - spent);
    // The sound follows the occasion, not the amount: a purchase plays it even when the stock was
    // 0 and nothing was charged.
    if (context == ItemSpendContext::Purchase) {
        _with->audio.PlaySoundEffect(SoundEffect::PurchaseByCoins);
    }
}

void PlayerController::AddCoins(int count, ItemAcquireContext context) {
    CheckIsSetupCompleted();
    _with->analytics.AcquireCoins(RequirePositiveCount(count), context);
    _current->SetCash(_current->cash() + count);
}

void PlayerController::AppRate(int rate) {
    CheckIsSetupCompleted();
    _current->setAppRate(rate);
    _with->gameService.AppRate(rate, LogFailureAs("Save player app rate failed: "));
}

void PlayerController::AppRateShowed() {
    CheckIsSetupCompleted();
    _current->setAppRateShowed(_with->time.timeManager().currentTime());
    _with->gameService.AppRateShowed(LogFailureAs("Save app rate shown ailed: "));
}

bool PlayerController::introShowed() const {
    CheckIsSetupCompleted();
    return _current->introShowed();
}

// Changes only the model, while `SaveIntroShowed` only asks the service; neither does the work of
// the other.
void PlayerController::MarkIntroShowed() {
    CheckIsSetupCompleted();
    _current->setIntroShowed(true);
}

void PlayerController::SaveIntroShowed(DidComplete onComplete) {
    CheckIsSetupCompleted();
    _with->gameService.SetIntroShowed(std::move(onComplete));
}

// Unlike `AppRate`, this leaves the model alone until the service answers, and then takes the
// value from the answer, not the one asked for.
void PlayerController::SaveNotifyEnabled(bool value, DidComplete onComplete) {
    CheckIsSetupCompleted();
    _with->gameService.SetNotifyEnabled(
        value, Bind(this, [this, onComplete = onComplete.Pinned()](const ResultOf<BoolResponseData>& result) {
            if (!result.error()) {
                _current->settings()->setNotifyEnabled(result.value().value);
            }
            // Runs on failure too, and after the model has changed, so the caller already reads
            // the new setting.
            onComplete(result);
        }));
}

void PlayerController::OnPlayerChanged(IBindableModel&, const PropertyChangedEventArgs& change) {
    RefreshReportIf(change.Has("level"), DiagnosticCustomMetadata::CurrentLevel);
    RefreshReportIf(change.Has("cash"), DiagnosticCustomMetadata::PlayerCash);
    RefreshReportIf(change.Has("stars"), DiagnosticCustomMetadata::PlayerStars);
}

void PlayerController::OnLivesChanged(IBindableModel&, const PropertyChangedEventArgs& change) {
    RefreshReportIf(change.Has("count"), DiagnosticCustomMetadata::PlayerLives);
    RefreshReportIf(change.Has("isUnlimited"), DiagnosticCustomMetadata::PlayerUnlimitedLives);
    RefreshReportIf(change.Has("isRestoring"), DiagnosticCustomMetadata::PlayerRestoreNextLiveTime);
}

// Each field is emptied before its object is let go, so a repeated call, or one without a set-up,
// finds null and does nothing.
void PlayerController::DoManagedDispose() {
    if (const Ref<GameClockKeeper> keeper = std::exchange(_clockKeeper, nullptr)) {
        // A keeper exists only once the set-up has filled `_with`, so reading it here needs no
        // check.
        keeper->Leave(_with->time.timeManager());
    }
    if (const Ref<IPlayer> player = std::exchange(_current, nullptr)) {
        player->Dispose();
    }
}

}  // namespace calverin
