// Fetches by address, over HTTP or from a local file: one attempt a call, answered on a later frame.
#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace platform {
class AudioClip;
class Sprite;
}  // namespace platform

namespace calverin {

class IVideoPlayer;

struct WebRequestManagerErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Game.Component.Manager.ApplicationManager";
    enum { UNKNOWN, LOAD_FAILED };
};

/// Every failure is `LOAD_FAILED`, and so are an error page and a body that cannot be decoded.
class IWebRequestManager : public virtual Object {
public:
    /// An absolute path becomes a "file://" address. Throws for a relative one.
    virtual std::string PathToAbsoluteUri(std::string_view path) const = 0;

    /// An empty text is a failure.
    virtual void GetText(std::string uri, DidCompleteWith<std::string> onComplete) = 0;
    virtual void GetSprite(std::string uri, DidCompleteWith<Ref<Sprite>> onComplete) = 0;
    virtual void GetBinary(std::string uri, DidCompleteWith<std::string> onComplete) = 0;
    virtual void GetAudioClip(std::string uri, DidCompleteWith<Ref<AudioClip>> onComplete) = 0;

    /// Prepares the video in the player, which is the result's data even on failure. One request a player at a time.
    virtual void GetVideoClip(Ref<IVideoPlayer> player, std::string uri,
                              DidCompleteWith<Ref<IVideoPlayer>> onComplete) = 0;

    /// The target is replaced by a whole, successful answer, or else left as it was.
    virtual void DownloadFile(std::string uri, std::string targetPath, DidComplete onComplete) = 0;
};

}  // namespace calverin
