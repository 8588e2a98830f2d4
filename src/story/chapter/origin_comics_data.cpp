/*
 * Turns the text of the origin comics into page and balloon records, and prints such records as
 * text. Parsing goes from the outer object to its pages and on to the balloons of a page. A wrong
 * outer value or a number out of range throws, while absent balloon fields take defaults.
 */
#include "story/chapter/origin_comics_data.h"

#include <utility>

#include "base/json.h"
#include "support/collections/lists.h"

namespace calverin {
namespace {

std::uint16_t ReadComicsNumber(const Json& comics, std::string_view key, std::uint16_t fallback) {
    const int value = comics[key].IntOr(fallback);
    // Checked before the cast, which would wrap silently: 70000 would turn into 4464, and -1 into
    // 65535.
    if (!std::in_range<std::uint16_t>(value)) {
        throw FormatException(Concat("\"", key, "\" is out of range: ", value));
    }
    return static_cast<std::uint16_t>(value);
}

ComicsBalloonData ReadBalloon(const Json& balloon) {
    const Json& rect = balloon["rect"];
    // Numbers are taken as they are, so a rectangle that reaches outside the picture is not
    // refused here.
    return {{rect["x"].FloatOr(0), rect["y"].FloatOr(0), rect["width"].FloatOr(0), rect["height"].FloatOr(0)},
            balloon["localizedTextKey"].StringOr("")};
}

OriginComicsPageData ReadOriginPage(const Json& page) {
    // A page without the key leaves `balloons` unset, which stays distinct from a list given as
    // empty.
    if (!page.Has("balloons")) {
        return {};
    }
    std::vector<ComicsBalloonData> balloons;
    for (const Json& balloon : page["balloons"].items()) {
        balloons.push_back(ReadBalloon(balloon));
    }
    return {std::move(balloons)};
}

}  // namespace

OriginComicsData OriginComicsData::Parse(std::string_view text, SeasonChapter loading) {
    const Json comics = Json::Parse(text);
    if (!comics.isRecord()) {
        throw FormatException("The origin comics must be a JSON object.");
    }
    OriginComicsData data{
        ReadComicsNumber(comics, "season", loading.season), ReadComicsNumber(comics, "chapter", loading.chapter), {}};
    // The order of the array is kept because a page's number is its position: pages[0] goes with
    // Origin_1.jpg.
    for (const Json& page : comics["pages"].items()) {
        data.pages.push_back(ReadOriginPage(page));
    }
    return data;
}

std::string BalloonRectText(const Rect& rect) {
    return Concat("(x:", rect.x, ", y:", rect.y, ", width:", rect.width, ", height:", rect.height, ")");
}

std::string ComicsBalloonData::ToString() const {
    // An absent key was read as empty text, so both print as null.
    return Concat("ComicsBalloonData{rect=", BalloonRectText(rect),
                  ", localizedTextKey=", localizedTextKey.empty() ? "null" : localizedTextKey, "}");
}

std::string OriginComicsPageData::ToString() const {
    return Concat("OriginComicsPageData{balloons=", balloons ? GetStringRepresentation(*balloons) : "null", "}");
}

std::string OriginComicsData::ToString() const {
    return Concat("OriginComicsData{season=", season, ", chapter=", chapter, ", pages=", GetStringRepresentation(pages),
                  "}");
}

}  // namespace calverin
