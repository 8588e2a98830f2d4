// Where the location's camera stands while the story has the player choose the look of a thing: the thing shows
// whole beside or above the panel of the choice, with the room above it, and every character who shows in the view
// shows whole, clear of the panel and its buttons.
#pragma once

#include <span>
#include <vector>

#include "base/math.h"

namespace calverin {

/// A view of the location, in world units: its centre and half its height.
struct CameraView {
    Vec2 centre{0};
    float size = 0;
};

/// What a choice is framed from, in world units.
struct ChoiceScene {
    /// The polygon that the view keeps within, as a scripted move keeps it.
    std::span<const Vec2> borders;
    /// Width over height of what the camera draws.
    float aspect = 1;
    /// Where the camera stands now.
    CameraView view;
    /// What each part of the panel of the choice covers, its buttons among them, in shares of the view's width and
    /// height from its bottom left.
    std::vector<Rect> panel;
    /// What the thing draws, and what measures the look that it is about to take.
    Rect thing;
    /// What each character in the room draws.
    std::vector<Rect> figures;
};

namespace ChoiceFraming {

/// The view that cuts no figure at an edge, leaves the thing and every figure that shows in it clear of
/// each part of the panel, and stands as high as that allows, so that the room rather than what lies below it fills
/// the view above the panel; at the present size where that will do, and with the thing as near the middle as the
/// rest lets it. Where no view inside the borders does all of that, it shows most of the thing first, then cuts the
/// fewest figures at an edge, then leaves the fewest of the thing and the figures in part behind the panel, and weighs
/// hiding a little of the thing against moving further off. The present view where none fits the borders.
CameraView Frame(const ChoiceScene& scene);

/// The present view where it shows the thing whole, clear of each part of the panel, as a choice that the player opens
/// keeps it; else the view that `Frame` gives.
CameraView FrameWhereHidden(const ChoiceScene& scene);

/// How many of the figures the view cuts: each that shows in it and reaches past one of its edges, or lies in part
/// under the panel.
int CountCutFigures(const ChoiceScene& scene, const CameraView& view);

/// The share of the thing that the view does not show, or that lies behind the panel.
float HiddenShare(const ChoiceScene& scene, const CameraView& view);

}  // namespace ChoiceFraming

}  // namespace calverin
