// The checks that need the game: what its readers refuse, and what would stall play.
//
// To add one, write a function that takes the `Inspection` and list it in `kChecks` of check.cpp. A field marked
// `Names("kind")` gets its check from `kNameChecks` of template_checks.cpp.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "content/sources/catalogue.h"

namespace calverin::content {

/// What a check works with. An engine is running and `Assets()` holds the whole pack.
class Inspection {
public:
    /// `scope` names the sources, or folders of them, to look at; all when it is empty.
    Inspection(const Catalogue& catalogue, std::vector<Path> scope, Problems& problems);

    const Catalogue& catalogue() const { return _catalogue; }
    bool isComplete() const { return _scope.empty(); }

    /// Visits the assets in scope whose path ends so. What `visit` throws is reported at the asset's source.
    void ForEach(std::string_view pathEnd, const std::function<void(const SourceAsset&)>& visit);
    bool Covers(const Location& where) const;
    /// Runs `work`; what it throws is reported at `where`.
    void Guard(const Location& where, const std::function<void()>& work) { _problems.Guard(where, work); }
    void Report(const Location& where, std::string message);

private:
    const Catalogue& _catalogue;
    std::vector<Path> _scope;
    Problems& _problems;
};

/// Checks a pack that is up to date with the catalogue.
void CheckContent(const Catalogue& catalogue, const Path& pack, const std::vector<Path>& scope, Problems& problems);

}  // namespace calverin::content
