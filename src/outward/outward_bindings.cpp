/*
 * Binds the implementations of analytics, social login and notifications to their interfaces, and
 * hands them the objects they work with. The bind functions only register types. The setup
 * functions then take shared objects out of the container, so what they ask for must have been
 * bound by that time.
 */
#include "outward/outward_bindings.h"

#include "app/time/game_clock.h"
#include "app/time/time_controller.h"
#include "outward/analytics/analytics_controller_impl.h"
#include "outward/analytics/event_dispatcher.h"
#include "outward/community/community.h"
#include "outward/notifications/notification_planner.h"
#include "outward/notifications/push_notification_controller_impl.h"
#include "outward/social/facebook_controller.h"
#include "platform/services/services.h"

namespace calverin {

void BindOutward(IDependencyContrainer& container) {
    // FacebookController, PushNotificationController and PushNotificationProvider each serve three
    // interfaces here. Another interface on one of them needs its own line, since a binding names
    // a single one.
    container.BindSingleton<IAnalyticsEventDispatcher, EngineAnalyticsEventDispatcher>()
        .BindSingleton<IAnalyticsController, AnalyticsController>()
        .BindSingleton<IFacebookController, FacebookController>()
        .BindSingleton<ILaunchScreenLogin, FacebookController>()
        .BindSingleton<ISocialLoginSwitch, FacebookController>()
        .BindSingleton<IPushNotificationController, PushNotificationController>()
        .BindSingleton<INotificationsOffer, PushNotificationController>()
        .BindSingleton<INotificationSwitch, PushNotificationController>()
        .BindSingleton<IPushNotificationProvider, PushNotificationProvider>()
        .BindSingleton<ILivesRestoreNotification, PushNotificationProvider>()
        .BindSingleton<IActionTimerNotifications, PushNotificationProvider>();
}

void BindCommunities(IDependencyContrainer& container) {
    container.BindSingleton<ICommunityFactory, CommunityFactory>();
}

void SetupAnalyticsController(IDependencyContrainer& c) {
    c.Shared<AnalyticsController>().Setup(c.Shared<IPlayerController>(), c.Shared<IChapterController>(),
                                          c.Shared<IPlayerPrefs>());
}

void SetupFacebookController(IDependencyContrainer& c) {
    // Hands over nothing. The call marks the setup as complete, which the controller checks before
    // it creates a task.
    c.Shared<FacebookController>().Setup();
}

void SetupPushNotificationController(IDependencyContrainer& c, IApplication& application) {
    // The provider and the controller each receive the other. The provider comes first, so its
    // setup is given a controller whose own setup follows only below, and should not count on that
    // one being ready.
    c.Shared<PushNotificationProvider>().Setup({application, c.Shared<IInvestigationController>(),
                                                c.Shared<IPlayerController>(), c.Shared<IPushNotificationController>(),
                                                c.Shared<ILivesController>(), c.Shared<IOptionsController>(),
                                                c.Shared<ITimeManager>(), c.Shared<IGameClock>()});
    c.Shared<PushNotificationController>().Setup(
        {Services().notifications(), c.Shared<IOptionsController>(), c.Shared<IInvestigationController>(),
         c.Shared<IPlayerController>(), c.Shared<ISettingsController>(), c.Shared<IApplicationStateManager>(),
         c.Shared<ITimeController>(), c.Shared<ITimeManager>(), c.Shared<IGameClock>(), application,
         c.Shared<IPushNotificationProvider>()});
}

}  // namespace calverin
