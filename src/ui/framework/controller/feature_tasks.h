// The tasks that the UI controller hands out for other features. Each feature binds its class to the interface here,
// per resolve: `container.BindTo<IShowChapterTitleTask, ShowChapterTitleTask>()`.
#pragma once

#include <string>

#include "core/tasks/task.h"
#include "ui/framework/views/preloader_types.h"
#include "ui/framework/windows/alert_option.h"

namespace calverin {

class IChapter;
class IComics;
class ILocationInfo;
class IMainPreloaderView;
class IMission;
class UIHint;

/// A task that also waits for a signal from outside.
class ICanBeReadyTask : public virtual ITask {
public:
    virtual void Ready() = 0;
};

class IShowLaunchScreenTask : public virtual ICanBeReadyTask {
public:
    virtual void Setup(Ref<IComics> comics) = 0;
    virtual void SetComics(Ref<IComics> comics) = 0;
};

class IShowInvestigationLaunchScreenTask : public virtual IShowLaunchScreenTask {};
class IShowLocationLaunchScreenTask : public virtual IShowLaunchScreenTask {};

class IShowMainLaunchScreenTask : public virtual ITask {
public:
    virtual void Setup() = 0;
};

class IWaitForMainLaunchScreenShowStateTask : public virtual ITask {
public:
    virtual void Setup(MainLaunchScreenShowState requireState) = 0;
};

class IShowMainPreloaderErrorTask : public virtual ITask {
public:
    virtual void Setup(Ref<IMainPreloaderView> mainPreloaderView, std::string message, bool showRetry,
                       AlertIconType iconType) = 0;
};

class IShowGameTitlePreloaderTask : public virtual ICanBeReadyTask {
public:
    virtual void Setup(bool skipShowAnimation, float idleDelaySeconds, Action showDidComplete) = 0;
};

class IShowLocationTimeTask : public virtual ITask {
public:
    virtual void Setup(Ref<ILocationInfo> locationInfo) = 0;
};

class IShowChapterTitleTask : public virtual ITask {
public:
    virtual void Setup(Ref<IChapter> chapter) = 0;
};

class IShowNewMissionHintTask : public virtual ITask {
public:
    /// `hint` is a `UINewMissionHint`.
    virtual void Setup(Ref<UIHint> hint, Ref<IMission> mission, Ref<IChapter> chapter) = 0;
};

}  // namespace calverin
