// A sound or a piece of music. It stays encoded in memory, and is decoded only while it is heard.
#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/audio/media_stream.h"

namespace platform {

class AudioClip final : public Asset {
public:
    /// From the bytes of an MP3, WAV or Ogg file that the mixer can play. Throws `FormatException` for anything else.
    explicit AudioClip(std::string fileBytes);
    static Ref<AudioClip> Decode(const AssetFile& file);

    /// In seconds.
    double length() const { return _length; }
    const MediaBytes& bytes() const { return _bytes; }

private:
    MediaBytes _bytes;
    double _length;
};

}  // namespace platform
