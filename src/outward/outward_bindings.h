// What analytics, notifications and social login add to the container.
#pragma once

namespace calverin {

class IApplication;
class IDependencyContrainer;

/// Needs the engine's managers.
void BindOutward(IDependencyContrainer& container);
/// What the options make their community links with. Needs `ILocalizationManager`.
void BindCommunities(IDependencyContrainer& container);

void SetupAnalyticsController(IDependencyContrainer& container);
void SetupFacebookController(IDependencyContrainer& container);
void SetupPushNotificationController(IDependencyContrainer& container, IApplication& application);

}  // namespace calverin
