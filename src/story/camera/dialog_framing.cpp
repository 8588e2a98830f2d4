#include "story/camera/dialog_framing.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "story/camera/camera_borders.h"

namespace calverin {
namespace {

// In shares of the view's height: the room kept above a head under the top line and beside a figure at a side, and
// how far a figure that is left out lies beyond a line or a side, so that it stays out as it breathes and turns.
constexpr float kHeadroom = 0.015f;
constexpr float kSideroom = 0.005f;
constexpr float kClearance = 0.015f;
// The room kept between the panel and the feet of one who stands above it, and the share of the view's height within
// which two places to try are one.
constexpr float kPanelFootroom = 0.01f;
constexpr float kSamePlace = 1e-4f;
// A view held at the borders stands this share of its height inside them, clear of what rounding makes of a corner on
// a border.
constexpr float kBorderHair = 1e-5f;
// The sizes tried, as shares of the present one: a little further off can take in a head that the present one cuts.
constexpr float kLargestSizeShare = 1.25f;
constexpr float kSizeStep = 0.025f;
// A size changed by a tenth weighs as much as a shift by a third of the view's height.
constexpr float kSizeWeight = 3.5f;
// In world units a second, about the mean pace of the story's own moves of the camera, and the time that the shortest
// glide takes.
constexpr float kGlideSpeed = 2.5f;
constexpr float kShortestGlideSeconds = 0.3f;

struct Band {
    float left, right, bottom, top, height;
};

Band BandOf(const DialogScene& scene, const CameraView& view) {
    const float height = 2 * view.size;
    const float halfWidth = view.size * scene.aspect;
    const float bottom = view.centre.y - view.size;
    return {view.centre.x - halfWidth, view.centre.x + halfWidth, bottom + scene.bottomBar * height,
            bottom + height - scene.topBar * height, height};
}

/// A figure that lies wholly behind a line or beyond a side, by enough to stay out as it breathes.
bool IsOut(const Rect& figure, const Band& band) {
    const float clear = kClearance * band.height;
    return figure.y >= band.top + clear || figure.yMax() <= band.bottom - clear || figure.x >= band.right + clear ||
           figure.xMax() <= band.left - clear;
}

/// A figure that shows between the lines but reaches past one of them or a side.
bool IsCut(const Rect& figure, const Band& band) {
    if (IsOut(figure, band)) {
        return false;
    }
    const float side = kSideroom * band.height;
    return figure.yMax() > band.top - kHeadroom * band.height || figure.y < band.bottom ||
           figure.x < band.left + side || figure.xMax() > band.right - side;
}

/// A figure that shows between the lines with its head reaching under the top one.
bool IsUnderTheTopLine(const Rect& figure, const Band& band) {
    return !IsOut(figure, band) && figure.yMax() > band.top - kHeadroom * band.height;
}

/// The head, with its hat, ears or spikes, takes the upper part of a figure: nearly half of it.
constexpr float kHeadShare = 0.45f;

/// What the panel covers in the view, in world units.
std::vector<Rect> PanelIn(const DialogScene& scene, const CameraView& view) {
    const Vec2 size(2 * view.size * scene.aspect, 2 * view.size);
    const Vec2 min = view.centre - size / 2.0f;
    std::vector<Rect> parts;
    for (const Rect& part : scene.panel) {
        parts.push_back(Rect::FromMinMax(min + part.min() * size, min + part.max() * size));
    }
    return parts;
}

bool IsHeadBehindThePanel(const Rect& figure, std::span<const Rect> panel) {
    const float headHeight = kHeadShare * figure.height;
    const Rect head{figure.x, figure.yMax() - headHeight, figure.width, headHeight};
    return std::ranges::any_of(panel, [&](const Rect& part) { return part.Overlaps(head); });
}

// A figure stands behind the panel where its parts cover more than a sliver of it: its feet at the balloon's edge, say,
// but no more. One who speaks in the conversation keeps clear of that, so that what turning and breathing change of a
// figure leaves it so. Parts that overlap one another count twice, which only errs on the safe side.
constexpr float kBehindShare = 0.03f;

/// The share of the figure that the panel covers.
float CoveredShare(const Rect& figure, std::span<const Rect> panel) {
    const float area = figure.width * figure.height;
    if (area <= 0) {
        return 0;
    }
    float covered = 0;
    for (const Rect& part : panel) {
        const Vec2 min = glm::max(figure.min(), part.min());
        const Vec2 max = glm::min(figure.max(), part.max());
        if (max.x > min.x && max.y > min.y) {
            covered += (max.x - min.x) * (max.y - min.y);
        }
    }
    return covered / area;
}

// Where no view frees everybody, two views that leave as many behind the panel are told apart by how much of them they
// hide, in steps of this share, so that a view no better to the eye does not win over a nearer one.
constexpr float kBehindStep = 0.01f;

/// A view that cuts the speaker is the worst; then one that cuts others at a line or a side, then one that leaves
/// them behind the panel.
struct Judgement {
    bool speakerCut;
    int othersCut;
    int hidden;
    int behindSteps;
    float cost;

