// Any bytes, as the JSON of a template or scene, must be refused with a `FormatException` or give a template, whatever
// is wrong with its objects, behaviours and fields: the reader reports each problem and leaves the piece out. The
// game's behaviours must then survive being made from it, living a frame and being destroyed.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/composition/behaviours.h"
#include "base/console.h"
#include "base/exceptions.h"
#include "base/json.h"
#include "platform/host/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"

using namespace platform;

namespace {

/// Knows the game's behaviours and holds no content, so a field that names an asset finds none.
std::unique_ptr<Engine> gEngine;
std::filesystem::path gDataFolder;

void RemoveDataFolder() {
    gEngine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(gDataFolder, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::SetEcho(false);
    gDataFolder = std::filesystem::temp_directory_path() / ("template_fuzzer." + std::to_string(getpid()));
    gEngine = std::make_unique<Engine>(EngineOptions{.dataFolder = gDataFolder.string()});
    calverin::RegisterGameBehaviours(gEngine->behaviours());
    std::atexit(RemoveDataFolder);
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
    const Ref<SceneObject> instance = gEngine->scene().Instantiate(*made);
    gEngine->Step();
    instance->Destroy();
    gEngine->Step();
    return 0;
}
