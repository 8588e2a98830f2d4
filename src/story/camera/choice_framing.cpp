#include "story/camera/choice_framing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "story/camera/camera_borders.h"

namespace calverin {
namespace {

// In shares of the view's height: the room kept above the highest head, between the panel and the thing's foot, and
// beside a figure or the thing at a side; and how far a figure that is left out lies beyond the edge.
constexpr float kFramedHeadroom = 0.025f;
constexpr float kFramedFootroom = 0.02f;
constexpr float kFramedSideroom = 0.01f;
constexpr float kFramedClearance = 0.02f;
// The sizes tried, as shares of the present one: a view a little closer can leave out a figure that a view of the
// present size cuts, and one a little further off can take in a figure that stands far behind the thing.
constexpr float kSmallestFramedSize = 0.8f;
constexpr float kLargestFramedSize = 1.3f;
constexpr float kFramedSizeStep = 0.05f;
// What a change of size and a share of the thing hidden cost against a shift: a size changed by a tenth weighs as
// much as the thing standing a third of the width off the middle, and a tenth of the thing hidden a little more.
constexpr float kFramedSizeWeight = 3.5f;
constexpr float kFramedHiddenWeight = 4;
// A share of the thing too small to see, and one that leaves too little of it to choose by.
constexpr float kThingHiddenTolerance = 1e-4f;
constexpr float kThingLostShare = 0.5f;
// The share of the thing that may lie out of view, or behind the panel, and the view still show it whole.
constexpr float kThingShownWhole = 1e-3f;

struct FramedEdges {
    float left, right, bottom, top, height;
    /// Each part of the panel, with the room kept clear of it, and without.
    std::vector<Rect> panel, barePanel;
};

FramedEdges FramedEdgesOf(const ChoiceScene& scene, const CameraView& view) {
    const float halfWidth = view.size * scene.aspect;
    const float height = 2 * view.size;
    const Vec2 min = view.centre - Vec2(halfWidth, view.size);
    const Vec2 size(2 * halfWidth, height);
    const Vec2 room(kFramedSideroom * height, kFramedFootroom * height);
    FramedEdges edges{min.x, min.x + size.x, min.y, min.y + height, height, {}, {}};
    for (const Rect& part : scene.panel) {
        edges.panel.push_back(Rect::FromMinMax(min + part.min() * size - room, min + part.max() * size + room));
        edges.barePanel.push_back(Rect::FromMinMax(min + part.min() * size, min + part.max() * size));
    }
    return edges;
}

Rect OverlapOfRects(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min(), b.min());
    return Rect::FromMinMax(min, glm::max(glm::min(a.max(), b.max()), min));
}

float AreaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// The area of the rectangle that any of the others covers, where they may overlap one another.
float AreaCovered(const Rect& rect, std::span<const Rect> others) {
    std::vector<Rect> pieces;
    std::vector<float> xs{rect.x, rect.xMax()};
    std::vector<float> ys{rect.y, rect.yMax()};
    for (const Rect& other : others) {
        const Rect piece = OverlapOfRects(rect, other);
        if (AreaOf(piece) > 0) {
            pieces.push_back(piece);
            xs.insert(xs.end(), {piece.x, piece.xMax()});
            ys.insert(ys.end(), {piece.y, piece.yMax()});
        }
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    float area = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const Vec2 middle((xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2);
            if (std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.Contains(middle); })) {
                area += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
            }
        }
    }
    return area;
}

enum class FigureCut { None, ByPanel, ByEdge };

/// An edge that cuts a head, a side or the feet is worse than the panel over some of the figure.
FigureCut CutOfFigure(const Rect& figure, const FramedEdges& edges) {
    // A figure left out at a side by less than half the clearance comes into view as it breathes and turns, so it
    // counts as shown.
    const float clear = kFramedClearance / 2 * edges.height;
    const bool shows = figure.xMax() + clear > edges.left && figure.x - clear < edges.right &&
                       figure.yMax() > edges.bottom && figure.y < edges.top;
    const float side = kFramedSideroom * edges.height;
    if (!shows) {
        return FigureCut::None;
    }
    if (figure.yMax() > edges.top - kFramedHeadroom * edges.height || figure.y < edges.bottom ||
        figure.x < edges.left + side || figure.xMax() > edges.right - side) {
        return FigureCut::ByEdge;
    }
    return std::ranges::any_of(edges.panel, [&](const Rect& part) { return part.Overlaps(figure); })
               ? FigureCut::ByPanel
               : FigureCut::None;
}

/// With the room kept clear of the panel's parts, or only what they cover.
float HiddenShareOf(const ChoiceScene& scene, const FramedEdges& edges, bool withRoom) {
    const float side = kFramedSideroom * edges.height;
    const Rect seen = Rect::FromMinMax({edges.left + side, edges.bottom},
                                       {edges.right - side, edges.top - kFramedHeadroom * edges.height});
    // A thing without an area stands for its middle.
    const Rect& thing = scene.thing;
    const Rect solid = thing.width > 0 && thing.height > 0 ? thing : Rect::FromCenter(thing.center(), Vec2(1e-3f));
    const Rect shown = OverlapOfRects(solid, seen);
    return 1 - (AreaOf(shown) - AreaCovered(shown, withRoom ? edges.panel : edges.barePanel)) / AreaOf(solid);
}

