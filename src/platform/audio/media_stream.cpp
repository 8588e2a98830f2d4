/*
 * Decodes one track of a sound or video file held in memory, by giving FFmpeg read and seek
 * callbacks over the bytes. The constructor opens the container and picks the track, and the
 * decoder is opened by the first call for a frame. Measuring and decoding both pull packets from
 * the same read position, which is never rewound, so each needs a stream of its own. Bad input
 * ends in a FormatException.
 */
#include "platform/audio/media_stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "base/exceptions.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace platform {
namespace {

constexpr int kMediaBufferBytes = 8192;

/// No sound encoder puts more than a fraction of a second in a packet, so a longer one is a damaged count.
constexpr double kLongestSoundPacketSeconds = 1;

/// Other formats, play lists among them, could make the reader open further files.
constexpr const char* kMediaFormats = "mp3,wav,ogg,mp4";

void CheckMediaResult(int result, const char* failure) {
    if (result < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, reason, sizeof reason);
        throw FormatException(std::string(failure) + ": " + reason);
    }
}

}  // namespace

// FFmpeg keeps `this` for its callbacks, so the object must stay at its address. A file without
// the wanted track still opens here; RequireTrack throws once the track is needed.
MediaStream::MediaStream(MediaBytes bytes, MediaTrack track)
    : _bytes(std::move(bytes)), _packet(av_packet_alloc()), _frame(av_frame_alloc()) {
    av_log_set_level(AV_LOG_QUIET);
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kMediaBufferBytes));
    _io.reset(avio_alloc_context(buffer, kMediaBufferBytes, 0, this, &ReadBytes, nullptr, &SeekBytes));

    AVFormatContext* format = avformat_alloc_context();
    format->pb = _io.get();
    format->format_whitelist = av_strdup(kMediaFormats);
    // On failure FFmpeg frees the context itself, so `_format` takes ownership only afterwards.
    // Closing the format leaves a caller's `pb` alone, which is why `_io` owns that separately.
    CheckMediaResult(avformat_open_input(&format, nullptr, nullptr, nullptr), "Not a sound or video file");
    _format.reset(format);

    const AVMediaType type = track == MediaTrack::Audio ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    // The first track of the wanted kind wins. The rest are marked so that the demuxer can drop
    // their packets.
    for (AVStream* stream : std::span(format->streams, format->nb_streams)) {
        if (!_stream && stream->codecpar->codec_type == type) {
            _stream = stream;
        } else {
            stream->discard = AVDISCARD_ALL;
        }
    }
}

MediaStream::~MediaStream() = default;

// Reads the file to its end, so NextFrame has no packets left afterwards.
double MediaStream::MeasureLength() {
    RequireTrack();
    // A header may claim more than the file holds, when the file was cut short or damaged, so the packets have the
    // last word. The header's length, which leaves the encoder's lead-in out, stands where they bear it out.
    const double secondsPerTick = av_q2d(_stream->time_base);
    const bool isSound = _stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
    double packets = 0;
    while (ReadPacket()) {
        const double seconds = static_cast<double>(std::max<std::int64_t>(_packet->duration, 0)) * secondsPerTick;
        // A sound packet that claims 40 seconds adds 1, and a negative duration adds nothing.
        packets += isSound ? std::min(seconds, kLongestSoundPacketSeconds) : seconds;
    }
    double length = packets;
    if (_stream->duration != AV_NOPTS_VALUE && _stream->duration >= 0) {
        const double header = static_cast<double>(_stream->duration) * secondsPerTick;
        // The shorter one counts: a header of 3.0 s over packets of 2.5 s gives 2.5, and one of
        // 2.95 s over 3.0 s gives 2.95. Packets without durations leave the header alone to
        // decide.
        length = packets > 0 ? std::min(header, packets) : header;
    }
    // A damaged time base can make the result infinite, negative or not a number.
    if (!std::isfinite(length) || length < 0) {
        throw FormatException("The track's length can't be told");
    }
    return length;
}

std::pair<int, int> MediaStream::DeclaredPictureSize() const {
    RequireTrack();
    return {_stream->codecpar->width, _stream->codecpar->height};
}

