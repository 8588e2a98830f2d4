/*
 * Draws captioned pictures in rows on one sheet by writing an SVG, with the pictures embedded as
 * base64, and rendering it. The layout is computed first and repeated at smaller scales until the
 * sheet is low enough; only then is the SVG written, pairing items and cells by index.
 */
#include "content/media/contact_sheet.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <memory>

namespace calverin::content {
namespace {

constexpr float kSheetWidth = 1600;
constexpr float kTallestSheet = 2400;
constexpr float kSheetGap = 14;
constexpr float kCaptionHeight = 20;
constexpr float kCaptionLetterWidth = 7.5f;

// The string is copied before the temporary owner frees the GLib text at the end of the statement.
std::string AdoptGlibText(gchar* text) {
    return std::unique_ptr<gchar, decltype(&g_free)>(text, g_free).get();
}

struct SheetCell {
    float x;
    float y;
    float width;
    float height;
};

/// In rows from the top left. The last cell's row ends at `bottom`.
std::vector<SheetCell> ArrangeCells(const std::vector<SheetItem>& items, float scale, float& bottom) {
    std::vector<SheetCell> cells;
    float x = kSheetGap;
    float top = kSheetGap;
    bottom = top;
    for (const SheetItem& item : items) {
        const float fit = std::min(scale, (kSheetWidth - 2 * kSheetGap) / item.width);
        // The caption's width is estimated from its bytes: 20 of them take 150, so a picture 50
        // wide still moves x on by 164, and captions do not run into each other.
        const float advance = std::max(item.width * fit, item.caption.size() * kCaptionLetterWidth) + kSheetGap;
        // At the start of a row there is nothing to break, so an item that asks for a new row, or
        // whose caption is wider than the sheet, leaves no empty row.
        if ((item.startsRow || x + advance > kSheetWidth) && x > kSheetGap) {
            x = kSheetGap;
            top = bottom;
        }
        cells.push_back({std::round(x), std::round(top + kCaptionHeight), item.width * fit, item.height * fit});
        x += advance;
        bottom = std::max(bottom, top + kCaptionHeight + item.height * fit + kSheetGap);
    }
    return cells;
}

}  // namespace

Picture DrawContactSheet(const std::vector<SheetItem>& items, float scale, const std::string& background) {
    constexpr float kSmallestScale = 0.05f;
    float height = 0;
    std::vector<SheetCell> cells = ArrangeCells(items, scale, height);
    // Each step lays everything out afresh, as smaller items may share rows. Once the scale is at
    // 0.05 or less the loop gives up, and the sheet may stay taller than the limit.
    while (height > kTallestSheet && scale > kSmallestScale) {
        cells = ArrangeCells(items, scale *= 0.9f, height);
    }

    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="PT Sans" font-size="15">)"
        R"(<rect width="100%" height="100%" fill="{}"/>)",
        kSheetWidth, std::ceil(height), AdoptGlibText(g_markup_escape_text(background.c_str(), -1)));
    for (size_t index = 0; index < items.size(); ++index) {
        const SheetItem& item = items[index];
        const SheetCell& cell = cells[index];
        // The caption is drawn just above the cell's y, in the strip that ArrangeCells keeps free.
        // The PNG is passed with its length, as its bytes may include zeros.
        svg += fmt::format(
            R"(<text x="{1}" y="{2}" dy="-5" fill="#fff" stroke="#0008" stroke-width="2" paint-order="stroke">{0}</text>)"
            R"(<rect x="{1}" y="{2}" width="{3}" height="{4}" fill="#0002"/>)"
            R"(<image x="{1}" y="{2}" width="{3}" height="{4}" href="data:image/png;base64,{5}"/>)",
            AdoptGlibText(g_markup_escape_text(item.caption.c_str(), -1)), cell.x, cell.y, cell.width, cell.height,
            AdoptGlibText(g_base64_encode(reinterpret_cast<const guchar*>(item.png.data()), item.png.size())));
    }
    return Picture::FromSvg(svg + "</svg>");
}

}  // namespace calverin::content
