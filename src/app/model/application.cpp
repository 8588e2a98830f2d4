#include "app/model/application.h"

#include "base/format.h"
#include "core/injection/container.h"
#include "presentation/animation/tween/tween_manager.h"

namespace calverin {

std::string Application::ToString() const {
    return Concat("Application{managers=Managers{}, services=Services{}, runType=", _runType,
                  ", sessionNum=", _sessionNum, "}");
}

Ref<IApplication> CreateApplication(IDependencyContrainer& container) {
    const Managers managers{
        container.Shared<IResourceManager>(),   container.Shared<ISceneManager>(),
        container.Shared<IWebRequestManager>(), container.Shared<IDirectoryManager>(),
        container.Shared<IObjectManager>(),     container.Shared<IEngineTimeManager>(),
        container.Shared<ITweenManager>(),      container.Shared<IGameplayAnimationManager>(),
    };
    managers.tween.Initialize();
    const ServiceEndPoints services{
        container.Shared<IAuthService>(),     container.Shared<IInfoService>(), container.Shared<IShopService>(),
        container.Shared<IPurchaseService>(), container.Shared<IGameService>(),
    };
    return Make<Application>(managers, services);
}

}  // namespace calverin
