// Any bytes, as the JSON of a state machine, must give a machine or a `FormatException`. An animator must then run it
// on an object with a sprite: enter each state, follow each parameter through the transitions, and step short and
// long, whatever its clips animate.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "base/console.h"
#include "base/exceptions.h"
#include "base/json.h"
#include "platform/animator/animator.h"
#include "platform/host/engine.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace {

std::unique_ptr<Engine> gEngine;
std::filesystem::path gDataFolder;

void RemoveDataFolder() {
    gEngine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(gDataFolder, ignored);
}

void Step(Animator& animator) {
    for (const float seconds : {0.f, 1 / 60.f, 0.5f, 7.f}) {
        animator.Update(seconds);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::SetEcho(false);
    gDataFolder = std::filesystem::temp_directory_path() / ("state_machine_fuzzer." + std::to_string(getpid()));
    gEngine = std::make_unique<Engine>(EngineOptions{.dataFolder = gDataFolder.string()});
    std::atexit(RemoveDataFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Ref<StateMachine> machine;
    try {
        machine = StateMachine::Parse(Json::Parse({data, size}));
    } catch (const FormatException&) {
        return 0;
    }
    const Ref<SceneObject> object = gEngine->scene().Create("Animated");
    object->AddComponent<SpriteRenderer>();
    const Ref<Animator> animator = object->AddComponent<Animator>();
    animator->setStateMachine(machine);
    Step(*animator);
    for (const AnimatorState& state : machine->states()) {
        animator->Play(state.name, 0.5f);
        Step(*animator);
    }
    for (const AnimatorParameter& parameter : machine->parameters()) {
        animator->SetTrigger(parameter.name);
        animator->SetBool(parameter.name, true);
        animator->SetFloat(parameter.name, 1);
        Step(*animator);
    }
    object->Destroy();
    gEngine->Step();
    return 0;
}