/// The top at which the thing's foot stands just above the panel.
float HighestFramedTop(const ChoiceScene& scene, float size) {
    float panelTop = 0;
    for (const Rect& part : scene.panel) {
        panelTop = std::max(panelTop, part.yMax());
    }
    const float height = 2 * size;
    return scene.thing.y - kFramedFootroom * height + (1 - panelTop) * height;
}

/// A view that shows most of the thing comes first; then the fewest figures cut by an edge; then the fewest of the
/// thing and the figures that the panel covers in part, and the thing shown whole: where nothing else will do, a
/// figure rather than the thing goes a little behind the panel.
struct FramingJudgement {
    bool thingLost;
    int cutByEdge;
    int hidden;
    bool thingHidden;
    float cost;

    bool IsBetterThan(const FramingJudgement& other) const {
        return std::tie(thingLost, cutByEdge, hidden, thingHidden, cost) <
               std::tie(other.thingLost, other.cutByEdge, other.hidden, other.thingHidden, other.cost);
    }
};

FramingJudgement JudgeFraming(const ChoiceScene& scene, const CameraView& view) {
    const FramedEdges edges = FramedEdgesOf(scene, view);
    const float width = edges.right - edges.left;
    const float hidden = HiddenShareOf(scene, edges, true);
    const float cost = kFramedHiddenWeight * hidden +
                       kFramedSizeWeight * std::abs(std::log(view.size / scene.view.size)) +
                       std::abs(view.centre.x - scene.thing.center().x) / width +
                       std::abs(HighestFramedTop(scene, view.size) - edges.top) / edges.height;
    const bool thingHidden = HiddenShareOf(scene, edges, false) > kThingHiddenTolerance;
    int cutByEdge = 0;
    int underPanel = thingHidden ? 1 : 0;
    for (const Rect& figure : scene.figures) {
        const FigureCut cut = CutOfFigure(figure, edges);
        cutByEdge += cut == FigureCut::ByEdge ? 1 : 0;
        underPanel += cut == FigureCut::ByPanel ? 1 : 0;
    }
    return {hidden > kThingLostShare, cutByEdge, underPanel, thingHidden, cost};
}

}  // namespace

int ChoiceFraming::CountCutFigures(const ChoiceScene& scene, const CameraView& view) {
    const FramedEdges edges = FramedEdgesOf(scene, view);
    int cut = 0;
    for (const Rect& figure : scene.figures) {
        cut += CutOfFigure(figure, edges) != FigureCut::None ? 1 : 0;
    }
    return cut;
}

float ChoiceFraming::HiddenShare(const ChoiceScene& scene, const CameraView& view) {
    return HiddenShareOf(scene, FramedEdgesOf(scene, view), true);
}

CameraView ChoiceFraming::Frame(const ChoiceScene& scene) {
    std::optional<CameraView> best;
    std::optional<FramingJudgement> bestJudgement;
    const int steps = static_cast<int>(std::lround((kLargestFramedSize - kSmallestFramedSize) / kFramedSizeStep));
    for (int step = 0; step <= steps; ++step) {
        const float size = scene.view.size * (kSmallestFramedSize + static_cast<float>(step) * kFramedSizeStep);
        const float height = 2 * size;
        const float halfWidth = size * scene.aspect;
        const float side = kFramedSideroom * height;
        const float clear = kFramedClearance * height;
        // The places where an edge of the view meets the thing or a figure, or has just left a figure out.
        std::vector<float> xs{scene.thing.center().x, scene.thing.x - side + halfWidth,
                              scene.thing.xMax() + side - halfWidth};
        std::vector<float> tops{HighestFramedTop(scene, size), scene.thing.yMax() + kFramedHeadroom * height};
        for (const Rect& figure : scene.figures) {
            xs.insert(xs.end(), {figure.x - side + halfWidth, figure.xMax() + side - halfWidth,
                                 figure.x - clear - halfWidth, figure.xMax() + clear + halfWidth});
            // Above the view, within it over its bottom edge, or below it.
            tops.insert(tops.end(), {figure.yMax() + kFramedHeadroom * height, figure.y - clear, figure.y + height,
                                     figure.yMax() + clear + height});
        }
        // And where the thing or a figure stands just beside or above a part of the panel.
        const Vec2 room(kFramedSideroom * height, kFramedFootroom * height);
        for (const Rect& part : scene.panel) {
            const auto besidePart = [&](const Rect& object) {
                xs.insert(xs.end(), {object.x - room.x + halfWidth - part.xMax() * 2 * halfWidth,
                                     object.xMax() + room.x + halfWidth - part.x * 2 * halfWidth});
                tops.push_back(object.y - room.y + (1 - part.yMax()) * height);
            };
            besidePart(scene.thing);
            std::ranges::for_each(scene.figures, besidePart);
        }
        for (const float x : xs) {
            for (const float top : tops) {
                const std::optional<Vec2> centre =
                    LocationCameraHelper::StandInside(scene.borders, {x, top - size}, scene.aspect, size);
                if (!centre) {
                    continue;
                }
                const CameraView view{*centre, size};
                const FramingJudgement judgement = JudgeFraming(scene, view);
                if (!bestJudgement || judgement.IsBetterThan(*bestJudgement)) {
                    best = view;
                    bestJudgement = judgement;
                }
            }
        }
    }
    return best.value_or(scene.view);
}

CameraView ChoiceFraming::FrameWhereHidden(const ChoiceScene& scene) {
    return HiddenShare(scene, scene.view) <= kThingShownWhole ? scene.view : Frame(scene);
}

}  // namespace calverin
