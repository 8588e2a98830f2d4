/*
 * Turns ABC notation into MIDI by running abc2midi on files in a workspace, and works out how long
 * a MIDI tune lasts. For the length, a reader consumes the bytes front to back, giving each chunk
 * a reader of its own, and all tracks add to one record of tempos, meter and last note. The end is
 * then rounded up to a whole bar and turned into seconds, one tempo at a time.
 */
#include "content/media/midi.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "base/files.h"
#include "base/text.h"
#include "content/media/process.h"
#include "content/sources/problems.h"

namespace calverin::content {
namespace {

// Holds a view and not a copy, so the bytes must outlive it. Every read goes through Bytes, whose
// length check therefore covers them all.
class MidiReader {
public:
    explicit MidiReader(std::string_view bytes) : _rest(bytes) {}

    bool atEnd() const { return _rest.empty(); }

    std::string_view Bytes(size_t count) {
        if (count > _rest.size()) {
            throw ContentError("the MIDI file is cut short");
        }
        const std::string_view bytes = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return bytes;
    }

    std::uint32_t Number(size_t byteCount) {
        return static_cast<std::uint32_t>(platform::ReadBigEndian(Bytes(byteCount)));
    }

    // Seven bits a byte, highest first, where a set top bit means that another byte follows: 0x81
    // 0x48 gives 1 * 128 + 72 = 200.
    std::uint32_t VariableNumber() {
        std::uint32_t value = 0;
        std::uint32_t byte = 0;
        do {
            byte = Number(1);
            value = value << 7 | (byte & 0x7F);
        } while (byte & 0x80);
        return value;
    }

