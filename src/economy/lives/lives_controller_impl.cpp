/*
 * Changes the player's lives on behalf of purchases and other callers, reports each gain or
 * spending to analytics, and reacts to what the lives model announces. Setup stores the
 * collaborators and registers the controller as the checkout of two products; setLives attaches
 * the model and its handlers. Both must have happened before lives are added, spent or made
 * unlimited. A purchase comes in through CreatePurchaseCheckout, whose task calls back into the
 * same public methods. Changes of the model, whether made here or by its timer, return through the
 * handlers to the notification and the sound.
 */
#include "economy/lives/lives_controller_impl.h"

#include "economy/lives/lives_due.h"

#include <algorithm>

#include "app/options/options_controller.h"
#include "app/time/time_manager.h"
#include "economy/economy_windows.h"
#include "economy/lives/lives_restore_notification.h"
#include "outward/analytics/analytics_controller.h"
#include "presentation/audio/audio_controller.h"

namespace calverin {
namespace {

void CheckLivesCount(int count) {
    if (count < 0) {
        throw ArgumentException("count less than zero", "count");
    }
}

// Fills the lives up to the maximum. What is missing is worked out when the task runs, not when it
// is made: with a maximum of 5 and 3 lives it adds 2. At 5 or more it adds nothing and still
// succeeds.
class ChargeRestoreLivesTask final : public PurchaseCheckoutTaskBase<IRestoreLivesProduct, PlayerLivesErrorCode> {
public:
    ChargeRestoreLivesTask(Ref<IRestoreLivesProduct> product, ILivesController& lives, const IOptions& options)
        : PurchaseCheckoutTaskBase(std::move(product)), _lives(lives), _options(options) {}

private:
    void DoExecute() override {
        if (const int missing = _options.livesMax() - _lives.lives()->count(); missing > 0) {
            _lives.AddLives(missing, ItemAcquireContext::Purchased);
        }
        Succeed();
    }

    ILivesController& _lives;
    const IOptions& _options;
};

// Gives the bought time first and then shows the completed purchase as a child task, with which
// this task ends. The lives are thus given before the player has dealt with the window.
class ConsumeUnlimitedLivesTask final : public PurchaseCheckoutTaskBase<IUnlimitedLivesProduct, PlayerLivesErrorCode> {
public:
    ConsumeUnlimitedLivesTask(Ref<IUnlimitedLivesProduct> product, ILivesController& lives,
                              IPurchaseController& purchases)
        : PurchaseCheckoutTaskBase(std::move(product)), _lives(lives), _purchases(purchases) {}

private:
    void DoExecute() override {
        // No moment is passed, so the default of the interface applies and the time counts from
        // now.
        _lives.ExtendUnlimited(TimeSpan::FromSeconds(product()->timeSeconds()), ItemAcquireContext::Purchased);
        ExecuteChildTaskAndComplete(_purchases.CreateShowPurchaseComplete(product()));
    }

