/*
 * Loads a built pack as the game does, bundle by bundle from a URL, first from a folder and then
 * twice from a local HTTP server. Each round starts a new engine on the same data folder, so what
 * one round downloads is there for the next.
 */
#include "content/content_fixture.h"
#include "content/pack/bundle_plan.h"
#include "harness/http_server.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_request.h"
#include "platform/host/engine.h"
#include "platform/net/url.h"
#include "platform/render/sprite.h"

namespace calverin::content {
namespace {

class ServedPack : public ContentFixture {
protected:
    /// Starts an engine on the same data as before, and takes a sprite from the pack at `baseUrl` as the game would.
    Vec2 SizeOfDotFrom(const std::string& baseUrl) const {
        Engine engine({.dataFolder = _data.path(), .contentFolder = pack()});
        Ref<AssetBundle> bundle;
        // The order counts: the manifest's bundle comes first, and the last one, assets@x2, is
        // what `bundle` holds after the loop.
        for (const char* name : {"Android", "assets", "assets@x2"}) {
            const auto request = Make<BundleRequest>(baseUrl + "Bundles/62/Android/" + name, 62);
            request->Send();
            while (!request->isDone()) {
                engine.Step();
            }
            bundle = request->GetContent();
        }
        return bundle->LoadAsset<Sprite>(fmt::format("{}Icons/Dot@x2.png", kBundleRoot))->size();
    }

private:
    TempFolder _data;
};

TEST_F(ServedPack, LoadsFromAFolderFromAServerAndThenFromTheCache) {
    Write("assets/Icons/dots.lua", kDotSource);
    Build();
    const HttpServer server(pack());

    for (const std::string& baseUrl : {ToAbsoluteUrl((pack() / "").string()), server.url(), server.url()}) {
        EXPECT_EQ(SizeOfDotFrom(baseUrl), Vec2(40, 20)) << baseUrl;
    }
    // The folder asks nothing of the server, the first round on it fetches three bundles, and the
    // second finds them cached: 0 + 3 + 0.
    EXPECT_THAT(server.requests(), testing::SizeIs(3));
}

}  // namespace
}  // namespace calverin::content
