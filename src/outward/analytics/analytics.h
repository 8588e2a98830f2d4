// What the game reports to analytics, in seven facets of one dispatcher, and the access point through which all code
// reaches it: `SAnalytics::progression().LevelStart(...)`.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/model/application_start_stage.h"
#include "core/disposable.h"
#include "economy/player/player_item.h"
#include "economy/products/purchase_types.h"
#include "match3/model/game_state.h"
#include "match3/model/level/booster_type.h"
#include "outward/social/social_network.h"
#include "resources/resource_variant.h"
#include "support/performance/device_types.h"
#include "ui/framework/calverin_window.h"

namespace calverin {

// `Object` is a virtual base here and in the other facets, so the joined dispatcher has a single
// one. Without `virtual` it would hold one for each facet, and a conversion to `Object` would be
// ambiguous.
class IAnalyticsApplicationEventDispatcher : public virtual Object {
public:
    virtual void Session(int num) = 0;
    /// `returnTime` is the minutes since the first session.
    virtual void SecondSession(int returnTime) = 0;
    virtual void SystemInfo(const std::string& operatingSystem, const std::string& deviceModel, int cpuFrequency,
                            int cpuCount, const std::string& cpuType, int memory) = 0;
    virtual void GraphicsInfo(const std::string& type, const std::string& name, const std::string& version, int memory,
                              bool multiThreaded, int shaderLevel, int maxTextureSize) = 0;
    virtual void AndroidDevice(const std::string& os, const std::string& androidVersion, HandheldDeviceType deviceType,
                               float screenSize) = 0;
    // The engine's dispatcher drops this event by default, so its absence does not show that no
    // window was opened.
    virtual void WindowOpen(CalverinWindow window) = 0;
    virtual void NotificationEnableAnswer(bool yes) = 0;
    virtual void StartStagePass(ApplicationStartStage stage) = 0;
    virtual void VideoPlay(const std::string& name) = 0;
    virtual void VideoViewed(const std::string& name) = 0;
    // The game's logger raises this event. An implementation that logs a failure to send it
    // through that same logger would raise it again, and so on without end.
    virtual void ErrorOccur(bool fatal) = 0;
    // The logger raises this one too, so the same care applies; the engine's dispatcher also
    // leaves it out unless it is switched on.
    virtual void WarningOccur() = 0;
    // Off by default in the engine's dispatcher, like the opening of windows.
    virtual void BundlesLoaded(const std::string& filePath, int attempts) = 0;
    virtual void SetMouseName(bool first, bool custom) = 0;
    virtual void Performance(float value, DeviceByPerformanceType deviceType) = 0;
    // The parameter's type needs its namespace, because inside the class the plain name means this
    // method.
    virtual void ResourceVariant(calverin::ResourceVariant resourceVariant) = 0;
};

// Story events locate a step from the outside in: season, chapter, mission, then the action within
// the mission. A call gives the full path, so an event can be read without the ones before it.
class IAnalyticsProgressionEventDispatcher : public virtual Object {
public:
    // An empty list means that the level was started without boosters.
    virtual void LevelStart(int levelNum, const std::vector<BoosterType>& selectedBoosters) = 0;
    virtual void LevelComplete(int levelNum, int moves) = 0;
    virtual void LevelFail(int levelNum, FinishGameReason reason, int moves) = 0;
    // Carries neither a reason nor a move count, unlike a failed level.
    virtual void LevelCancel(int levelNum) = 0;
    virtual void ShowChapterOrigin(std::uint16_t season, std::uint16_t chapter) = 0;
    virtual void ShowChapterOriginPage(std::uint16_t season, std::uint16_t chapter, int pageIndex) = 0;
    virtual void InvestigationStart(std::uint16_t season, std::uint16_t chapter) = 0;
    virtual void InvestigationStartComplete(std::uint16_t season, std::uint16_t chapter) = 0;
    // The start and the completion of an action are separate events; the same four numbers in both
    // are what lets them be matched.
    virtual void MissionActionStart(std::uint16_t season, std::uint16_t chapter, std::uint16_t missionNum,
                                    std::uint16_t actionIndex) = 0;
    virtual void MissionActionComplete(std::uint16_t season, std::uint16_t chapter, std::uint16_t missionNum,
                                       std::uint16_t actionIndex) = 0;
    virtual void MissionComplete(std::uint16_t season, std::uint16_t chapter, std::uint16_t missionNum) = 0;
    virtual void InvestigationComplete(std::uint16_t season, std::uint16_t chapter) = 0;
    virtual void MissionNextChapterStart(std::uint16_t season, std::uint16_t chapter) = 0;
    virtual void NextChapter(std::uint16_t season, std::uint16_t chapter) = 0;
};

// Figures from within a level. Each call names its level, as nothing here refers to an earlier
// `LevelStart`.
class IAnalyticsLevelDetailsEventDispatcher : public virtual Object {
public:
    /// `goal2` is negative for a level with one goal.
    virtual void GoalsLeft(int levelNum, int goal1, int goal2) = 0;
    virtual void ExtraMoves(int levelNum, int moves, int packNum) = 0;
};

// A gain and a spending have different context types, so the compiler rejects a gain that is given
// a reason to spend. `AnalyticsController` fills in the level, season and chapter; code that calls
// this facet directly must supply them itself.
class IAnalyticsEconomyEventDispatcher : public virtual Object {
public:
    /// Both refuse an empty `itemId`.
    virtual void PlayerItemAcquire(PlayerItemType type, ItemAcquireContext context, int count, int levelNum,
                                   std::uint16_t season, std::uint16_t chapter, const std::string& itemId,
                                   const std::string& transactionId) = 0;
    // The choice of method alone tells a spending from a gain: the controller passes the count on
    // as it received it and does not negate it.
    virtual void PlayerItemSpend(PlayerItemType type, ItemSpendContext context, int count, int levelNum,
                                 std::uint16_t season, std::uint16_t chapter, const std::string& itemId,
                                 const std::string& transactionId) = 0;
    // One call stands for a pair of goods and currency, not for one opening of a window.
    // `ReportStoreOpen` makes as many calls as the offers of a window need.
    virtual void StoreOpen(PurchaseItemType itemType, CurrencyType currencyType) = 0;
    /// `itemId` is empty for a product without one.
    virtual void ProductPurchase(const std::string& uid, PurchaseItemType type, int price, CurrencyType currencyType,
                                 const std::string& currencyUid, int count, const std::string& itemId) = 0;
    virtual void PurchaseValidationFailed(const std::string& uid) = 0;
};

class IAnalyticsEngagementEventDispatcher : public virtual Object {
public:
    virtual void SocialLogin(SocialNetwork network) = 0;
    virtual void PushNotificationEnable() = 0;
    virtual void RateApp(int stars) = 0;
    virtual void RateAppExternal() = 0;
    virtual void DialogLine(int readTimeSeconds, bool skip) = 0;
    // Season and chapter are plain `int` here, so the 16-bit numbers used by the progression facet
    // widen without loss.
    virtual void InteractiveObjectAction(int season, int chapter, const std::string& locationUid,
                                         const std::string& objectName, bool notAvailable) = 0;
    virtual void EnigmaAnswerSend(const std::string& uid, int answer) = 0;
    // The verdict is a separate event from the answer, and only `uid` ties the two together.
    virtual void EnigmaAnswerResult(const std::string& uid, bool isRight) = 0;
};

// The tutorial's id is repeated in its start, steps and completion, so it must stay the same
// through one run.
class IAnalyticsOnboardingEventDispatcher : public virtual Object {
public:
    // The limit to one report for an installation is kept by
    // `IAnalyticsController::ClaimFirstInteraction`; a direct call here goes past it.
    virtual void FirstInteraction(const std::string& actionId) = 0;
    virtual void TutorialStart(const std::string& tutorialId) = 0;
    virtual void TutorialStep(const std::string& tutorialId, int stepIndex) = 0;
    virtual void TutorialComplete(const std::string& tutorialId) = 0;
};

class IAnalyticsDebugEventDispatcher : public virtual Object {
public:
    /// `count` is the number of target points that the search tried.
    virtual void FindPath(int season, int chapter, const std::string& locationUid, const std::string& viewName,
                          const std::string& characterUid, int count) = 0;
};

// One object implements all the facets, so publishing it once makes them all reachable. A new
// facet has to be added to this list and given an accessor in `SAnalytics`.
class IAnalyticsEventDispatcher : public IAnalyticsApplicationEventDispatcher,
                                  public IAnalyticsProgressionEventDispatcher,
                                  public IAnalyticsLevelDetailsEventDispatcher,
                                  public IAnalyticsEconomyEventDispatcher,
                                  public IAnalyticsEngagementEventDispatcher,
                                  public IAnalyticsOnboardingEventDispatcher,
                                  public IAnalyticsDebugEventDispatcher,
                                  public virtual IDisposable {};

// `AnalyticsController` publishes the dispatcher in its constructor and withdraws it on disposal,
// so the facets can be used between those two points. The accessors return plain references, which
// do not keep the dispatcher alive: fetch one for each use and do not store it past a reset.
class SAnalytics {
public:
    // There is nothing to instantiate, as the dispatcher is held in a variable of the source file.
    SAnalytics() = delete;

