// Analytics for a level in the editor: every event is dropped.
#pragma once

#include "core/feature/controller.h"
#include "outward/analytics/analytics.h"
#include "outward/analytics/analytics_controller.h"

namespace calverin {
class IAnalyticsModelFactory;
class IAnalyticsTaskFactory;
class IChapterController;
class IPlayerController;
class IPlayerPrefs;
}  // namespace calverin

namespace calverin::editor {

class Match3AnalyticsEventDispatcher : public Disposable, public IAnalyticsEventDispatcher {
public:
    void Session(int /*num*/) override {}
    void SecondSession(int /*returnTime*/) override {}
    void SystemInfo(const std::string& /*operatingSystem*/, const std::string& /*deviceModel*/, int /*cpuFrequency*/,
                    int /*cpuCount*/, const std::string& /*cpuType*/, int /*memory*/) override {}
    void GraphicsInfo(const std::string& /*type*/, const std::string& /*name*/, const std::string& /*version*/,
                      int /*memory*/, bool /*multiThreaded*/, int /*shaderLevel*/, int /*maxTextureSize*/) override {}
    void AndroidDevice(const std::string& /*os*/, const std::string& /*androidVersion*/,
                       HandheldDeviceType /*deviceType*/, float /*screenSize*/) override {}
    void WindowOpen(CalverinWindow /*window*/) override {}
    void NotificationEnableAnswer(bool /*yes*/) override {}
    void StartStagePass(ApplicationStartStage /*stage*/) override {}
    void VideoPlay(const std::string& /*name*/) override {}
    void VideoViewed(const std::string& /*name*/) override {}
    void ErrorOccur(bool /*fatal*/) override {}
    void WarningOccur() override {}
    /// Refused.
    void BundlesLoaded(const std::string& filePath, int attempts) override;
    void SetMouseName(bool /*first*/, bool /*custom*/) override {}
    void Performance(float /*value*/, DeviceByPerformanceType /*deviceType*/) override {}
    void ResourceVariant(calverin::ResourceVariant /*resourceVariant*/) override {}
    void LevelStart(int /*levelNum*/, const std::vector<BoosterType>& /*selectedBoosters*/) override {}
    void LevelComplete(int /*levelNum*/, int /*moves*/) override {}
    void LevelFail(int /*levelNum*/, FinishGameReason /*reason*/, int /*moves*/) override {}
    void LevelCancel(int /*levelNum*/) override {}
    void ShowChapterOrigin(std::uint16_t /*season*/, std::uint16_t /*chapter*/) override {}
    void ShowChapterOriginPage(std::uint16_t /*season*/, std::uint16_t /*chapter*/, int /*pageIndex*/) override {}
    void InvestigationStart(std::uint16_t /*season*/, std::uint16_t /*chapter*/) override {}
    void InvestigationStartComplete(std::uint16_t /*season*/, std::uint16_t /*chapter*/) override {}
    void MissionActionStart(std::uint16_t /*season*/, std::uint16_t /*chapter*/, std::uint16_t /*missionNum*/,
                            std::uint16_t /*actionIndex*/) override {}
    void MissionActionComplete(std::uint16_t /*season*/, std::uint16_t /*chapter*/, std::uint16_t /*missionNum*/,
                               std::uint16_t /*actionIndex*/) override {}
    void MissionComplete(std::uint16_t /*season*/, std::uint16_t /*chapter*/, std::uint16_t /*missionNum*/) override {}
    void InvestigationComplete(std::uint16_t /*season*/, std::uint16_t /*chapter*/) override {}
    void MissionNextChapterStart(std::uint16_t /*season*/, std::uint16_t /*chapter*/) override {}
    void NextChapter(std::uint16_t /*season*/, std::uint16_t /*chapter*/) override {}
    void GoalsLeft(int /*levelNum*/, int /*goal1*/, int /*goal2*/) override {}
    void ExtraMoves(int /*levelNum*/, int /*moves*/, int /*packNum*/) override {}
    void PlayerItemAcquire(PlayerItemType /*type*/, ItemAcquireContext /*context*/, int /*count*/, int /*levelNum*/,
                           std::uint16_t /*season*/, std::uint16_t /*chapter*/, const std::string& /*itemId*/,
                           const std::string& /*transactionId*/) override {}
    void PlayerItemSpend(PlayerItemType /*type*/, ItemSpendContext /*context*/, int /*count*/, int /*levelNum*/,
                         std::uint16_t /*season*/, std::uint16_t /*chapter*/, const std::string& /*itemId*/,
                         const std::string& /*transactionId*/) override {}
    void StoreOpen(PurchaseItemType /*itemType*/, CurrencyType /*currencyType*/) override {}
    void ProductPurchase(const std::string& /*uid*/, PurchaseItemType /*type*/, int /*price*/,
                         CurrencyType /*currencyType*/, const std::string& /*currencyUid*/, int /*count*/,
                         const std::string& /*itemId*/) override {}
    void PurchaseValidationFailed(const std::string& /*uid*/) override {}
    void SocialLogin(SocialNetwork /*network*/) override {}
    void PushNotificationEnable() override {}
    void RateApp(int /*stars*/) override {}
    void RateAppExternal() override {}
    void DialogLine(int /*readTimeSeconds*/, bool /*skip*/) override {}
    void InteractiveObjectAction(int /*season*/, int /*chapter*/, const std::string& /*locationUid*/,
                                 const std::string& /*objectName*/, bool /*notAvailable*/) override {}
    void EnigmaAnswerSend(const std::string& /*uid*/, int /*answer*/) override {}
    void EnigmaAnswerResult(const std::string& /*uid*/, bool /*isRight*/) override {}
    void FirstInteraction(const std::string& /*actionId*/) override {}
    void TutorialStart(const std::string& /*tutorialId*/) override {}
    void TutorialStep(const std::string& /*tutorialId*/, int /*stepIndex*/) override {}
    void TutorialComplete(const std::string& /*tutorialId*/) override {}
    void FindPath(int /*season*/, int /*chapter*/, const std::string& /*locationUid*/, const std::string& /*viewName*/,
                  const std::string& /*characterUid*/, int /*count*/) override {}
};

/// Records nothing, and never counts as set up.
class Match3AnalyticsController : public Controller, public IAnalyticsController {
public:
    /// Places no dispatcher into `SAnalytics`: that is the host's matter.
    void Setup(IPlayerController& /*players*/, IChapterController& /*chapters*/, IAnalyticsModelFactory& /*models*/,
               IAnalyticsTaskFactory& /*tasks*/, IPlayerPrefs& /*prefs*/) {}

