// What each event asks of the service.
#include "base/format.h"
#include "base/math.h"
#include "outward/analytics/event_dispatcher.h"

namespace calverin {
namespace {

// Upper bound for DialogLine, compared with CountOf() before anything is sent: counts 0 to 9 let
// the event through, 10 and above drop it.
constexpr int kMaxDialogLines = 10;
constexpr int kMaxInteractiveObjectActions = 20;

// Pads the number with zeros to six digits, so level 42 gives "level000042". Sorted as text, such
// keys stay in numeric order up to level 999999. LevelPassability, GoalsLeft and ExtraMoves build
// their parameter keys from it, so a change here renames the keys of all three.
std::string LevelKey(int levelNum) {
    return Format("level{0:D6}", levelNum);
}

// Tutorials that are reported even when PassGate refuses. The ids are matched exactly, case
// included, so giving one of them a new id would put its start, steps and completion back under
// the gate.
bool IsKeptTutorial(std::string_view tutorialId) {
    return tutorialId == "Match3" || tutorialId == "Investigation";
}

// Builds the record for both PlayerItemAcquire and PlayerItemSpend. The count is passed on as
// given, so whether items came in or went out shows in the service call and the context text, not
// in a sign added here.
AnalyticsTransaction MakeTransaction(PlayerItemType type, std::string context, int count, int levelNum,
                                     const std::string& itemId, const std::string& transactionId) {
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new one has to go in its matching place. The currency is Soft for every item type, and the
    // float amount holds whole counts exactly up to 16,777,216.
    return {.currency = AnalyticsCurrency::Soft,
            .context = std::move(context),
            .amount = static_cast<float>(count),
            .itemId = RequireNotEmpty(itemId, "itemId"),
            .itemType = EnumName(type),
            .level = ToText(levelNum),
            .transactionId = transactionId};
}

}  // namespace

void EngineAnalyticsEventDispatcher::Session(int num) {
    SendCustom({{"num", num}});
}

void EngineAnalyticsEventDispatcher::SecondSession(int returnTime) {
    SendCustom({{"returnTime", returnTime}});
}

void EngineAnalyticsEventDispatcher::SystemInfo(const std::string& operatingSystem, const std::string& deviceModel,
                                                int cpuFrequency, int cpuCount, const std::string& cpuType,
                                                int memory) {
    SendCustom({{"operatingSystem", operatingSystem},
                {"deviceModel", deviceModel},
                {"cpuFrequency", cpuFrequency},
                {"cpuCount", cpuCount},
                {"cpuType", cpuType},
                {"memory", memory}});
}

void EngineAnalyticsEventDispatcher::GraphicsInfo(const std::string& type, const std::string& name,
                                                  const std::string& version, int memory, bool multiThreaded,
                                                  int shaderLevel, int maxTextureSize) {
    SendCustom({{"type", type},
                {"name", name},
                {"version", version},
                {"memory", memory},
                {"multiThreaded", multiThreaded},
                {"shaderLevel", shaderLevel},
                {"maxTextureSize", maxTextureSize}});
}

void EngineAnalyticsEventDispatcher::AndroidDevice(const std::string& os, const std::string& androidVersion,
                                                   HandheldDeviceType deviceType, float screenSize) {
    // Rounds to one decimal: a screen of 6.27 gives 62.7, then 63, then 6.3. Dividing by 10.0 and
    // not by 10 matters, since integer division would cut the result to 6.
    const double roundedSize = RoundToInt(screenSize * 10.0) / 10.0;
    SendCustom({{"os", os},
                {"androidVersion", androidVersion},
                {"deviceType", EnumName(deviceType)},
                {"screenSize", NumberText(roundedSize)}});
}

void EngineAnalyticsEventDispatcher::WindowOpen(CalverinWindow window) {
    // The option is tested first, so PassGate isn't called at all while window events are switched
    // off. Keep this order if asking the gate has effects of its own.
    if (_optionalEvents.windowOpen && PassGate()) {
        Dispatched(_service.ScreenVisit(EnumName(window)));
    }
}

void EngineAnalyticsEventDispatcher::NotificationEnableAnswer(bool yes) {
    SendCustom({{"yes", yes}});
}

void EngineAnalyticsEventDispatcher::StartStagePass(ApplicationStartStage stage) {
    SendCustom({{"stage", EnumName(stage)}});
}

void EngineAnalyticsEventDispatcher::VideoPlay(const std::string& name) {
    SendCustom({{"name", name}});
}

void EngineAnalyticsEventDispatcher::VideoViewed(const std::string& name) {
    SendCustom({{"name", name}});
}

void EngineAnalyticsEventDispatcher::ErrorOccur(bool fatal) {
    // The flag goes out as the number 1 or 0, not as a bool as in NotificationEnableAnswer. This
    // event and WarningOccur are the two here that choose FailureLog::Console; the others leave
    // that argument at its default.
    SendCustom({{"fatal", fatal ? 1 : 0}}, FailureLog::Console);
}

void EngineAnalyticsEventDispatcher::WarningOccur() {
    if (_optionalEvents.warningOccur) {
        SendCustom({}, FailureLog::Console);
    }
}

void EngineAnalyticsEventDispatcher::BundlesLoaded(const std::string& filePath, int attempts) {
    if (_optionalEvents.bundlesLoaded) {
        SendCustom({{"attempts", attempts}, {"filePath", filePath}});
    }
}

void EngineAnalyticsEventDispatcher::SetMouseName(bool first, bool custom) {
    SendCustom({{"first", first}, {"custom", custom}});
}

void EngineAnalyticsEventDispatcher::Performance(float value, DeviceByPerformanceType deviceType) {
    // Sends hundredths as a whole number. The cast cuts off the rest and doesn't round, so 0.756
    // is sent as 75.
    SendCustom({{"value", static_cast<int>(value * 100)}, {"deviceType", EnumName(deviceType)}});
}

// The parameter type needs its namespace: inside the class scope the plain name ResourceVariant
// finds this method and hides the enum.
void EngineAnalyticsEventDispatcher::ResourceVariant(calverin::ResourceVariant resourceVariant) {
    SendCustom({{"resourceVariant", EnumName(resourceVariant)}});
}

void EngineAnalyticsEventDispatcher::LevelStart(int levelNum, const std::vector<BoosterType>& selectedBoosters) {
    AnalyticsParams params;
    // Each booster becomes a key of its own with the value true. A booster listed twice still
    // gives one key, so the event tells which boosters were chosen but not how many of each; an
    // empty list gives no parameters.
    for (const BoosterType booster : selectedBoosters) {
        params[EnumName(booster)] = true;
    }
    if (PassGate()) {
        Dispatched(_service.LevelStart(levelNum, params));
    }
}

void EngineAnalyticsEventDispatcher::LevelComplete(int levelNum, int moves) {
    if (PassGate()) {
        Dispatched(_service.LevelComplete(levelNum, {{"moves", moves}}));
    }
    // Stands outside the gate check, so the win is handed to LevelPassability whatever PassGate
    // answered for the service's own level event.
    LevelPassability(levelNum, true);
}

// Reports every way a level can end without a win, including LevelCancel, which comes through here
// with the reason NotPlayed. Up to two events result: the service's quit or fail event, if the
// gate allows it, and the loss recorded by LevelPassability.
void EngineAnalyticsEventDispatcher::LevelFail(int levelNum, FinishGameReason reason, int moves) {
    if (PassGate()) {
        const AnalyticsParams params = {{"reason", EnumName(reason)}, {"moves", moves}};
        // Interrupt and CloseApp count as the player leaving, so they go out as a quit. Any other
        // reason, NotPlayed among them, goes out as a fail; the reason parameter keeps them apart.
        const bool quit = reason == FinishGameReason::Interrupt || reason == FinishGameReason::CloseApp;
        Dispatched(quit ? _service.LevelQuit(levelNum, params) : _service.LevelFail(levelNum, params));
    }
    // A level that was never played must not count as a loss, so LevelCancel leaves no passability
    // entry. Interrupt and CloseApp do leave one, with the value 0.
    if (reason != FinishGameReason::NotPlayed) {
        LevelPassability(levelNum, false);
    }
}

void EngineAnalyticsEventDispatcher::LevelCancel(int levelNum) {
    LevelFail(levelNum, FinishGameReason::NotPlayed, 0);
}

void EngineAnalyticsEventDispatcher::LevelPassability(int levelNum, bool win) {
    // The level number is part of the key and the result is the value: winning level 42 sends
    // "level000042" = 1, failing it sends the same key with 0.
    SendCustom({{LevelKey(levelNum), win ? 1 : 0}});
}

void EngineAnalyticsEventDispatcher::ShowChapterOrigin(std::uint16_t season, std::uint16_t chapter) {
    SendCustom({{"season", season}, {"chapter", chapter}});
}

void EngineAnalyticsEventDispatcher::ShowChapterOriginPage(std::uint16_t season, std::uint16_t chapter, int pageIndex) {
    SendCustom({{"season", season}, {"chapter", chapter}, {"pageIndex", pageIndex}});
}

void EngineAnalyticsEventDispatcher::InvestigationStart(std::uint16_t season, std::uint16_t chapter) {
    SendCustom({{"season", season}, {"chapter", chapter}});
}

void EngineAnalyticsEventDispatcher::InvestigationStartComplete(std::uint16_t season, std::uint16_t chapter) {
    SendCustom({{"season", season}, {"chapter", chapter}});
}

void EngineAnalyticsEventDispatcher::MissionActionStart(std::uint16_t season, std::uint16_t chapter,
                                                        std::uint16_t missionNum, std::uint16_t actionIndex) {
    // MissionActionComplete sends the same four keys, which lets a start be matched with its
    // completion; change the two together.
    SendCustom({{"season", season}, {"chapter", chapter}, {"missionNum", missionNum}, {"actionIndex", actionIndex}});
}

void EngineAnalyticsEventDispatcher::MissionActionComplete(std::uint16_t season, std::uint16_t chapter,
                                                           std::uint16_t missionNum, std::uint16_t actionIndex) {
    SendCustom({{"season", season}, {"chapter", chapter}, {"missionNum", missionNum}, {"actionIndex", actionIndex}});
}

void EngineAnalyticsEventDispatcher::MissionComplete(std::uint16_t season, std::uint16_t chapter,
                                                     std::uint16_t missionNum) {
    SendCustom({{"season", season}, {"chapter", chapter}, {"missionNum", missionNum}});
}

void EngineAnalyticsEventDispatcher::InvestigationComplete(std::uint16_t season, std::uint16_t chapter) {
    SendCustom({{"season", season}, {"chapter", chapter}});
}

void EngineAnalyticsEventDispatcher::MissionNextChapterStart(std::uint16_t season, std::uint16_t chapter) {
    SendCustom({{"season", season}, {"chapter", chapter}});
}

void EngineAnalyticsEventDispatcher::NextChapter(std::uint16_t season, std::uint16_t chapter) {
    SendCustom({{"season", season}, {"chapter", chapter}});
}

void EngineAnalyticsEventDispatcher::GoalsLeft(int levelNum, int goal1, int goal2) {
    AnalyticsParams params = {{LevelKey(levelNum) + "_goal1", goal1}};
    // A negative goal2 means that the level has no second goal, and its key is left out. Zero is a
    // real result and is sent: level 7 with goals 3 and -1 sends only "level000007_goal1" = 3,
    // while 3 and 0 send both keys.
    if (goal2 >= 0) {
        params[LevelKey(levelNum) + "_goal2"] = goal2;
    }
    SendCustom(params);
}

void EngineAnalyticsEventDispatcher::ExtraMoves(int levelNum, int moves, int packNum) {
    SendCustom({{LevelKey(levelNum) + "_moves", moves}, {LevelKey(levelNum) + "_packNum", packNum}});
}

void EngineAnalyticsEventDispatcher::PlayerItemAcquire(PlayerItemType type, ItemAcquireContext context, int count,
                                                       int levelNum, std::uint16_t season, std::uint16_t chapter,
                                                       const std::string& itemId, const std::string& transactionId) {
    // Built before the gate is asked, so the check for an empty itemId runs even when the event
    // won't be sent. PlayerItemSpend keeps the same order.
    const auto transaction = MakeTransaction(type, EnumName(context), count, levelNum, itemId, transactionId);
    if (PassGate()) {
        Dispatched(_service.ItemAcquired(transaction, {{"season", season}, {"chapter", chapter}}));
    }
}

void EngineAnalyticsEventDispatcher::PlayerItemSpend(PlayerItemType type, ItemSpendContext context, int count,
                                                     int levelNum, std::uint16_t season, std::uint16_t chapter,
                                                     const std::string& itemId, const std::string& transactionId) {
    const auto transaction = MakeTransaction(type, EnumName(context), count, levelNum, itemId, transactionId);
    if (PassGate()) {
        Dispatched(_service.ItemSpent(transaction, {{"season", season}, {"chapter", chapter}}));
    }
}

void EngineAnalyticsEventDispatcher::StoreOpen(PurchaseItemType itemType, CurrencyType currencyType) {
    // Only Real maps to the premium store; every other currency type is reported as Soft.
    const auto store = currencyType == CurrencyType::Real ? AnalyticsCurrency::Premium : AnalyticsCurrency::Soft;
    if (PassGate()) {
        Dispatched(_service.StoreOpened(store, {{"itemType", EnumName(itemType)}}));
    }
}

void EngineAnalyticsEventDispatcher::ProductPurchase(const std::string& uid, PurchaseItemType type, int price,
                                                     CurrencyType currencyType, const std::string& currencyUid,
                                                     int count, const std::string& itemId) {
    AnalyticsParams params = {{"uid", uid},
                              {"type", EnumName(type)},
                              {"price", price},
                              {"currencyType", EnumName(currencyType)},
                              {"currencyUid", currencyUid},
                              {"count", count}};
    // The key is left out altogether when there is no item id, so an empty text is never sent
    // under it.
    if (!itemId.empty()) {
        params["itemId"] = itemId;
    }
    SendCustom(params);
}

void EngineAnalyticsEventDispatcher::PurchaseValidationFailed(const std::string& uid) {
    SendCustom({{"uid", uid}});
}

void EngineAnalyticsEventDispatcher::SocialLogin(SocialNetwork network) {
    // The gate is asked before the network is checked, so a login with None still calls PassGate
    // although it sends nothing.
    if (PassGate() && network != SocialNetwork::None) {
        Dispatched(_service.UserSignup(EnumName(network)));
    }
}

void EngineAnalyticsEventDispatcher::PushNotificationEnable() {
    if (PassGate()) {
        Dispatched(_service.PushNotificationEnable());
    }
}

void EngineAnalyticsEventDispatcher::RateApp(int stars) {
    SendCustom({{"stars", stars}});
}

void EngineAnalyticsEventDispatcher::RateAppExternal() {
    SendCustom({});
}

void EngineAnalyticsEventDispatcher::DialogLine(int readTimeSeconds, bool skip) {
    if (CountOf() < kMaxDialogLines) {
        SendCustom({{"readTimeSeconds", readTimeSeconds}, {"skip", skip ? 1 : 0}});
    }
}

void EngineAnalyticsEventDispatcher::InteractiveObjectAction(int season, int chapter, const std::string& locationUid,
                                                             const std::string& objectName, bool notAvailable) {
    // Works like the limit in DialogLine, with 20 as the bound: the event is dropped once
    // CountOf() reaches it.
    if (CountOf() < kMaxInteractiveObjectActions) {
        SendCustom({{"season", season},
                    {"chapter", chapter},
                    {"locationUid", locationUid},
                    {"objectName", objectName},
                    {"notAvailable", notAvailable}});
    }
}

void EngineAnalyticsEventDispatcher::EnigmaAnswerSend(const std::string& uid, int answer) {
    SendCustom({{"uid", uid}, {"answer", answer}});
}

void EngineAnalyticsEventDispatcher::EnigmaAnswerResult(const std::string& uid, bool isRight) {
    SendCustom({{"uid", uid}, {"isRight", isRight}});
}

void EngineAnalyticsEventDispatcher::FirstInteraction(const std::string& actionId) {
    if (PassGate()) {
        Dispatched(_service.FirstInteraction(actionId));
    }
}

void EngineAnalyticsEventDispatcher::TutorialStart(const std::string& tutorialId) {
    // PassGate is on the left, so it is called for every tutorial; the kept ids only overrule a
    // refusal. TutorialStep and TutorialComplete repeat this condition, and all three must agree,
    // or a kept tutorial would be reported with a start but no end.
    if (PassGate() || IsKeptTutorial(tutorialId)) {
        Dispatched(_service.TutorialStart(tutorialId));
    }
}

void EngineAnalyticsEventDispatcher::TutorialStep(const std::string& tutorialId, int stepIndex) {
    if (PassGate() || IsKeptTutorial(tutorialId)) {
        // The service takes the step index first and the id second, the reverse of this method's
        // own parameters.
        Dispatched(_service.TutorialStep(stepIndex, tutorialId));
    }
}

void EngineAnalyticsEventDispatcher::TutorialComplete(const std::string& tutorialId) {
    if (PassGate() || IsKeptTutorial(tutorialId)) {
        Dispatched(_service.TutorialComplete(tutorialId));
    }
}

void EngineAnalyticsEventDispatcher::FindPath(int season, int chapter, const std::string& locationUid,
                                              const std::string& viewName, const std::string& characterUid, int count) {
    SendCustom({{"season", season},
                {"chapter", chapter},
                {"locationUid", locationUid},
                {"viewName", viewName},
                {"characterUid", characterUid},
                {"count", count}});
}

}  // namespace calverin
