/*
 * Builds the parameters of the standard events and hands them to the virtual `Send`, whose result
 * goes back to the caller unchanged. Parameters are taken by value, so the caller's own map stays
 * as it was. The event's own keys are written last and replace whatever the caller put under the
 * same names.
 */
#include "platform/services/analytics.h"

namespace platform {
namespace {

// A whole string, so that the parameter's variant takes it as text. Whatever is not `Soft` reads
// as "premium".
std::string CurrencyText(AnalyticsCurrency currency) {
    return currency == AnalyticsCurrency::Soft ? "soft" : "premium";
}

// A caller's own "level_index" is overwritten: {"level_index": 9} with level 3 is sent as 3.
AnalyticsParams WithLevel(AnalyticsParams params, int level) {
    params["level_index"] = level;
    return params;
}

// Each field is written even when it is empty or zero, so an event of this kind has the same seven
// keys whatever the transaction holds. "level" is a text here, unlike the whole number under
// "level_index".
AnalyticsParams WithTransaction(AnalyticsParams params, const AnalyticsTransaction& transaction) {
    params["currency"] = CurrencyText(transaction.currency);
    params["context"] = transaction.context;
    params["amount"] = transaction.amount;
    params["item_id"] = transaction.itemId;
    params["item_type"] = transaction.itemType;
    params["level"] = transaction.level;
    params["transaction_id"] = transaction.transactionId;
    return params;
}

}  // namespace

AnalyticsResult IAnalytics::LevelStart(int level, AnalyticsParams params) {
    return Send("level_start", WithLevel(std::move(params), level));
}

AnalyticsResult IAnalytics::LevelComplete(int level, AnalyticsParams params) {
    return Send("level_complete", WithLevel(std::move(params), level));
}

AnalyticsResult IAnalytics::LevelFail(int level, AnalyticsParams params) {
    return Send("level_fail", WithLevel(std::move(params), level));
}

AnalyticsResult IAnalytics::LevelQuit(int level, AnalyticsParams params) {
    return Send("level_quit", WithLevel(std::move(params), level));
}

AnalyticsResult IAnalytics::ScreenVisit(const std::string& screenName) {
    return Send("screen_visit", {{"screen", screenName}});
}

AnalyticsResult IAnalytics::ItemAcquired(const AnalyticsTransaction& transaction, AnalyticsParams params) {
    return Send("item_acquired", WithTransaction(std::move(params), transaction));
}

AnalyticsResult IAnalytics::ItemSpent(const AnalyticsTransaction& transaction, AnalyticsParams params) {
    return Send("item_spent", WithTransaction(std::move(params), transaction));
}

AnalyticsResult IAnalytics::StoreOpened(AnalyticsCurrency store, AnalyticsParams params) {
    // The store is named by the currency it takes, in the same words as a transaction's
    // "currency".
    params["store"] = CurrencyText(store);
    return Send("store_opened", params);
}

AnalyticsResult IAnalytics::UserSignup(const std::string& network) {
    return Send("user_signup", {{"network", network}});
}

AnalyticsResult IAnalytics::PushNotificationEnable() {
    return Send("push_notification_enable", {});
}

AnalyticsResult IAnalytics::FirstInteraction(const std::string& actionId) {
    return Send("first_interaction", {{"action_id", actionId}});
}

AnalyticsResult IAnalytics::TutorialStart(const std::string& tutorialId) {
    return Send("tutorial_start", {{"tutorial_id", tutorialId}});
}

AnalyticsResult IAnalytics::TutorialStep(int stepIndex, const std::string& tutorialId) {
    // The index goes out as given: nothing here counts the steps or checks that the tutorial was
    // started.
    return Send("tutorial_step", {{"tutorial_id", tutorialId}, {"step_index", stepIndex}});
}

AnalyticsResult IAnalytics::TutorialComplete(const std::string& tutorialId) {
    return Send("tutorial_complete", {{"tutorial_id", tutorialId}});
}

}  // namespace platform