    MidiReader Chunk() {
        // Skips the four-letter chunk name unchecked; the length after it bounds the reader that
        // is returned.
        Bytes(4);
        return MidiReader(Bytes(Number(4)));
    }

private:
    std::string_view _rest;
};

struct MidiTiming {
    // MIDI's default of 120 beats a minute. The entry at tick 0 also makes the sum in MidiSeconds
    // reach back to the start; a tempo event at tick 0 replaces it.
    std::map<std::uint32_t, std::uint32_t> microsecondsPerBeatFromTick{{0, 500'000}};
    std::uint32_t ticksPerBeat = 0;
    std::uint32_t ticksPerBar = 0;
    std::uint32_t lastNoteTick = 0;
};

void ReadMetaEvent(MidiReader& track, std::uint32_t tick, MidiTiming& timing) {
    constexpr std::uint32_t kTempo = 0x51;
    constexpr std::uint32_t kMeter = 0x58;
    const std::uint32_t type = track.Number(1);
    // The data gets its own reader, so the track moves on past the whole event even when its type
    // is ignored or some bytes stay unread.
    MidiReader data(track.Bytes(track.VariableNumber()));
    if (type == kTempo) {
        timing.microsecondsPerBeatFromTick[tick] = data.Number(3);
    } else if (type == kMeter) {
        const std::uint32_t beats = data.Number(1);
        // The second byte is the power of two of the note value. For 6/8 at 480 ticks a beat: 4 *
        // 480 * 6 >> 3 = 1440. The beats are read in a statement of their own because they come
        // first in the data.
        timing.ticksPerBar = 4 * timing.ticksPerBeat * beats >> data.Number(1);
    }
}

/// abc2midi writes a status byte before every event, and no system messages.
void ReadTrack(MidiReader track, MidiTiming& timing) {
    for (std::uint32_t tick = 0; !track.atEnd();) {
        // Times are stored as distances from the previous event, so they have to be summed even
        // for events that are ignored.
        tick += track.VariableNumber();
        const std::uint32_t status = track.Number(1);
        if (status == 0xFF) {
            ReadMetaEvent(track, tick, timing);
            continue;
        }
        // Program changes and channel pressure carry one data byte, the other channel messages
        // two. A wrong count would put the reader out of step for the rest of the track.
        const bool isProgramOrPressure = status >= 0xC0 && status < 0xE0;
        track.Bytes(isProgramOrPressure ? 1 : 2);
        // Below 0xA0 are note off and note on, so a controller change after the last note does not
        // lengthen the tune.
        if (status < 0xA0) {
            timing.lastNoteTick = std::max(timing.lastNoteTick, tick);
        }
    }
}

/// abc2midi takes any word for an instrument, and a number past the last, without a word of warning.
void CheckInstruments(std::string_view abc) {
    constexpr std::string_view kProgram = "%%MIDI program";
    int line = 0;
    for (const std::string_view text : Split(abc, '\n')) {
        ++line;
        if (!Trim(text).starts_with(kProgram)) {
            continue;
        }
        const std::vector<std::string_view> words =
            Split(Trim(text).substr(kProgram.size()), ' ', SplitMode::SkipEmpty);
        // A word that is no number becomes -1 and so falls outside both ranges.
        const auto number = [&](size_t index) { return ParseNumber<int>(words[index]).value_or(-1); };
        const bool hasChannel = words.size() == 2 && number(0) >= 1 && number(0) <= 16;
        // "%%MIDI program 2 40" passes as channel 2 and instrument 40, while "%%MIDI program
        // violin" fails. With no words at all the first half is already true, so words.size() - 1
        // is not used as an index.
        if ((words.size() != 1 && !hasChannel) || number(words.size() - 1) < 0 || number(words.size() - 1) > 127) {
            throw ContentError(
                fmt::format("line {}: {} takes an instrument from 0 to 127, after a channel from 1 to "
                            "16 if it names one, not \"{}\"",
                            line, kProgram, Trim(Trim(text).substr(kProgram.size()))));
        }
    }
}

}  // namespace

std::string AbcToMidi(std::string_view abc) {
    CheckInstruments(abc);
    const Workspace workspace;
    WriteFile(workspace.File("tune.abc"), abc);
    const std::string report = RunProgram({"abc2midi", workspace.File("tune.abc"), "-o", workspace.File("tune.mid")});
    // Passes on the first error only, up to the end of its line or of the report.
    if (const size_t error = report.find("Error"); error != std::string::npos) {
        throw ContentError(report.substr(error, report.find('\n', error) - error));
    }
    if (!std::filesystem::exists(workspace.File("tune.mid"))) {
        throw ContentError("there is no tune; one starts with an X: line and has a K: line");
    }
    return ReadFile(workspace.File("tune.mid"));
}

double MidiSeconds(std::string_view midi) {
    MidiReader file(midi);
    MidiReader header = file.Chunk();
    // Skips the format and the number of tracks; the ticks per beat come next.
    header.Bytes(4);
    MidiTiming timing;
    timing.ticksPerBeat = header.Number(2);
    // Four beats to a bar until a meter event says otherwise. Both values must be set before the
    // tracks are read, as a meter is computed from the ticks per beat.
    timing.ticksPerBar = 4 * timing.ticksPerBeat;
    while (!file.atEnd()) {
        ReadTrack(file.Chunk(), timing);
    }

    // The last note may be released a tick or two after the bar line.
    const double bars = std::ceil(static_cast<double>(timing.lastNoteTick) / timing.ticksPerBar - 0.02);
    double end = bars * timing.ticksPerBar;
    double microseconds = 0;
    const auto& tempos = timing.microsecondsPerBeatFromTick;
    // Goes from the last tempo back to the first, each lasting until the one after it starts. At
    // 480 ticks a beat, an end at 1920 and tempos of 500000 from 0 and 250000 from 960 give 0.5 +
    // 1 = 1.5 seconds. A tempo that starts past the end is cut to a length of 0.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const double start = std::min<double>(tempo->first, end);
        microseconds += (end - start) / timing.ticksPerBeat * tempo->second;
        end = start;
    }
    return microseconds / 1e6;
}

}  // namespace calverin::content
