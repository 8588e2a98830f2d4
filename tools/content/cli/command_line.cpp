/*
 * Parses the arguments and runs the chosen subcommand: one compiles the sources into the pack, the
 * other draws chosen pictures onto a sheet. The subcommands are callbacks of the parser, so their
 * work happens inside Run, and a program has to add its own before calling it. Faults in the
 * sources gather in one shared list, while other failures come as exceptions; Run prints them and
 * turns either into exit code 1. Finished products go through the folder that cache() settles on
 * when it is first needed.
 */
#include "content/cli/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/console.h"
#include "base/text.h"
#include "content/media/contact_sheet.h"
#include "content/pack/pack_builder.h"
#include "platform/assets/bundle_format.h"
#include "platform/host/command_line.h"

namespace calverin::content {
namespace {

// The parser writes into these fields, so the values here are the defaults of the options.
struct SheetRequest {
    std::vector<std::string> filters;
    Path output = "sheet.png";
    float scale = 1;
    std::string background = "#4a4270";
};

// A filter may match anywhere in the asset's path or in its source's, the latter with "content/"
// before it, and upper and lower case differ. A picture that several filters match comes once, and
// the order is the catalogue's, not that of the filters. The pointers lead into the catalogue,
// which has to outlive them.
std::vector<const SourceAsset*> ChooseImages(const Catalogue& catalogue, const std::vector<std::string>& filters) {
    std::vector<const SourceAsset*> images;
    for (const auto& entry : catalogue.assets) {
        const SourceAsset& asset = entry.second;
        const auto matches = [&](const std::string& filter) {
            return asset.path.find(filter) != std::string::npos ||
                   ("content/" + asset.origin.file).find(filter) != std::string::npos;
        };
        if (asset.kind == AssetKind::Image && std::any_of(filters.begin(), filters.end(), matches)) {
            images.push_back(&asset);
        }
    }
    if (images.empty()) {
        throw ContentError("no picture has such a name or source");
    }
    return images;
}

void WriteSheet(const SheetRequest& request, const Catalogue& catalogue, const Products& products, Problems& problems) {
    // A write would only find the file missing, and after the sprites are drawn.
    std::error_code error;
    // A bare name such as "sheet.png" has no folder; nothing is created then, and the error stays
    // clear.
    if (const Path folder = request.output.parent_path(); !folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    if (error) {
        throw ContentError(fmt::format("Cannot write {}: {}", request.output.string(), error.message()));
    }
    const std::vector<const SourceAsset*> images = ChooseImages(catalogue, request.filters);
    products.Prepare(images, {}, problems);
    // The same list went through ReadSources, so a fault in any source stops the sheet, not only
    // one in the chosen pictures.
    if (!problems.empty()) {
        return;
    }
    std::vector<SheetItem> items;
    for (const SourceAsset* image : images) {
        const Picture picture = Picture::FromFileBytes(products.BytesOf(*image));
        items.push_back({Path(image->path).stem(), picture.ToPng(), picture.width(), picture.height()});
    }
    WriteFile(request.output, DrawContactSheet(items, request.scale, request.background).ToPng());
}

}  // namespace

CLI::Validator NumberFrom(double least, double most) {
    return CLI::Validator(
        [least, most](const std::string& text) -> std::string {
            const std::optional<double> number = ParseNumber<double>(text);
            // Asks what must hold rather than what must not: "nan" makes both comparisons false
            // and so ends at the message. Both bounds are allowed themselves.
            if (number && *number >= least && *number <= most) {
                return {};
            }
            return fmt::format("Value {} is no number from {} to {}", text, least, most);
        },
        fmt::format("NUMBER in [{} - {}]", least, most));
}

CommandLine::CommandLine(const std::string& description)
    : _app(std::make_unique<CLI::App>(description)), _pack(DefaultPackFolder()) {
    // The build folder has a link to the checkout.
    const Path ownSources = ProgramFolder().parent_path() / "source/content";
    // The option --sources replaces only the folder; the list beside it keeps the program's own
    // sources.
    _sources = {ownSources, {ownSources}};

    // Exactly one subcommand has to be given. Falling through lets the shared options stand after
    // it too, as in "build --pack folder". Subcommands inherit this when they are created, so it
    // is set before the first is added.
    _app->require_subcommand(1)->fallthrough();
    _app->add_option("--sources", _sources.folder, "The folder of sources")
        ->check(platform::ReadablePath(platform::PathKind::Folder));
    _app->add_option("--pack", _pack, "The folder of the pack");
    _app->add_option("--cache", _cache,
                     "The folder that keeps finished pictures, sounds and videos; by default $CALVERIN_CONTENT_CACHE, "
                     "or calverin-content in $XDG_CACHE_HOME or ~/.cache");
    _app->add_subcommand("build", "Compile the sources into the pack")->callback([this] { Build(); });
    AddSheetCommand();
}

// Defined here because the header only declares CLI::App, and a unique_ptr cannot delete an
// incomplete type.
CommandLine::~CommandLine() = default;

void CommandLine::AddSheetCommand() {
    // Both the parser and the callback use the request after this method has returned; the
    // callback's copy of the pointer keeps it alive.
    const auto request = std::make_shared<SheetRequest>();
    CLI::App* sheet = _app->add_subcommand("sheet", "Draw sprites side by side into a PNG file");
    sheet->add_option("filter", request->filters, "Part of a sprite's path, or of its source's")->required();
    sheet->add_option("-o,--output", request->output, "The PNG file")->capture_default_str();
    sheet->add_option("--scale", request->scale, "Enlarge or reduce")->check(NumberFrom(0.05, 8));
    sheet->add_option("--background", request->background, "A colour")->capture_default_str();
    sheet->callback(
        [this, request] { WriteSheet(*request, ReadSources(_sources, _problems), Products(cache()), _problems); });
}

// The catalogue is returned even when there are problems and the pack was not built, so callers
// have to look at problems() before they rely on the pack.
Catalogue CommandLine::Build() {
    Catalogue catalogue = ReadSources(_sources, _problems);
    if (_problems.empty()) {
        const auto [made, written] = BuildPack(catalogue, Products(cache()), _pack, _problems);
        // Prints nothing when the pack was already up to date.
        if (written > 0) {
            fmt::print("{} assets, {} of them made anew; {} files written\n", catalogue.assets.size(), made, written);
        }
    }
    return catalogue;
}

// The first call fills _cache and later ones find it filled, so the note about a private folder is
// printed once at most.
Cache CommandLine::cache() {
    if (_cache.empty()) {
        if (std::optional<Path> folder = Cache::DefaultFolder()) {
            _cache = std::move(*folder);
        } else {
            // A member owns the folder, since its path is still in use after this call.
            _privateCache = std::make_unique<PrivateCacheFolder>();
            _cache = _privateCache->path();
            fmt::print(stderr,
                       "note: the home folder cannot be written, so nothing made now is kept for the next build; set "
                       "CALVERIN_CONTENT_CACHE or XDG_CACHE_HOME to a folder of your own to keep it\n");
        }
    }
    return Cache(_cache);
}

std::string CommandLine::UnknownSubcommand(const std::string& word) const {
    std::string known;
    // The filter that accepts everything matters: without one, the parser lists only the
    // subcommands that were given, and here there were none. In calverin-content, "bild" is
    // answered with "build, sheet, check, dump, preview".
    for (const CLI::App* command : _app->get_subcommands([](const CLI::App*) { return true; })) {
        known += (known.empty() ? "" : ", ") + command->get_name();
    }
    return fmt::format("{} is no subcommand; these are: {}", word, known);
}

int CommandLine::Run(int argc, char** argv) {
    std::string failure;
    try {
        platform::ParseCommandLine(*_app, argc, argv);
    } catch (const CLI::Success& request) {
        // A request for help comes as an exception too; the parser prints the text and gives the
        // exit code.
        return _app->exit(request);
    } catch (const CLI::RequiredError& error) {
        // A word that names no subcommand is left over, and the parser would only say that one is missing.
        const std::vector<std::string> words = _app->remaining();
        // Words left over point to a mistyped subcommand only when none was recognised. For
        // "sheet" without a filter the parser's own message stays, as it names what is missing.
        failure = words.empty() || !_app->get_subcommands().empty() ? error.what() : UnknownSubcommand(words.front());
    } catch (const std::exception& error) {
        // Takes what the callbacks throw as well, since they run during the parsing.
        failure = error.what();
    }
    // One line each, whatever the names in them hold.
    for (const std::string& problem : _problems.Describe()) {
        platform::PrintErrorLine("error: ", fmt::format("{}/{}", _sources.folder.filename().string(), problem));
    }
    // Beside recorded problems the failure is not printed, but the exit code is still 1.
    if (!failure.empty() && _problems.empty()) {
        platform::PrintErrorLine("error: ", failure);
    }
    return failure.empty() && _problems.empty() ? 0 : 1;
}

}  // namespace calverin::content
