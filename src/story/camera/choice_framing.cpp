#include "story/camera/choice_framing.h"

#include <cmath>
#include <optional>

#include "story/camera/camera_borders.h"

namespace calverin {
namespace {

// In shares of the view's height: the room kept above the highest head, between the panel and the thing's foot, and
// beside a figure or the thing at a side; and how far a figure that is left out lies beyond the edge.
constexpr float kFramedHeadroom = 0.025f;
constexpr float kFramedFootroom = 0.02f;
constexpr float kFramedSideroom = 0.01f;
constexpr float kFramedClearance = 0.005f;
// The sizes tried, as shares of the present one: a view a little closer can leave out a figure that a view of the
// present size cuts, and one a little further off can take in a figure that stands far behind the thing.
constexpr float kSmallestFramedSize = 0.8f;
constexpr float kLargestFramedSize = 1.3f;
constexpr float kFramedSizeStep = 0.05f;
// What a change of size and a share of the thing hidden cost against a shift: a size changed by a tenth weighs as
// much as the thing standing a third of the width off the middle, and a tenth of the thing hidden a little more.
constexpr float kFramedSizeWeight = 3.5f;
constexpr float kFramedHiddenWeight = 4;

struct FramedEdges {
    float left, right, bottom, top, height;
    /// With the room kept clear of it.
    Rect panel;
};

FramedEdges FramedEdgesOf(const ChoiceScene& scene, const CameraView& view) {
    const float halfWidth = view.size * scene.aspect;
    const float height = 2 * view.size;
    const Vec2 min = view.centre - Vec2(halfWidth, view.size);
    const Vec2 size(2 * halfWidth, height);
    const Vec2 room(kFramedSideroom * height, kFramedFootroom * height);
    const Rect panel = Rect::FromMinMax(min + scene.panel.min() * size - room, min + scene.panel.max() * size + room);
    return {min.x, min.x + size.x, min.y, min.y + height, height, panel};
}

float AreaOfRectsOverlap(const Rect& a, const Rect& b) {
    const Vec2 overlap = glm::max(glm::min(a.max(), b.max()) - glm::max(a.min(), b.min()), Vec2(0));
    return overlap.x * overlap.y;
}

bool IsFigureCut(const Rect& figure, const FramedEdges& edges) {
    const bool shows =
        figure.xMax() > edges.left && figure.x < edges.right && figure.yMax() > edges.bottom && figure.y < edges.top;
    const float side = kFramedSideroom * edges.height;
    return shows && (figure.yMax() > edges.top - kFramedHeadroom * edges.height || figure.x < edges.left + side ||
                     figure.xMax() > edges.right - side);
}

/// The top at which the thing's foot stands just above the panel.
float HighestFramedTop(const ChoiceScene& scene, float size) {
    const float height = 2 * size;
    return scene.thing.y - kFramedFootroom * height + (1 - scene.panel.yMax()) * height;
}

struct FramingJudgement {
    int cut;
    float cost;

    bool IsBetterThan(const FramingJudgement& other) const {
        return cut != other.cut ? cut < other.cut : cost < other.cost;
    }
};

FramingJudgement JudgeFraming(const ChoiceScene& scene, const CameraView& view) {
    const FramedEdges edges = FramedEdgesOf(scene, view);
    const float width = edges.right - edges.left;
    const float cost = kFramedHiddenWeight * ChoiceFraming::HiddenShare(scene, view) +
                       kFramedSizeWeight * std::abs(std::log(view.size / scene.view.size)) +
                       std::abs(view.centre.x - scene.thing.center().x) / width +
                       std::abs(HighestFramedTop(scene, view.size) - edges.top) / edges.height;
    return {ChoiceFraming::CountCutFigures(scene, view), cost};
}

/// Where a view of the size, sent there, comes to stand within the borders; none where it cannot fit them.
std::optional<Vec2> StandWithinBorders(const ChoiceScene& scene, Vec2 centre, float size) {
    const Vec2 held = LocationCameraHelper::HalfExtents(scene.aspect, size);
    const Vec2 inside = LocationCameraHelper::MoveInside(scene.borders, centre, held).value_or(centre);
    if (LocationCameraHelper::CheckBorders(scene.borders, inside, held)) {
        return {};
    }
    return inside;
}

}  // namespace

int ChoiceFraming::CountCutFigures(const ChoiceScene& scene, const CameraView& view) {
    const FramedEdges edges = FramedEdgesOf(scene, view);
    int cut = 0;
    for (const Rect& figure : scene.figures) {
        cut += IsFigureCut(figure, edges) ? 1 : 0;
    }
    return cut;
}

float ChoiceFraming::HiddenShare(const ChoiceScene& scene, const CameraView& view) {
    const FramedEdges edges = FramedEdgesOf(scene, view);
    const float side = kFramedSideroom * edges.height;
    const Rect seen = Rect::FromMinMax({edges.left + side, edges.bottom},
                                       {edges.right - side, edges.top - kFramedHeadroom * edges.height});
    // A thing without an area stands for its middle.
    const Rect& thing = scene.thing;
    const Rect solid = thing.width > 0 && thing.height > 0 ? thing : Rect::FromCenter(thing.center(), Vec2(1e-3f));
    const float area = solid.width * solid.height;
    const float behindPanel = AreaOfRectsOverlap(
        solid, Rect::FromMinMax(glm::max(edges.panel.min(), seen.min()), glm::min(edges.panel.max(), seen.max())));
    return 1 - (AreaOfRectsOverlap(solid, seen) - behindPanel) / area;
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
            tops.insert(tops.end(), {figure.yMax() + kFramedHeadroom * height, figure.y - clear});
        }
        for (const float x : xs) {
            for (const float top : tops) {
                const std::optional<Vec2> centre = StandWithinBorders(scene, {x, top - size}, size);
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

}  // namespace calverin