// The frame belongs to the stream and is overwritten by the next call. Null means the end of the
// track.
const AVFrame* MediaStream::NextFrame() {
    if (!_codec) {
        OpenCodec();
    }
    int result = 0;
    // A decoder may need several packets before it gives a frame. At the end of the file the null
    // packet makes it release the frames it still holds, after which it reports the end.
    while ((result = avcodec_receive_frame(_codec.get(), _frame.get())) == AVERROR(EAGAIN)) {
        CheckMediaResult(avcodec_send_packet(_codec.get(), ReadPacket() ? _packet.get() : nullptr), "Can't decode");
    }
    if (result == AVERROR_EOF) {
        return nullptr;
    }
    CheckMediaResult(result, "Can't decode");
    return _frame.get();
}

double MediaStream::TimeOf(const AVFrame& frame) const {
    const bool isStamped = frame.best_effort_timestamp != AV_NOPTS_VALUE;
    // Stamps count in the track's ticks: 180000 at 1/90000 s is 2 seconds.
    return isStamped ? static_cast<double>(frame.best_effort_timestamp) * av_q2d(_stream->time_base) : 0.0;
}

void MediaStream::RequireTrack() const {
    if (!_stream) {
        throw FormatException("The file has no such track");
    }
}

void MediaStream::OpenCodec() {
    RequireTrack();
    // Null for an encoding without a decoder, which avcodec_open2 then refuses.
    const AVCodec* decoder = avcodec_find_decoder(_stream->codecpar->codec_id);
    std::unique_ptr<AVCodecContext, Free> codec(avcodec_alloc_context3(decoder));
    CheckMediaResult(avcodec_parameters_to_context(codec.get(), _stream->codecpar), "Unknown encoding");
    codec->pkt_timebase = _stream->time_base;
    CheckMediaResult(avcodec_open2(codec.get(), decoder, nullptr), "Unknown encoding");
    // Stored only once open, so a failed attempt leaves no half-made decoder for NextFrame to use.
    _codec = std::move(codec);
}

// Leaves the track's next packet in `_packet`, valid until the next call. A read error counts as
// the end, and `_stream` must be set.
bool MediaStream::ReadPacket() {
    do {
        av_packet_unref(_packet.get());
        if (av_read_frame(_format.get(), _packet.get()) < 0) {
            return false;
        }
    } while (_packet->stream_index != _stream->index);
    return true;
}

int MediaStream::ReadBytes(void* stream, std::uint8_t* buffer, int size) {
    auto& self = *static_cast<MediaStream*>(stream);
    // The position never passes the size, so the subtraction can't wrap. With 10000 bytes and the
    // position at 8192, a request for 8192 gets 1808.
    const std::size_t count = std::min(static_cast<std::size_t>(size), self._bytes->size() - self._position);
    if (count == 0) {
        return AVERROR_EOF;
    }
    std::memcpy(buffer, self._bytes->data() + self._position, count);
    self._position += count;
    return static_cast<int>(count);
}

std::int64_t MediaStream::SeekBytes(void* stream, std::int64_t offset, int whence) {
    auto& self = *static_cast<MediaStream*>(stream);
    const auto size = static_cast<std::int64_t>(self._bytes->size());
    // FFmpeg asks for the size this way, and the position must not move.
    if ((whence & AVSEEK_SIZE) != 0) {
        return size;
    }
    // Seeking exactly to the end is allowed; the next read then reports the end.
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > size) {
        return AVERROR(EINVAL);
    }
    self._position = static_cast<std::size_t>(offset);
    return offset;
}

void MediaStream::Free::operator()(AVIOContext* io) const {
    // FFmpeg may have replaced the buffer it was given, so the context's current one is freed.
    av_freep(&io->buffer);
    avio_context_free(&io);
}

void MediaStream::Free::operator()(AVFormatContext* format) const {
    avformat_close_input(&format);
}

void MediaStream::Free::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}

void MediaStream::Free::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

void MediaStream::Free::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

}  // namespace platform
