// Any bytes, as the JSON of a skeleton, must give skeleton data or a `FormatException`, whatever sprites it names.
// A skeleton must then wear each skin, and play each animation, once and looping, through steps short and long and a
// mix from the one before.
#include "base/console.h"
#include "base/exceptions.h"
#include "base/json.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"

using namespace platform;

namespace {

/// Every path names this sprite, so that the skeleton's own faults are what the reader meets.
Ref<Sprite> gSprite;

void ShowImages(const Skeleton& skeleton) {
    skeleton.ForEachImage([](const SkeletonImage&) {});
    skeleton.Bounds();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::SetEcho(Echo::Nothing);
    gSprite = Make<Sprite>(Make<Texture>(PixelSize{64, 32}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Ref<SkeletonData> skeletonData;
    try {
        skeletonData = SkeletonData::Parse(Json::Parse({data, size}), [](const std::string&) { return gSprite; });
    } catch (const FormatException&) {
        return 0;
    }
    const Ref<Skeleton> skeleton = Make<Skeleton>(skeletonData);
    for (const Skin& skin : skeletonData->skins()) {
        skeleton->SetSkin(skin.name);
        ShowImages(*skeleton);
    }
    const Ref<AnimationState> state = Make<AnimationState>(skeleton);
    for (const SkeletonClip& animation : skeletonData->animations()) {
        for (const bool loop : {false, true}) {
            state->SetAnimation(animation.name, loop);
            for (const float step : {0.f, 1 / 60.f, 0.5f, 7.f}) {
                state->Update(step);
                ShowImages(*skeleton);
            }
        }
    }
    state->SetEmptyAnimation(0.2f);
    state->Update(1);
    return 0;
}
