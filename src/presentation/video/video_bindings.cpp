/*
 * Sets video up in two steps: BindVideo registers the manager, controller and task factory, then
 * SetupVideoController hands the controller its services. The order matters, because the second
 * step takes the controller and factory from the container.
 */
#include "presentation/video/video_bindings.h"

#include "app/engine/manager_object.h"
#include "presentation/video/engine_video_manager.h"
#include "presentation/video/video_controller.h"
#include "presentation/video/video_task_factory.h"

namespace calverin {

void BindVideo(IDependencyContrainer& container) {
    container.BindTo<IVideoManager>(CreateManagerObject<EngineVideoManager>("VideoManager"))
        .BindSingleton<IVideoController, VideoController>()
        .BindSingleton<VideoTaskFactory>();
}

void SetupVideoController(IDependencyContrainer& container) {
    container.Shared<VideoController>().Setup(container.Shared<ILocalizationManager>(),
                                              container.Shared<IScreenManager>(), container.Shared<VideoTaskFactory>());
}

}  // namespace calverin