    ILivesController& _lives;
    IPurchaseController& _purchases;
};

}  // namespace

void LivesController::Setup(const Collaborators& collaborators) {
    // A copy of the references, not of the objects, so the collaborators must outlive the
    // controller.
    _with.emplace(collaborators);
    _with->purchases.RegisterCheckout<IRestoreLivesProduct>(PurchaseItemType::RestoreLives, *this);
    _with->purchases.RegisterCheckout<IUnlimitedLivesProduct>(PurchaseItemType::UnlimitedLives, *this);
    SetupComplete();
}

void LivesController::setLives(Ref<IPlayerLives> lives) {
    // The old model is let go before the new one is taken; otherwise its later changes would still
    // reach this controller. Passing null just detaches.
    if (_lives) {
        RemovePropertyChangedHandler(_lives, Bind<&LivesController::OnLivesChanged>(this));
        _lives->LivesRestored.Remove(Bind<&LivesController::OnLivesRestored>(this));
    }
    _lives = std::move(lives);
    if (_lives) {
        AddPropertyChangedHandler(_lives, Bind<&LivesController::OnLivesChanged>(this));
        _lives->LivesRestored.Add(Bind<&LivesController::OnLivesRestored>(this));
    }
}

// Called at the start of the methods that change lives, before they touch `_with`, so a missing
// set-up or model throws before anything is reported or changed.
IPlayerLives& LivesController::RequiredLives() const {
    CheckIsSetupCompleted();
    if (!_lives) {
        throw InvalidOperationException("lives is not set");
    }
    return *_lives;
}

void LivesController::AddLives(int count, ItemAcquireContext context) {
    CheckLivesCount(count);
    IPlayerLives& lives = RequiredLives();
    if (count > 0) {
        _with->analytics.AcquireLives(count, context);
    }
    lives.setCount(lives.count() + count);
}

void LivesController::SpendLives(int count, ItemSpendContext context) {
    CheckLivesCount(count);
    IPlayerLives& lives = RequiredLives();
    if (count == 0 || lives.isUnlimited()) {
        return;
    }
    // Never more than there are: spending 3 of 2 lives takes 2, leaves 0 and reports 2. With no
    // lives left nothing is reported, yet restoring is still started if it does not run.
    const int spent = std::min(count, lives.count());
    lives.setCount(lives.count() - spent);
    if (spent > 0) {
        _with->analytics.SpentLives(spent, context);
    }
    // A running timer is kept, so that spending another life does not put off the one already on
    // its way. Where the count is still at or above the maximum, StartRestore does nothing.
    if (!lives.isRestoring()) {
        lives.StartRestore();
    }
}

void LivesController::SetUnlimited(DateTime until, ItemAcquireContext context) {
    IPlayerLives& lives = RequiredLives();
    const DateTime now = _with->time.currentTime();
    // A moment equal to now passes and is reported as 0 seconds.
    if (now > until) {
        throw ArgumentException(Concat("Until time (", until, ") less than current (", now, ")"), "until");
    }
    _with->analytics.AcquireUnlimitedLives(static_cast<int>((until - now).totalSeconds()), context);
    lives.SetUnlimitedTime(until);
}

void LivesController::ExtendUnlimited(TimeSpan duration, ItemAcquireContext context, DateTime givenAt) {
    IPlayerLives& lives = RequiredLives();
    const DateTime now = _with->time.currentTime();
    // As the game service extends them when it gives them: from where a running period ends by its clock, and with
    // the period that it stores, so that both end at one moment.
    const DateTime given = givenAt.isSet() ? std::min(givenAt, now) : now;
    const TimedWait running = lives.unlimitedWait();
    const DateTime until = (running.IsOverBy(given) ? given : running.EndBy(given)) + duration;
    // What the prize adds to the player's lives from now, as they take it, though the stored moment lies nearer where
    // the service gave it a while ago.
    const DateTime extended = (running.IsOverBy(now) ? now : running.EndBy(now)) + duration;
    // The bound at zero keeps a negative duration from being reported as negative seconds.
    _with->analytics.AcquireUnlimitedLives(static_cast<int>(std::max(extended - now, TimeSpan()).totalSeconds()),
                                           context);
    // The period is measured from `given`, not from now: in the example above, 11:50 to 12:20
    // makes 1800 seconds. While that wait still runs, the model also fills the lives up.
    lives.SetUnlimitedWait(
        {until, TimeSpan::FromSeconds(static_cast<double>(UnlimitedLivesPeriodSeconds(until, given)))});
}

bool LivesController::IsLivesWindowOpened() const {
    // Asked before Setup, this answers false, where CreateShowWindow throws.
    return _with && _with->windows.IsLivesWindowOpened();
}

Ref<ITask> LivesController::CreateShowWindow() {
    CheckIsSetupCompleted();
    return _with->windows.CreateShowLivesWindow(_lives);
}

Ref<ITask> LivesController::CreatePurchaseCheckout(Ref<IRestoreLivesProduct> product, const std::string&) {
    return Make<ChargeRestoreLivesTask>(std::move(product), *this, *_with->options.options());
}

Ref<ITask> LivesController::CreatePurchaseCheckout(Ref<IUnlimitedLivesProduct> product, const std::string&) {
    return Make<ConsumeUnlimitedLivesTask>(std::move(product), *this, _with->purchases);
}

void LivesController::OnLivesChanged(IBindableModel&, const PropertyChangedEventArgs& change) {
    // Spending from full lives comes here twice, first for "count" and then for "isRestoring". The
    // second call matters, as the timer runs only by then.
    if (change.Has("isRestoring", "count")) {
        _with->notifications.SetupLivesRestoreNotification();
    }
}

void LivesController::OnLivesRestored(IPlayerLives&, int countRestoredLives, int countLivesBeforeRestore) {
    // Heard only when the player had no lives at all: going from 0 to 2 plays it, from 1 to 2 does
    // not.
    if (countRestoredLives > 0 && countLivesBeforeRestore == 0) {
        _with->audio.PlaySoundEffect(SoundEffect::LiveRestored);
    }
}

}  // namespace calverin
