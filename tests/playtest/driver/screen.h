// What a player sees of the running game, and where a finger would have to go.
#pragma once

#include <optional>
#include <vector>

#include "base/math.h"
#include "playtest/driver/session.h"

namespace platform {
class Label;
}

namespace calverin::playtest {

/// The shown objects at a path such as "StartLevelWindow/Play", each name lying at any depth below the one before.
/// A node is an object's name, or "=text" for a label that contains the text.
std::vector<Ref<SceneObject>> FindShown(const Session& session, std::string_view path);

/// The middle of the object, in screen pixels.
Vec2 ScreenPointOf(const Session& session, const SceneObject& object);
/// What the object covers on the screen, in pixels: its UI rectangle or its collider, or else what its renderers draw.
Rect ScreenRectOf(const Session& session, const SceneObject& object);
/// What the object's own renderers draw on the screen at half opacity or more, in pixels: the drawn part of a
/// picture without the soft edge of its shadow; none where they draw nothing so. Needs the graphics.
std::optional<Rect> ScreenRectOfDrawing(const Session& session, const SceneObject& object);
/// For each rectangle on the screen, in pixels, the share of its pixels that the shown objects, with all on and below
/// them, draw at half opacity or more, as a picture or text over what lies behind hides it. Needs the graphics.
std::vector<float> ScreenSharesCovered(const Session& session, const std::vector<Ref<SceneObject>>& objects,
                                       const std::vector<Rect>& rects);
/// For `count` rows of the screen, evenly from the top to the bottom, how far apart the colours of each row's pixels
/// lie: the greatest difference in any one channel, 0 to 255, where 0 is a row of one flat colour. Needs the graphics.
std::vector<int> RowSpreads(const Session& session, int count);
/// From the first glyph's pen to the last's advance, on the baselines, in pixels; none for a label that draws nothing.
std::optional<Rect> ScreenRectOfText(const Session& session, platform::Label& label);
/// A point at which a tap would reach the object now; none while it is covered, switched off or out of view.
std::optional<Vec2> FindTapPoint(const Session& session, const SceneObject& object);

/// Of the shown labels on and below the object or, without one, of all.
std::vector<std::string> ShownTexts(const Session& session, const SceneObject* object = nullptr);
/// The paths of the controls that a tap would reach now.
std::vector<std::string> TappableControls(const Session& session);
/// The controls of the UI that are shown and lie at least in part on the screen, whether a tap would reach them now or
/// not; those of a location's room are no part of them.
std::vector<Ref<SceneObject>> ShownControls(const Session& session);

/// For a failed run: the windows, texts and controls on the screen, and the tasks that are still running.
std::string DescribeGame(const Session& session);

}  // namespace calverin::playtest
