/*
 * Starts an engine on the pack's folder and registers the game's behaviours before it hands the
 * bundles to `Assets()`, which needs a running engine.
 */
#include "content/inspect/pack_engine.h"

#include "app/composition/behaviours.h"
#include "content/pack/bundle_plan.h"
#include "platform/assets/asset_bundle.h"

namespace calverin::content {

std::unique_ptr<Engine> OpenPack(const Path& pack) {
    auto engine = std::make_unique<Engine>(EngineOptions{.contentFolder = pack});
    RegisterGameBehaviours(engine->behaviours());
    for (const auto& file : std::filesystem::directory_iterator(pack / kBundlesFolder)) {
        Assets().Hold(Make<AssetBundle>(file.path()));
    }
    return engine;
}

}  // namespace calverin::content
