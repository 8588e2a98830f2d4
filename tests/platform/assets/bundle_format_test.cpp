#include "platform/assets/bundle_format.h"

#include <gmock/gmock.h>

#include "base/exceptions.h"

namespace platform {
namespace {

/// The index as it reads back, or the fault that refused it.
std::string IndexOf(std::string_view json) {
    try {
        return BundleIndex::FromJson(json).ToJson();
    } catch (const FormatException& fault) {
        return "refused";
    }
}

// Every field of a bundle's index, each in the forms that a damaged bundle may hold. The bundle's digest is checked
// first, so these come only from a pack built from such sources, or changed under the game: each is refused whole.
TEST(BundleIndex, AnIndexOfAnyOtherFormIsRefused) {
    constexpr std::string_view kRefused = "refused";
    const struct {
        std::string_view json;
        std::string_view index;
    } cases[] = {
        {R"({"name":"assets","scenes":["Assets/Scenes/Harbour.scene"],"aliases":{"a@x2":"a"}})",
         R"({"name":"assets","scenes":["Assets/Scenes/Harbour.scene"],"aliases":{"a@x2":"a"}})"},
        {R"({"name":"assets"})", R"({"name":"assets","scenes":[],"aliases":{}})"},
        {R"({"name":"assets","scenes":null,"aliases":null})", R"({"name":"assets","scenes":[],"aliases":{}})"},
        {"", kRefused},
        {"[]", kRefused},
        {R"("assets")", kRefused},
        // The name.
        {R"({"scenes":[]})", kRefused},
        {R"({"name":null})", kRefused},
        {R"({"name":62})", kRefused},
        {R"({"name":["assets"]})", kRefused},
        {R"({"name":""})", kRefused},
        {R"({"name":".."})", kRefused},
        {R"({"name":"Android/assets"})", kRefused},
        {R"({"name":"assets\\x"})", kRefused},
        {R"({"name":"as\u0000sets"})", kRefused},
        {"{\"name\":\"\xff\"}", kRefused},
        {R"({"name":"assets","name":"assets@x2"})", kRefused},
        // The scenes.
        {R"({"name":"assets","scenes":"Assets/Scenes/Harbour.scene"})", kRefused},
        {R"({"name":"assets","scenes":[1]})", kRefused},
        {R"({"name":"assets","scenes":[null]})", kRefused},
        {R"({"name":"assets","scenes":["a.scene","a.scene"]})", kRefused},
        {R"({"name":"assets","scenes":["a.scene"],"scenes":["b.scene"]})", kRefused},
        // The aliases.
        {R"({"name":"assets","aliases":["a"]})", kRefused},
        {R"({"name":"assets","aliases":{"a@x2":1}})", kRefused},
        {R"({"name":"assets","aliases":{"a@x2":null}})", kRefused},
        {R"({"name":"assets","aliases":{"a@x2":"a","a@x2":"b"}})", kRefused},
        {R"({"name":"assets","aliases":{},"aliases":{"a@x2":"b"}})", kRefused},
    };
    for (const auto& [json, index] : cases) {
        EXPECT_EQ(IndexOf(json), index) << json;
    }
}

// The manifest names each bundle that the pack holds, once.
TEST(BundleManifest, AManifestOfAnyOtherFormIsRefused) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(ManifestFromJson(R"({"bundles":["assets","assets@x2"]})"), (Names{"assets", "assets@x2"}));
    for (const std::string_view json :
         {"", "[]", "{}", R"({"bundles":null})", R"({"bundles":"assets"})", R"({"bundles":[62]})",
          R"({"bundles":[""]})", R"({"bundles":["../assets"]})", R"({"bundles":["assets","assets"]})",
          R"({"bundles":["assets"],"bundles":["assets@x2"]})"}) {
        EXPECT_THROW(ManifestFromJson(json), FormatException) << json;
    }
}

}  // namespace
}  // namespace platform
