// Tunes in ABC notation, as MIDI files.
#pragma once

#include <string>
#include <string_view>

namespace calverin::content {

/// Throws ContentError, naming the line of the tune, when the notation is faulty.
std::string AbcToMidi(std::string_view abc);

/// Up to the end of the last bar, which is where a loop starts again.
double MidiSeconds(std::string_view midi);

}  // namespace calverin::content