    bool IsBetterThan(const Judgement& other) const {
        return std::tie(speakerCut, othersCut, hidden, behindSteps, cost) <
               std::tie(other.speakerCut, other.othersCut, other.hidden, other.behindSteps, other.cost);
    }
};

/// How far the view lies from the story's own.
float CostOf(const DialogScene& scene, const CameraView& view) {
    return glm::length(view.centre - scene.view.centre) / (2 * scene.view.size) +
           kSizeWeight * std::abs(std::log(view.size / scene.view.size));
}

Judgement Judge(const DialogScene& scene, const CameraView& view) {
    const DialogFraming::Cuts cuts = DialogFraming::CountCuts(scene, view);
    const float cost = CostOf(scene, view);
    return {cuts.speaker, cuts.others, cuts.hidden, static_cast<int>(std::ceil(cuts.behind / kBehindStep)), cost};
}

/// A bound below the judgement of the view, from what the lines and sides alone tell: the panel can only add to it.
Judgement JudgeByTheLines(const DialogScene& scene, const CameraView& view) {
    const Band band = BandOf(scene, view);
    Judgement judgement{false, 0, 0, 0, CostOf(scene, view)};
    if (scene.speaker) {
        const Rect& speaker = *scene.speaker;
        judgement.speakerCut = IsOut(speaker, band) ? !IsOut(speaker, BandOf(scene, scene.view)) : IsCut(speaker, band);
    }
    for (const Rect& figure : scene.others) {
        judgement.othersCut += IsCut(figure, band) ? 1 : 0;
    }
    for (const Rect& figure : scene.bystanders) {
        judgement.othersCut += IsUnderTheTopLine(figure, band) ? 1 : 0;
    }
    return judgement;
}

/// The places, held within [`lowest`, `highest`] where that is not empty, sorted, without those that lie within `step`
/// of the one before.
void KeepApart(std::vector<float>& places, float lowest, float highest, float step) {
    if (lowest <= highest) {
        for (float& place : places) {
            place = std::clamp(place, lowest, highest);
        }
    }
    std::ranges::sort(places);
    std::size_t kept = 0;
    for (const float place : places) {
        if (kept == 0 || place - places[kept - 1] > step) {
            places[kept++] = place;
        }
    }
    places.resize(kept);
}

}  // namespace

DialogFraming::Cuts DialogFraming::CountCuts(const DialogScene& scene, const CameraView& view) {
    const Band band = BandOf(scene, view);
    const std::vector<Rect> panel = PanelIn(scene, view);
    Cuts cuts;
    const auto judgeHidden = [&](const Rect& figure) {
        const float covered = IsOut(figure, band) ? 0 : CoveredShare(figure, panel);
        if (covered > kBehindShare) {
            ++cuts.hidden;
            cuts.behind += covered;
        }
    };
    if (scene.speaker) {
        // A speaker who shows stays in view, whole and with the head clear of the panel, whether she talks under a
        // cloud or shows in her portrait too; the rest of her is judged as the others are.
        const Rect& speaker = *scene.speaker;
        cuts.speaker = IsOut(speaker, band) ? !IsOut(speaker, BandOf(scene, scene.view))
                                            : IsCut(speaker, band) || IsHeadBehindThePanel(speaker, panel);
        judgeHidden(speaker);
    }
    for (const Rect& figure : scene.others) {
        cuts.others += IsCut(figure, band) ? 1 : 0;
        judgeHidden(figure);
    }
    for (const Rect& figure : scene.bystanders) {
        cuts.others += IsUnderTheTopLine(figure, band) ? 1 : 0;
    }
    return cuts;
}

CameraView DialogFraming::Frame(const DialogScene& scene) {
    CameraView best = scene.view;
    Judgement bestJudgement = Judge(scene, scene.view);
    if (!bestJudgement.speakerCut && bestJudgement.othersCut == 0 && bestJudgement.hidden == 0) {
        return best;
    }
    std::vector<Rect> figures = scene.others;
    if (scene.speaker) {
        figures.push_back(*scene.speaker);
    }
    const VisibleArea area(scene.borders);
    // The borders' outermost corners; borders without any hold the view nowhere.
    Vec2 lowest(scene.borders.empty() ? -INFINITY : INFINITY);
    Vec2 highest(-lowest);
    for (const Vec2 corner : scene.borders) {
        lowest = glm::min(lowest, corner);
        highest = glm::max(highest, corner);
    }
    const float largest = std::min(kLargestSizeShare * scene.view.size, std::max(scene.largestSize, scene.view.size));
    for (float size = scene.view.size; size <= largest * (1 + 1e-5f); size += kSizeStep * scene.view.size) {
        // A size further off costs more however near the view stands: once a view frees everybody for less, no view
        // of this size wins.
        if (!Judgement{false, 0, 0, 0, CostOf(scene, {scene.view.centre, size})}.IsBetterThan(bestJudgement)) {
            continue;
        }
        // Nor does one too large to stand within the borders anywhere, nor any larger one.
        const Vec2 held = LocationCameraHelper::HalfExtents(scene.aspect, size);
        if (glm::any(glm::greaterThan(2.0f * held, highest - lowest))) {
            break;
        }
        const float height = 2 * size;
        const float halfWidth = size * scene.aspect;
        const float side = kSideroom * height;
        const float clear = kClearance * height;
        const float top = scene.topBar * height;
        const float bottom = scene.bottomBar * height;
        // The places where a line or a side of the view meets a figure, or has just left it out.
        std::vector<float> xs{scene.view.centre.x};
        std::vector<float> ys{scene.view.centre.y};
        for (const Rect& figure : figures) {
            xs.insert(xs.end(), {figure.x - side + halfWidth, figure.xMax() + side - halfWidth,
                                 figure.xMax() + clear + halfWidth, figure.x - clear - halfWidth});
            ys.insert(ys.end(), {figure.yMax() + kHeadroom * height + top - size, figure.y - bottom + size,
                                 figure.y + clear + top - size, figure.yMax() + clear - bottom + size});
            // And where it stands just above a part of the panel, or beside it.
            for (const Rect& part : scene.panel) {
                xs.insert(xs.end(), {figure.xMax() + side - part.x * 2 * halfWidth + halfWidth,
                                     figure.x - side - part.xMax() * 2 * halfWidth + halfWidth});
                ys.push_back(figure.y - kPanelFootroom * height - part.yMax() * height + size);
            }
        }
        // And where the top line leaves a bystander's head clear, or leaves it out.
        for (const Rect& figure : scene.bystanders) {
            ys.insert(ys.end(), {figure.yMax() + kHeadroom * height + top - size, figure.y + clear + top - size});
        }
        // The panel's parts are many, row by row of a portrait, and many of them meet a figure at the same place. A
        // place where the view would reach past the borders' outermost corners is tried where it meets them: in a room
        // hardly larger than the view most places lie there, and each would be pushed back inside on its own way.
        const Vec2 hair(kBorderHair * height);
        KeepApart(xs, lowest.x + held.x + hair.x, highest.x - held.x - hair.x, kSamePlace * height);
        KeepApart(ys, lowest.y + held.y + hair.y, highest.y - held.y - hair.y, kSamePlace * height);
        for (const float x : xs) {
            for (const float y : ys) {
                const std::optional<Vec2> centre =
                    LocationCameraHelper::StandInside(area, scene.borders, {x, y}, scene.aspect, size);
                if (!centre) {
                    continue;
                }
                // Most places are no better than the best so far by what the lines cut alone; what the panel hides,
                // which takes longer to tell, is judged only where they are.
                const CameraView view{*centre, size};
                if (!JudgeByTheLines(scene, view).IsBetterThan(bestJudgement)) {
                    continue;
                }
                const Judgement judgement = Judge(scene, view);
                if (judgement.IsBetterThan(bestJudgement)) {
                    best = view;
                    bestJudgement = judgement;
                }
            }
        }
    }
    return best;
}

float DialogFraming::GlideSeconds(const CameraView& from, const CameraView& to) {
    const float way = glm::distance(from.centre, to.centre) + std::abs(to.size - from.size);
    return std::max(kShortestGlideSeconds, way / kGlideSpeed);
}

}  // namespace calverin
