// Any bytes, as the JSON of a template or scene, must be refused with a `FormatException` or give a template, whatever
// is wrong with its objects, behaviours and fields: the reader reports each problem and leaves the piece out. The
// game's behaviours must then survive being made from it, living a frame and being destroyed.
#include "app/composition/behaviours.h"
#include "base/console.h"
#include "base/exceptions.h"
#include "base/json.h"
#include "fuzz/fuzz_engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"

using namespace platform;

/// The engine knows the game's behaviours and holds no content, so a field that names an asset finds none.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::SetEcho(Echo::Nothing);
    Engine& engine = fuzz::StartEngine("template_fuzzer");
    calverin::RegisterGameBehaviours(engine.behaviours());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Json json;
    try {
        json = Json::Parse({data, size});
    } catch (const FormatException&) {
        return 0;
    }
    const TemplateInspector inspector{
        .onProblem = [](const std::string&, const std::string&) {},
        .onName = [](const std::string&, std::string_view, const std::string&, Behaviour&) {},
    };
    Ref<Template> made;
    try {
        made = Template::FromJson(json, inspector);
    } catch (const FormatException&) {
        return 0;
    }
    const Ref<SceneObject> instance = fuzz::gEngine->scene().Instantiate(*made);
    fuzz::gEngine->Step();
    instance->Destroy();
    fuzz::gEngine->Step();
    return 0;
}
