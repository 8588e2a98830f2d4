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

// A figure stands mostly behind the panel where its parts, overlapping or not, cover more than half of it, as told at
// the points of a grid across it; a framing keeps each a little under that, so that what turning and breathing change
// of a figure leaves it so.
constexpr float kHiddenShare = 0.4f;
constexpr int kGridPoints = 8;

bool IsMostlyBehindThePanel(const Rect& figure, std::span<const Rect> panel) {
    if (panel.empty()) {
        return false;
    }
    int covered = 0;
    for (int column = 0; column < kGridPoints; ++column) {
        for (int row = 0; row < kGridPoints; ++row) {
            const Vec2 point = figure.min() + Vec2(column + 0.5f, row + 0.5f) / float(kGridPoints) * figure.size();
            covered += std::ranges::any_of(panel, [&](const Rect& part) { return part.Contains(point); }) ? 1 : 0;
        }
    }
    return covered > kHiddenShare * kGridPoints * kGridPoints;
}

struct Judgement {
    bool speakerCut;
    int othersCut;
    float cost;

    bool IsBetterThan(const Judgement& other) const {
        return std::tie(speakerCut, othersCut, cost) < std::tie(other.speakerCut, other.othersCut, other.cost);
    }
};

/// One whom the panel hides counts as much as one whom a line or a side cuts.
Judgement Judge(const DialogScene& scene, const CameraView& view) {
    const DialogFraming::Cuts cuts = DialogFraming::CountCuts(scene, view);
    const float cost = glm::length(view.centre - scene.view.centre) / (2 * scene.view.size) +
                       kSizeWeight * std::abs(std::log(view.size / scene.view.size));
    return {cuts.speaker, cuts.others + cuts.hidden, cost};
}

}  // namespace

DialogFraming::Cuts DialogFraming::CountCuts(const DialogScene& scene, const CameraView& view) {
    const Band band = BandOf(scene, view);
    const std::vector<Rect> panel = PanelIn(scene, view);
    const auto hidden = [&](const Rect& figure) {
        return !IsOut(figure, band) && IsMostlyBehindThePanel(figure, panel);
    };
    Cuts cuts;
    if (scene.speaker) {
        // A speaker who shows stays in view, whole and with the head clear of the panel, whether she talks under a
        // cloud or shows in her portrait too.
        const Rect& speaker = *scene.speaker;
        cuts.speaker = IsOut(speaker, band) ? !IsOut(speaker, BandOf(scene, scene.view))
                                            : IsCut(speaker, band) || IsHeadBehindThePanel(speaker, panel);
        cuts.hidden += hidden(speaker) ? 1 : 0;
    }
    for (const Rect& figure : scene.others) {
        cuts.others += IsCut(figure, band) ? 1 : 0;
        cuts.hidden += hidden(figure) ? 1 : 0;
    }
    return cuts;
}

CameraView DialogFraming::Frame(const DialogScene& scene) {
    CameraView best = scene.view;
    Judgement bestJudgement = Judge(scene, scene.view);
    if (!bestJudgement.speakerCut && bestJudgement.othersCut == 0) {
        return best;
    }
    std::vector<Rect> figures = scene.others;
    if (scene.speaker) {
        figures.push_back(*scene.speaker);
    }
    const float largest = std::min(kLargestSizeShare * scene.view.size, std::max(scene.largestSize, scene.view.size));
    for (float size = scene.view.size; size <= largest * (1 + 1e-5f); size += kSizeStep * scene.view.size) {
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
        }
        for (const float x : xs) {
            for (const float y : ys) {
                const std::optional<Vec2> centre =
                    LocationCameraHelper::StandInside(scene.borders, {x, y}, scene.aspect, size);
                if (!centre) {
                    continue;
                }
                const CameraView view{*centre, size};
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
