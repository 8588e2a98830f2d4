/*
 * Reads packing settings from an SVG's opening tag and packs sprites onto pages. PackAtlas trims
 * each sprite, puts large ones on pages of their own at once, and sorts the others by height; then
 * it fills shelves and adds a page in turn until none are left. Each sprite's settings travel
 * through as JSON and come out with its page, rectangle, full size and offset added. Placements
 * point at the caller's sprites, so those must stay in place while packing runs.
 */
#include "content/media/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "base/text.h"
#include "content/sources/problems.h"

namespace calverin::content {
namespace {

constexpr int kPageSide = 2048;
// With a rim of 2 on both sides, 1020 becomes 1024, half a page side, so four of the largest
// shared sprites fill a page exactly. Raising this or the rim alone breaks that fit.
constexpr int kLargestSharedSide = 1020;
constexpr int kSpriteRim = 2;

struct Placement {
    const AtlasSprite* sprite;
    PixelBox visible;
    /// Of the rim's top left corner.
    int x = 0;
    int y = 0;

    int outerWidth() const { return visible.width + 2 * kSpriteRim; }
    int outerHeight() const { return visible.height + 2 * kSpriteRim; }
    bool isLarge() const { return std::max(visible.width, visible.height) > kLargestSharedSide; }
};

// Null when the attribute is absent, an error when it is malformed. For data-pivot="0.5 0" and a
// count of 2 it returns the array [0.5, 0].
Json NumbersOfAttribute(std::string_view tag, std::string_view attribute, size_t count) {
    const size_t found = tag.find(fmt::format("{}=", attribute));
    if (found == std::string_view::npos) {
        return {};
    }
    const std::string_view quoted = tag.substr(found + attribute.size() + 1);
    // The closing quote must be the same character as the opening one. The search starts at 1 to
    // pass the opening one, and an empty rest is caught before quoted[0] is read.
    const size_t end = quoted.empty() ? std::string_view::npos : quoted.find(quoted[0], 1);
    if ((!quoted.starts_with('"') && !quoted.starts_with('\'')) || end == std::string_view::npos) {
        throw ContentError(fmt::format("{} takes its numbers in quotes", attribute));
    }
    Json numbers = Json::Array();
    for (const std::string_view word : Split(quoted.substr(1, end - 1), ' ', SplitMode::SkipEmpty)) {
        const auto number = ParseNumber<double>(word);
        if (!number || !std::isfinite(*number)) {
            throw ContentError(fmt::format("{} holds \"{}\", which is no number", attribute, word));
        }
        numbers.Append(*number);
    }
    if (numbers.items().size() != count) {
        throw ContentError(fmt::format("{} takes {} numbers", attribute, count));
    }
    // A single number comes back bare and not as an array, so PackAtlas can read "trim" with
    // FloatOr.
    return count == 1 ? numbers.items().front() : numbers;
}

/// Wide enough for the page to come out about square.
int ShelfWidth(std::span<const Placement> placements) {
    double area = 0;
    int widest = 0;
    for (const Placement& placement : placements) {
        area += placement.outerWidth() * placement.outerHeight();
        widest = std::max(widest, placement.outerWidth());
    }
    // Four sprites of 100 by 100 with their rims have an area of 40000, so the width is about 240:
    // two to a shelf, and a page of 200 by 200. The lower bound lets the widest sprite fit on a
    // shelf; std::clamp needs it to be at most kPageSide, which holds for shared sprites.
    return std::clamp(static_cast<int>(std::sqrt(area) * 1.2), widest, kPageSide);
}

/// Lays the placements, tallest first, on shelves until the page is full. Returns how many fit.
size_t FillShelves(std::span<Placement> placements) {
    const int width = ShelfWidth(placements);
    int x = 0;
    int shelfTop = 0;
    int shelfBottom = 0;
    for (size_t index = 0; index < placements.size(); ++index) {
        Placement& placement = placements[index];
        // A new shelf starts under the tallest sprite so far. As the tallest come first, a shelf's
        // first sprite sets its height and little room is lost beside it.
        if (x + placement.outerWidth() > width) {
            x = 0;
            shelfTop = shelfBottom;
        }
        shelfBottom = std::max(shelfBottom, shelfTop + placement.outerHeight());
        // This sprite and those after it stay for the next page. The first one fits, being at most
        // 1024 high, so the count is at least 1 and the loop in PackAtlas comes to an end.
        if (shelfBottom > kPageSide) {
            return index;
        }
        placement.x = std::exchange(x, x + placement.outerWidth());
        placement.y = shelfTop;
    }
    return placements.size();
}

// The page is only as large as its contents. A sprite alone on its page passes a rim of 0 and
// keeps its position at 0, 0.
void AddPage(Atlas& atlas, std::span<const Placement> placements, int rim) {
    int width = 0;
    int height = 0;
    for (const Placement& placement : placements) {
        width = std::max(width, placement.x + placement.visible.width + 2 * rim);
        height = std::max(height, placement.y + placement.visible.height + 2 * rim);
    }
    Picture page(width, height);
    for (const auto& [sprite, visible, x, y] : placements) {
        page.Paste(sprite->picture, visible, x + rim, y + rim, rim);
        Json entry = sprite->settings;
        // The number of pages so far is the index of this one, so the page may be pushed only
        // after the loop.
        entry.Set("page", atlas.pages.size());
        // The rectangle leaves out the rim: a placement at x 104 with a rim of 2 starts at 106.
        // Size and offset keep the measures of the untrimmed picture.
        entry.Set("rect", Json::Array({x + rim, y + rim, visible.width, visible.height}));
        entry.Set("size", Json::Array({sprite->picture.width(), sprite->picture.height()}));
        entry.Set("offset", Json::Array({visible.x, visible.y}));
        atlas.sprites.Set(sprite->name, std::move(entry));
    }
    atlas.pages.push_back(std::move(page));
}

}  // namespace

Json ReadSpriteSettings(std::string_view svg) {
    // Without "<svg" the view becomes empty, and without ">" npos + 1 wraps to 0; either way the
    // tag is empty and the settings hold no members.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view tag = svg.substr(0, svg.find('>') + 1);
    const struct {
        const char* member;
        const char* attribute;
        size_t count;
        /// What each number may be.
        bool (*isAllowed)(double);
        const char* allowed;
    } known[] = {{"pivot", "data-pivot", 2, [](double) { return true; }, ""},
                 {"border", "data-border", 4, [](double n) { return n >= 0 && n == std::trunc(n); }, "whole pixels"},
                 {"trim", "data-trim", 1, [](double n) { return n == 0 || n == 1; }, "0 or 1"},
                 {"pixelsPerUnit", "data-pixels-per-unit", 1, [](double n) { return n > 0; }, "above 0"}};
    Json settings = Json::Record();
    for (const auto& [member, attribute, count, isAllowed, allowed] : known) {
        if (Json value = NumbersOfAttribute(tag, attribute, count); !value.isNull()) {
            // A bare number is wrapped in a list so that one loop checks both forms.
            for (const Json& number : value.isArray() ? value.items() : Json::Items{value}) {
                if (!isAllowed(number.AsDouble())) {
                    throw ContentError(
                        fmt::format("{} holds {}, where it takes {}", attribute, number.AsDouble(), allowed));
                }
            }
            settings.Set(member, std::move(value));
        }
    }
    return settings;
}

Atlas PackAtlas(const std::vector<AtlasSprite>& sprites) {
    Atlas atlas;
    std::vector<Placement> shared;
    for (const AtlasSprite& sprite : sprites) {
        const Picture& picture = sprite.picture;
        const PixelBox whole{0, 0, picture.width(), picture.height()};
        // Sprites are trimmed unless their settings say 0.
        const Placement placement{&sprite, sprite.settings["trim"].FloatOr(1) != 0 ? picture.VisibleBox() : whole};
        if (placement.isLarge()) {
            AddPage(atlas, {&placement, 1}, 0);
        } else {
            shared.push_back(placement);
        }
    }
    // A stable sort keeps sprites of equal height in the order given, so the same input packs the
    // same way.
    std::stable_sort(shared.begin(), shared.end(),
                     [](const Placement& a, const Placement& b) { return a.visible.height > b.visible.height; });
    for (std::span<Placement> rest = shared; !rest.empty();) {
        const size_t count = FillShelves(rest);
        AddPage(atlas, rest.first(count), kSpriteRim);
        rest = rest.subspan(count);
    }
    return atlas;
}

}  // namespace calverin::content
