/*
 * Turns the calls of the service factories into tasks, pairing a trace name and a function from
 * `rules` with the call's arguments. `CreateRequest` copies the arguments into a closure, and the
 * rule runs only when the task is executed, with the `Request` put in front of them, so a method
 * must pass its arguments in the order of the rule's parameters. What the rule returns becomes the
 * task's data. The catalogue is the exception: its answer is worked out inside the call and needs
 * no transaction.
 */
#include "service/local/request_factories.h"

#include "match3/model/level/game_params.h"
#include "service/end_points/answered_task.h"
#include "service/rules/auth_rules.h"
#include "service/rules/investigation_rules.h"
#include "service/rules/level_rules.h"
#include "service/rules/player_rules.h"
#include "service/rules/reward_rules.h"
#include "service/rules/shop_rules.h"

namespace calverin {

Ref<ITask> SQLiteAuthServiceTaskFactory::CreateAuth() {
    return CreateRequest("Auth", rules::Auth);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateSetMouseName(const std::string& mouseName) {
    // `CreateRequest` takes its arguments by value, so the task holds a string of its own and the
    // caller's may be gone by the time the rule runs.
    return CreateRequest("SetMouseName", rules::SetMouseName, mouseName);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateSetNotifyEnabled(bool enabled) {
    return CreateRequest("SetNotifyEnabled", rules::SetNotifyEnabled, enabled);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateCompleteTutorial(const std::string& tutorialId) {
    return CreateRequest("CompleteTutorial", rules::CompleteTutorial, tutorialId);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateSetIntroShowed() {
    return CreateRequest("SetIntroShowed", rules::SetIntroShowed);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateAppRateShowed() {
    return CreateRequest("AppRateShowed", rules::AppRateShowed);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateAppRate(int rate) {
    return CreateRequest("AppRate", rules::AppRate, rate);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateSetCustomizableObjectState(const std::string& locationUid,
                                                                          const std::string& objectUid, int state) {
    // The three values travel as one row, built here before the task exists, so the rule takes a
    // single argument after the request.
    return CreateRequest("SetCustomizableObjectState", rules::SetCustomizableObjectState,
                         CustomizableItemData{locationUid, objectUid, state});
}

Ref<ITask> SQLiteGameServiceTaskFactory::StartGame(const IGameParams& gameParams) {
    // The parameters are read now, on the caller's side, since the closure keeps no reference to
    // the `gameParams` object itself. A change made to it after this call does not reach the rule.
    return CreateRequest("StartGame", rules::StartGame, gameParams.levelNum(), gameParams.difficulty(),
                         gameParams.selectedBoosters());
}

Ref<ITask> SQLiteGameServiceTaskFactory::FinishGame(int gameId, int moves, int completedGoalsMask,
                                                    FinishGameReason reason, int bonusCoins) {
    // `LevelOutcome` takes the reason first, unlike this method. Moves, goal mask and bonus coins
    // are all `int`, so swapping two of them would still compile and would store the wrong
    // figures.
    return CreateRequest("FinishGame", rules::FinishGame, gameId,
                         rules::LevelOutcome{reason, moves, completedGoalsMask, bonusCoins});
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateInvestigationStarting() {
    return CreateRequest("InvestigationStarting", rules::InvestigationStarting);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateInvestigationStarted() {
    return CreateRequest("InvestigationStarted", rules::InvestigationStarted);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateDoAction(int missionNum, int actionIndex, int actionCost) {
    // All three are `int`, so only their order tells the rule which is the mission, the action and
    // the cost.
    return CreateRequest("DoAction", rules::DoAction, missionNum, actionIndex, actionCost);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateStartActionTimer(int missionNum, int actionIndex) {
    return CreateRequest("StartTimer", rules::StartTimer, missionNum, actionIndex);
}

// The last parameter has no name because it is not used: the rule learns the mission and the
// action, and the transaction's uid ends here.
Ref<ITask> SQLiteGameServiceTaskFactory::CreateSpeedUpActionTimer(int missionNum, int actionIndex, const std::string&) {
    return CreateRequest("SpeedUpTimer", rules::SpeedUpActionTimer, missionNum, actionIndex);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateActionCompleted(int missionNum, int actionIndex, bool missionCompleted) {
    return CreateRequest("ActionCompleted", rules::ActionCompleted, missionNum, actionIndex, missionCompleted);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateInvestigationCompleted() {
    return CreateRequest("InvestigationCompleted", rules::InvestigationCompleted);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateNextChapter() {
    return CreateRequest("NextChapter", rules::NextChapter);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateUseBooster(BoosterType boosterType) {
    return CreateRequest("UseBooster", rules::UseBooster, boosterType);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateSetUnlockedBooster(BoosterType unlockedBooster) {
    return CreateRequest("SetPlayerUnlockedBooster", rules::SetUnlockedBooster, unlockedBooster);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateTakeDailyBonus() {
    return CreateRequest("TakeDailyBonus", rules::TakeDailyBonus);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateStoreGameClock(GameClockReading reading) {
    // The reading is fixed at the time of the call. If the request waits behind others, it still
    // stores this reading and not the clock's later one.
    return CreateRequest("StoreGameClock", rules::StoreGameClock, reading);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateActivateEnigma() {
    return CreateRequest("ActivateEnigma", rules::ActivateEnigma);
}

Ref<ITask> SQLiteGameServiceTaskFactory::CreateAnswerEnigma(int answer) {
    return CreateRequest("AnswerEnigma", rules::AnswerEnigma, answer);
}

Ref<ITask> SQLiteInfoServiceTaskFactory::CreateLoadProducts(PurchaseItemType type) {
    // The products are looked up here, on the calling thread, and the task is made with its result
    // already in it. No `Request` is built, so this works with no save connected.
    return Make<AnsweredTask>(Result::Success(rules::LoadProducts(type)));
}

Ref<ITask> SQLiteInfoServiceTaskFactory::CreateLoadSavedGameData() {
    return CreateRequest("LoadSavedGame", rules::LoadSavedGame);
}

Ref<ITask> SQLiteInfoServiceTaskFactory::CreateRefuseSavedGame(std::string cause) {
    // The move spares one copy on the way into `CreateRequest`. The closure then keeps its own
    // string, which the rule sees as const and cannot move from.
    return CreateRequest("RefuseSavedGame", rules::RefuseSavedGame, std::move(cause));
}

Ref<ITask> SQLiteShopServiceTaskFactory::CreatePurchaseProductTask(const std::string& productUid, std::uint32_t price,
                                                                   const std::string&) {
    // The price goes along with the product's uid for the rule to work with; the third argument is
    // not passed on.
    return CreateRequest("PurchaseProduct", rules::PurchaseProduct, productUid, price);
}

Ref<ITask> SQLiteShopServiceTaskFactory::CreateCheckoutPurchasedProduct(const std::string& productUid,
                                                                        const std::string& transactionUid) {
    // Here the transaction's uid does reach the rule. A repeated checkout must bring the same uid,
    // because the save knows by it that the transaction was taken in before, and the answer then
    // has `isRepeat` set.
    return CreateRequest("CheckoutPurchasedProduct", rules::CheckoutPurchasedProduct, productUid, transactionUid);
}

}  // namespace calverin
