// A small tree of sources beside the game's own kit, with a pack and a cache of its own.
#pragma once

#include <gmock/gmock.h>

#include "content/pack/pack_builder.h"
#include "content/sources/source_tree.h"
#include "harness/test_files.h"

namespace calverin::content {

class ContentFixture : public testing::Test {
protected:
    /// Declares the sprite "Dot": a red square of 10 pixels on a picture of 40 x 20.
    static constexpr const char* kDotSource = R"(
        local d = require "kit.draw"
        sprite("Dot", {40, 20, corner = true, pivot = {0, 1}}, d.fill(d.rect(4, 6, 10, 10), "#ff0000"))
    )";

    Path sources() const { return _folder / "content"; }
    Path pack() const { return _folder / "pack"; }
    Path cache() const { return _folder / "cache"; }

    void Write(const Path& source, std::string_view text) const { WriteFile(sources() / source, text); }

    /// Returns the problems.
    std::vector<std::string> TryBuild() {
        Problems problems;
        catalogue = ReadSources({sources(), {SourcePath("content")}, limits}, problems);
        summary = problems.empty() ? BuildPack(catalogue, products(), pack(), problems) : BuildSummary{};
        return problems.Describe();
    }

    void Build() { ASSERT_THAT(TryBuild(), testing::IsEmpty()); }

    /// Over the cache of the fixture; what they note goes to `notes`.
    Products products() {
        return Products(Cache(cache()), [this](const std::string& line) { notes.push_back(line); });
    }

    LuaLimits limits;
    Catalogue catalogue;
    std::vector<std::string> notes;
    BuildSummary summary;

private:
    TempFolder _folder;
};

}  // namespace calverin::content
