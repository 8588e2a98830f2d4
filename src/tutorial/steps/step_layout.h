// Where a step's arrow and hint stand.
#pragma once

#include <optional>
#include <span>

#include "tutorial/model/tutorial_step.h"

namespace calverin {

/// The point on the highlight's edge from which an arrow points at it in that direction.
Vec2 GetArrowPosition(const Rect& highlight, Direction2D45 direction);

/// The part of the screen on that side of the highlight, in which the hint stands against it.
TutorialHintPositionData PlaceHintBeside(const Rect& highlight, Direction2D45 side, const Rect& screen);

/// The middle of the left edge of a panel of that size. Beside a highlight near the screen's edge the area may be too
/// narrow or too low for the panel: it then moves in until it lies on the screen, over the highlight if need be, since
/// a hint cut off by the edge cannot be read.
/// Where the panel so placed would cover one of the rectangles to keep clear, it moves the least way that leaves them
/// all clear and keeps it on the screen, to a hair beyond the edges it is moved against; where there is no such place,
/// it stays where it was aligned. It keeps clear of the rectangles that it would rather not cover as well, where there
/// is room for that, and, where there is room for that too, `margin` clear of the screen's edges. Before all of these
/// it keeps clear of the board's cells as well, where there is room for that within the margin, or else within the
/// margin at the bottom and the right alone, where the continue arrow at the panel's lower right corner reaches past.
Vec2 GetHintOrigin(const TutorialHintPositionData& position, Vec2 size, const Rect& screen,
                   std::span<const Rect> keepClear = {}, std::span<const Rect> preferClear = {}, float margin = 0,
                   std::span<const Rect> boardCells = {});

/// Where `GetHintOrigin` puts a panel of that size clear of the board's cells and of all that it keeps clear of, with
/// the margin that it keeps there; nothing where it finds no such place, or where there are no cells to keep clear of.
std::optional<Vec2> GetHintOriginOffTheBoard(const TutorialHintPositionData& position, Vec2 size, const Rect& screen,
                                             std::span<const Rect> keepClear, std::span<const Rect> preferClear,
                                             float margin, std::span<const Rect> boardCells);

}  // namespace calverin
