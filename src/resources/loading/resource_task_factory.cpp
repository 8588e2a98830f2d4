/*
 * Makes the tasks that load, download, parse and delete resources. Most go through `Create`, which
 * gets the arguments for the task's `Setup`, while the resource loader and the level parser have
 * no `Setup` and take everything in their constructors. Services are resolved in the call that
 * needs them.
 */
#include "resources/loading/resource_task_factory.h"

#include "app/options/options_controller.h"
#include "resources/bundles/load_bundle_task.h"
#include "resources/bundles/load_chapter_resources_task.h"
#include "resources/loading/deserializator.h"
#include "resources/loading/file_tasks.h"
#include "resources/loading/load_resource_task.h"
#include "resources/loading/load_scene_task.h"
#include "resources/loading/web_load_tasks.h"
#include "resources/path_resolver.h"

namespace calverin {

Ref<ITask> ResourceTaskFactory::CreateLoadResource(Ref<IAnyResource> resource) {
    // The task keeps plain references to the two services and to this factory, so all three must
    // outlive it. It comes back to the factory for `CreateLevelDataParser` once the bytes of a
    // level file are there.
    return Make<LoadResourceTask>(Require(std::move(resource), "resource"), *Resolve<IResourceController>(),
                                  *Resolve<IPathResolver>(), *this);
}

Ref<ITask> ResourceTaskFactory::CreateLoadText(std::string resourcePath) {
    return Create<LoadTextTask>(std::move(resourcePath));
}

Ref<ITask> ResourceTaskFactory::CreateLoadSprite(std::string resourcePath) {
    return Create<LoadSpriteTask>(std::move(resourcePath));
}

Ref<ITask> ResourceTaskFactory::CreateLoadBinary(std::string resourcePath) {
    return Create<LoadBinaryTask>(std::move(resourcePath));
}

Ref<ITask> ResourceTaskFactory::CreateLoadAudioClip(std::string resourcePath) {
    return Create<LoadAudioClipTask>(std::move(resourcePath));
}

Ref<ITask> ResourceTaskFactory::CreateLoadVideoClip(std::string resourcePath) {
    return Create<LoadVideoClipTask>(std::move(resourcePath));
}

Ref<ITask> ResourceTaskFactory::CreateLoadScene(std::string scenePath) {
    return Create<LoadSceneTask>(std::move(scenePath));
}

Ref<ITask> ResourceTaskFactory::CreateLevelDataParser(std::string bytes) {
    // The deserializator is resolved only now, so the one bound at the time of this call reads the
    // bytes. The task shares its ownership until disposed.
    return Make<DeserializeParseTask>(Resolve<IDeserializator>(), std::move(bytes));
}

Ref<IProgressTask> ResourceTaskFactory::CreateLoadChapterResource(ChapterResources chapter,
                                                                  ProgressOptions progressOptions, bool keepInMemory) {
    // The current options are fetched for each call, so the caller need not supply them.
    return Create<LoadChapterResourcesTask>(*Resolve<IOptionsController>()->options(), std::move(chapter),
                                            progressOptions, keepInMemory);
}

Ref<ITask> ResourceTaskFactory::CreateDownloadFile(std::string filePath, std::string targetPath) {
    // `filePath` is the remote source and `targetPath` the place on the device; swapping them
    // would still compile, as both are strings.
    return Create<DownloadFileTask>(std::move(filePath), std::move(targetPath));
}

Ref<ITask> ResourceTaskFactory::CreateDeleteFile(std::string filePath) {
    // An empty path is refused by `Setup`, but a missing file shows only when the task runs.
    return Create<DeleteLocalFileTask>(std::move(filePath));
}

Ref<IProgressTask> ResourceTaskFactory::CreateLoadAssetBundle(std::string fileName, bool takeContent) {
    return Create<LoadBundleByNameTask>(std::move(fileName), takeContent);
}

}  // namespace calverin
