// Turns the game's events into requests to the engine's analytics service, and keeps their volume down.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "outward/analytics/analytics.h"
#include "platform/services/analytics.h"
#include "platform/services/services.h"

namespace calverin {

/// Events that are too frequent to be worth sending; they are dropped, uncounted, unless switched on.
struct OptionalAnalyticsEvents {
    bool warningOccur = false;
    bool bundlesLoaded = false;
    bool windowOpen = false;
};

/// The service's refusals are logged and never thrown. When it reports too many requests, the dispatcher falls silent
/// for good, except about the first two tutorials.
class EngineAnalyticsEventDispatcher final : public Disposable, public IAnalyticsEventDispatcher {
public:
    /// Sends to the running engine's service.
    EngineAnalyticsEventDispatcher() : EngineAnalyticsEventDispatcher(Services().analytics()) {}
    explicit EngineAnalyticsEventDispatcher(IAnalytics& service, OptionalAnalyticsEvents optionalEvents = {});

    void Session(int num) override;
    void SecondSession(int returnTime) override;
    void SystemInfo(const std::string& operatingSystem, const std::string& deviceModel, int cpuFrequency, int cpuCount,
                    const std::string& cpuType, int memory) override;
    void GraphicsInfo(const std::string& type, const std::string& name, const std::string& version, int memory,
                      bool multiThreaded, int shaderLevel, int maxTextureSize) override;
    void AndroidDevice(const std::string& os, const std::string& androidVersion, HandheldDeviceType deviceType,
                       float screenSize) override;
    void WindowOpen(CalverinWindow window) override;
    void NotificationEnableAnswer(bool yes) override;
    void StartStagePass(ApplicationStartStage stage) override;
    void VideoPlay(const std::string& name) override;
    void VideoViewed(const std::string& name) override;
    void ErrorOccur(bool fatal) override;
    void WarningOccur() override;
    void BundlesLoaded(const std::string& filePath, int attempts) override;
    void SetMouseName(bool first, bool custom) override;
    void Performance(float value, DeviceByPerformanceType deviceType) override;
    void ResourceVariant(calverin::ResourceVariant resourceVariant) override;

    void LevelStart(int levelNum, const std::vector<BoosterType>& selectedBoosters) override;
    void LevelComplete(int levelNum, int moves) override;
    void LevelFail(int levelNum, FinishGameReason reason, int moves) override;
    void LevelCancel(int levelNum) override;
    void ShowChapterOrigin(std::uint16_t season, std::uint16_t chapter) override;
    void ShowChapterOriginPage(std::uint16_t season, std::uint16_t chapter, int pageIndex) override;
    void InvestigationStart(std::uint16_t season, std::uint16_t chapter) override;
    void InvestigationStartComplete(std::uint16_t season, std::uint16_t chapter) override;
    void MissionActionStart(std::uint16_t season, std::uint16_t chapter, std::uint16_t missionNum,
                            std::uint16_t actionIndex) override;
    void MissionActionComplete(std::uint16_t season, std::uint16_t chapter, std::uint16_t missionNum,
                               std::uint16_t actionIndex) override;
    void MissionComplete(std::uint16_t season, std::uint16_t chapter, std::uint16_t missionNum) override;
    void InvestigationComplete(std::uint16_t season, std::uint16_t chapter) override;
    void MissionNextChapterStart(std::uint16_t season, std::uint16_t chapter) override;
    void NextChapter(std::uint16_t season, std::uint16_t chapter) override;

    void GoalsLeft(int levelNum, int goal1, int goal2) override;
    void ExtraMoves(int levelNum, int moves, int packNum) override;

    void PlayerItemAcquire(PlayerItemType type, ItemAcquireContext context, int count, int levelNum,
                           std::uint16_t season, std::uint16_t chapter, const std::string& itemId,
                           const std::string& transactionId) override;
    void PlayerItemSpend(PlayerItemType type, ItemSpendContext context, int count, int levelNum, std::uint16_t season,
                         std::uint16_t chapter, const std::string& itemId, const std::string& transactionId) override;
    void StoreOpen(PurchaseItemType itemType, CurrencyType currencyType) override;
    void ProductPurchase(const std::string& uid, PurchaseItemType type, int price, CurrencyType currencyType,
                         const std::string& currencyUid, int count, const std::string& itemId) override;
    void PurchaseValidationFailed(const std::string& uid) override;

    void SocialLogin(SocialNetwork network) override;
    void PushNotificationEnable() override;
    void RateApp(int stars) override;
    void RateAppExternal() override;
    void DialogLine(int readTimeSeconds, bool skip) override;
    void InteractiveObjectAction(int season, int chapter, const std::string& locationUid, const std::string& objectName,
                                 bool notAvailable) override;
    void EnigmaAnswerSend(const std::string& uid, int answer) override;
    void EnigmaAnswerResult(const std::string& uid, bool isRight) override;

    void FirstInteraction(const std::string& actionId) override;
    void TutorialStart(const std::string& tutorialId) override;
    void TutorialStep(const std::string& tutorialId, int stepIndex) override;
    void TutorialComplete(const std::string& tutorialId) override;

    void FindPath(int season, int chapter, const std::string& locationUid, const std::string& viewName,
                  const std::string& characterUid, int count) override;

private:
    /// The game's logger raises `ErrorOccur` and `WarningOccur`, so failures to send those two must go around it.
    enum class FailureLog { Game, Console };

    void DoManagedDispose() override;

    void LevelPassability(int levelNum, bool win);

    // An event is counted, logged and, if custom, sent under the name of the operation that raises it.

    /// Counts the event, unless the dispatcher has fallen silent.
    bool PassGate(std::string_view event = __builtin_FUNCTION());
    int CountOf(std::string_view event = __builtin_FUNCTION()) const;
    void SendCustom(const AnalyticsParams& params, FailureLog log = FailureLog::Game,
                    std::string_view event = __builtin_FUNCTION());
    void Dispatched(AnalyticsResult result, FailureLog log = FailureLog::Game,
                    std::string_view event = __builtin_FUNCTION());

    /// The most frequent events with their counts, and the sum of those.
    std::string GetEventsStat(std::size_t maxCount) const;

    IAnalytics& _service;
    OptionalAnalyticsEvents _optionalEvents;
    bool _isEnabled = true;
    std::map<std::string, int, std::less<>> _countByEvent;
};

}  // namespace calverin
