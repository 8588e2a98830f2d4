/*
 * Holds the helpers that are the same for every implementation of the controller, built on its
 * virtual methods and its cache lookup.
 */
#include "resources/resource_controller.h"

#include "platform/audio/audio_clip.h"

namespace calverin {

Ref<ITask> IResourceController::CreateResourceLoader(const Ref<IAnyResource>& resource) {
    // The qualified name is needed, as the member template `IsResourceLoaded` hides the free
    // function.
    return !resource || calverin::IsResourceLoaded(resource) ? nullptr : CreateLoadResource(resource);
}

void IResourceController::ClearSoundEffect(SoundEffect soundEffect) {
    if (soundEffect == SoundEffect::None) {
        ThrowInvalidEnum("soundEffect", soundEffect);
    }
    ClearSoundEffect(Asset::SoundEffect(soundEffect));
}

void IResourceController::ClearSoundTrack(const Asset& asset) {
    // `GetResource` makes a missing entry, so clearing a sound that was never requested leaves an
    // empty one in the cache.
    ClearIfNotCaptured(GetResource<AudioClip>(asset));
}

void IResourceController::ThrowDataMismatch(std::string_view requested, const IAnyResource& cached) {
    throw ArgumentException(Concat("Requested resource doesn't match with existing resource type. (requested type: ",
                                   requested, " resource type: ", cached.ToString()));
}

}  // namespace calverin
