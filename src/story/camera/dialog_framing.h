// Where the location's camera stands while a line of a conversation shows: the speaker shows whole between the lines
// of the dialog's letterbox, and so does every other who speaks in that conversation and shows in the view there, or
// lies wholly behind a line or beyond a side rather than cut at the head; those and the speaker stand clear of the
// dialog's panel, and the top line cuts the head of nobody else in the room.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/math.h"
#include "story/camera/choice_framing.h"

namespace calverin {

/// What a line is framed from, in world units.
struct DialogScene {
    /// The polygon that the view keeps within, as a scripted move keeps it.
    std::span<const Vec2> borders;
    /// Width over height of what the camera draws.
    float aspect = 1;
    /// Where the camera stands now.
    CameraView view;
    /// What the top and the bottom line of the letterbox cover, in shares of the view's height.
    float topBar = 0;
    float bottomBar = 0;
    /// The largest size that the view may take to show them; below the present one, the present one.
    float largestSize = 0;
    /// What the balloon, the portraits and the name plates cover, in shares of the view's width and height from its
    /// bottom left: no one who speaks in the conversation, under a cloud or not, may stand behind them by more than a
    /// sliver, and the speaker's head must keep clear of them.
    std::vector<Rect> panel;
    /// What the speaker draws, when the speaker stands in the room.
    std::optional<Rect> speaker;
    /// What each other who speaks in the conversation draws.
    std::vector<Rect> others;
    /// What each character in the room who does not speak in it draws: the top line may not cut the head of one who
    /// shows between the lines.
    std::vector<Rect> bystanders;
};

namespace DialogFraming {

/// The present view where it cuts and hides nobody. Otherwise the nearest view inside the borders, at the present size
/// or a little further off, that keeps the speaker whole and cuts or hides the fewest others, and of those hides the
/// least of them; the present view where none does better.
CameraView Frame(const DialogScene& scene);

/// Whether the view cuts the speaker, lets the panel cover the speaker's head, or leaves out a speaker whom the present
/// view shows; how many of the others it cuts, with the bystanders whose heads the top line cuts; how many of those who
/// speak in the conversation, the speaker among them, it leaves behind the panel by more than a sliver; and the shares
/// of those figures that the panel covers, summed.
struct Cuts {
    bool speaker = false;
    int others = 0;
    int hidden = 0;
    float behind = 0;
};
Cuts CountCuts(const DialogScene& scene, const CameraView& view);

/// How long the camera takes to glide between two views: at about the pace of the story's own moves, and never less
/// than a glance's time.
float GlideSeconds(const CameraView& from, const CameraView& to);

}  // namespace DialogFraming

}  // namespace calverin
