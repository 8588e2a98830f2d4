// What happens to a phrase on its way to the screen: the assistant's name, colour markup and the time to read it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calverin {

inline constexpr std::string_view kMouseNamePlaceHolder = "%mouse_name%";
/// In characters, without the white space at both ends: what the naming window takes.
inline constexpr std::size_t kShortestMouseName = 3;
inline constexpr std::size_t kLongestMouseName = 24;

/// A stored name as the naming window would have taken it, trimmed; or empty, which stands for no name, where no
/// player could have typed it there: too short or too long, with a character that typing leaves out, or not UTF-8.
std::string TypeableMouseName(std::string_view stored);

/// The assistant's name as it shows: `name`, or the default name while the player has given none.
std::string MouseName(std::string_view name);

/// Puts the assistant's name in, as `MouseName` shows it. Refuses an empty text or list.
std::string ReplaceMouseName(std::string_view text, std::string_view name);
std::vector<std::string> ReplaceMouseName(std::vector<std::string> phrases, std::string_view name);

/// `color` is as the label's markup takes it: "#148add".
std::string Colored(std::string_view text, std::string_view color);

/// "3/5" with only the 3 coloured.
std::string ColoredValueOfCount(int value, int total, std::string_view color);

/// Colours each [fragment in square brackets] and drops its brackets.
std::string Highlight(std::string_view text, std::string_view color);

/// How many seconds a line stays on screen.
float EstimateReadTime(std::string_view text);

}  // namespace calverin
