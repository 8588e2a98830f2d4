/*
 * Runs a fixed row of checks over the catalogue and the built pack. CheckContent opens the pack
 * and hands one Inspection to each check in turn; through it they visit the assets in scope and
 * report into the caller's list of problems.
 */
#include "content/inspect/check.h"

#include <algorithm>

#include "content/inspect/element_introductions.h"
#include "content/inspect/language_checks.h"
#include "content/inspect/level_checks.h"
#include "content/inspect/pack_engine.h"
#include "content/inspect/product_checks.h"
#include "content/inspect/story_checks.h"
#include "content/inspect/template_checks.h"

namespace calverin::content {
namespace {

// They run in this order, and a new check takes part only once it is listed here.
constexpr void (*kChecks[])(Inspection&) = {
    CheckTranslations, CheckTextsOfCode,          CheckLocalizedAssets, CheckAnimations, CheckTemplates,
    CheckLevels,       CheckElementIntroductions, CheckStories,         CheckDashes,     CheckCountsInNames,
};

}  // namespace

Inspection::Inspection(const Catalogue& catalogue, std::vector<Path> scope, Problems& problems)
    : _catalogue(catalogue), _scope(std::move(scope)), _problems(problems) {}

// For the part "ui", the file "ui/a/x" is "a/x" and covered; for the part "levels" it is
// "../ui/a/x" and is not.
bool Inspection::Covers(const Location& where) const {
    return isComplete() || std::any_of(_scope.begin(), _scope.end(), [&](const Path& part) {
               return !Path(where.file).lexically_relative(part).string().starts_with("..");
           });
}

void Inspection::ForEach(std::string_view pathEnd, const std::function<void(const SourceAsset&)>& visit) {
    for (const auto& entry : _catalogue.assets) {
        const SourceAsset& asset = entry.second;
        if (asset.path.ends_with(pathEnd) && Covers(asset.origin)) {
            _problems.Guard(asset.origin, [&] { visit(asset); });
        }
    }
}

void Inspection::Report(const Location& where, std::string message) {
    _problems.Add(where, std::move(message));
}

void CheckContent(const Catalogue& catalogue, const Path& pack, const std::vector<Path>& scope, Problems& problems) {
    // Not handed to the checks, but kept open until the last of them has run.
    const std::unique_ptr<Engine> engine = OpenPack(pack);
    Inspection inspection(catalogue, scope, problems);
    for (const auto check : kChecks) {
        check(inspection);
    }
}

}  // namespace calverin::content
