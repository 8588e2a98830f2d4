// Fetches by address, over HTTP or from a local file: one attempt a call, answered on a later frame.
#pragma once

#include <optional>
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

/// The file of the pack whose digest, published by the local pack, what the address brings must match: the one that an
/// address below its remote files names ("Remote/Comics/s01c02/Origin_1.jpg" of "<assets address>Remote/Comics/
/// s01c02/Origin_1.jpg?1"). Any other address of the network, and every one while no assets address of the network is
/// known, gives the address itself, of which nothing is published, so that what it brings is refused. None for a path
/// or a file address: that is a pack on this machine, trusted as its bundles are, unless it is a kept copy of a remote
/// file (`BundleDigests::AddCopy`), which the manager itself checks.
std::optional<std::string> RemoteFileToCheck(std::string_view uri, std::string_view assetsBaseUrl);

/// Every failure is `LOAD_FAILED`, and so are an error page, a body that cannot be decoded and a remote file of the
/// pack that is not the one that the local pack publishes (`RemoteFileToCheck`): such a file is neither decoded nor
/// kept. A remote file that is downloaded is checked again each time that its copy is read through the manager.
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