    /// Replacing a dispatcher is logged as an error.
    static void SetEventDispatcher(Ref<IAnalyticsEventDispatcher> dispatcher);
    // Has no effect when no dispatcher is set. A reset before the next `SetEventDispatcher` avoids
    // the logged error.
    static void ResetEventDispatcher();

    /// This and each facet throw `InvalidOperationException` while no dispatcher is set.
    static IAnalyticsEventDispatcher& dispatcher();
    // Each accessor goes through `dispatcher()`, so the check for a missing one is made on every
    // use. The narrower return type shows the caller one group of events only.
    static IAnalyticsApplicationEventDispatcher& app() { return dispatcher(); }
    static IAnalyticsProgressionEventDispatcher& progression() { return dispatcher(); }
    static IAnalyticsLevelDetailsEventDispatcher& levelDetails() { return dispatcher(); }
    static IAnalyticsEconomyEventDispatcher& economy() { return dispatcher(); }
    static IAnalyticsEngagementEventDispatcher& engagement() { return dispatcher(); }
    static IAnalyticsOnboardingEventDispatcher& onboarding() { return dispatcher(); }
    static IAnalyticsDebugEventDispatcher& debug() { return dispatcher(); }
};

/// What a product in a store window sells, and for which currency.
struct StoreOffer {
    // `ReportStoreOpen` remembers one currency under each value of this field.
    PurchaseItemType itemType;
    // Compared with the last one reported for the same kind of goods, so the order of the offers
    // matters: offers grouped by currency give fewer events than mixed ones.
    CurrencyType currencyType;
};

/// Reports one opening of a store window: an event for each kind of goods, and another whenever its currency changes.
void ReportStoreOpen(IAnalyticsEconomyEventDispatcher& dispatcher, std::span<const StoreOffer> products);

}  // namespace calverin
