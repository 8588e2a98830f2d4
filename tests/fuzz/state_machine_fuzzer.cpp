// Any bytes, as the JSON of a state machine, must give a machine or a `FormatException`. An animator must then run it
// on an object with a sprite: enter each state, follow each parameter through the transitions, and step short and
// long, whatever its clips animate.
#include "base/console.h"
#include "base/exceptions.h"
#include "base/json.h"
#include "fuzz/fuzz_engine.h"
#include "platform/animator/animator.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace {

void Step(Animator& animator) {
    for (const float seconds : {0.f, 1 / 60.f, 0.5f, 7.f}) {
        animator.Update(seconds);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::SetEcho(Echo::Nothing);
    fuzz::StartEngine("state_machine_fuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Ref<StateMachine> machine;
    try {
        machine = StateMachine::Parse(Json::Parse({data, size}));
    } catch (const FormatException&) {
        return 0;
    }
    const Ref<SceneObject> object = fuzz::gEngine->scene().Create("Animated");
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
    fuzz::gEngine->Step();
    return 0;
}