    void ClaimFirstInteraction(std::string_view /*actionId*/) override {}
    void SpentLives(int /*count*/, ItemSpendContext /*context*/) override {}
    void AcquireLives(int /*count*/, ItemAcquireContext /*context*/) override {}
    void AcquireUnlimitedLives(int /*seconds*/, ItemAcquireContext /*context*/) override {}
    void SpentBooster(BoosterType /*type*/, int /*count*/, ItemSpendContext /*context*/) override {}
    void AcquireBooster(BoosterType /*type*/, int /*count*/, ItemAcquireContext /*context*/) override {}
    void SpentStars(int /*count*/, ItemSpendContext /*context*/) override {}
    void AcquireStars(int /*count*/, ItemAcquireContext /*context*/) override {}
    void SpentCoins(int /*count*/, ItemSpendContext /*context*/) override {}
    void AcquireCoins(int /*count*/, ItemAcquireContext /*context*/) override {}
    void AcquireAdditionalMoves(int /*count*/, ItemAcquireContext /*context*/) override {}
    void AcquireGameComboBonus(ComboType /*type*/, int /*count*/, ItemAcquireContext /*context*/) override {}
    void AcquireMissionActionSpeedUp(std::uint16_t /*missionNum*/, std::uint16_t /*actionIndex*/,
                                     ItemAcquireContext /*context*/) override {}

private:
    LogSection defaultLogSection() const override { return LogSection::None; }
};

}  // namespace calverin::editor
