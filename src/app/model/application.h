// The application as a model: its engine managers, its service end points and its session.
#pragma once

#include "base/enum.h"

#include "core/models/model.h"

namespace calverin {

class IAuthService;
class IDirectoryManager;
class IEngineTimeManager;
class IGameService;
class IGameplayAnimationManager;
class IInfoService;
class IObjectManager;
class IPurchaseService;
class IResourceManager;
class ISceneManager;
class IShopService;
class ITweenManager;
class IWebRequestManager;

/// `First` when the player has entered the game for the first time; `Return` also after a long stay in the background.
NAMED_ENUM(ApplicationRunType, None, First, Return);

struct Managers {
    IResourceManager& resourceManager;
    ISceneManager& sceneManager;
    IWebRequestManager& webRequestManager;
    IDirectoryManager& directoryManager;
    IObjectManager& objectManager;
    IEngineTimeManager& engineTimeManager;
    ITweenManager& tween;
    IGameplayAnimationManager& gameplayAnimation;
};

struct ServiceEndPoints {
    IAuthService& auth;
    IInfoService& info;
    IShopService& shop;
    IPurchaseService& purchase;
    IGameService& game;
};

class IApplication : public virtual IBindableModel {
public:
    virtual const Managers& managers() const = 0;
    virtual const ServiceEndPoints& services() const = 0;

    /// Announced as "runType".
    virtual ApplicationRunType runType() const = 0;
    virtual void setRunType(ApplicationRunType value) = 0;
    /// 1 for the first session on this device. Not announced.
    virtual int sessionNum() const = 0;
    virtual void setSessionNum(int value) = 0;
};

class Application final : public Model, public IApplication {
public:
    Application(const Managers& managers, const ServiceEndPoints& services)
        : _managers(managers), _services(services) {}

    const Managers& managers() const override { return _managers; }
    const ServiceEndPoints& services() const override { return _services; }

    ApplicationRunType runType() const override { return _runType; }
    void setRunType(ApplicationRunType value) override { SetProperty(_runType, value, "runType"); }
    int sessionNum() const override { return _sessionNum; }
    void setSessionNum(int value) override { _sessionNum = value; }

    std::string ToString() const override;

private:
    Managers _managers;
    ServiceEndPoints _services;
    ApplicationRunType _runType = ApplicationRunType::None;
    int _sessionNum = 0;
};

}  // namespace calverin
