// The web request manager over the engine's requests and decoders.
#pragma once

#include <set>

#include "app/engine/web_request_manager.h"
#include "core/injection/container.h"

namespace calverin {

class IOptionsController;

class EngineWebRequestManager final : public IWebRequestManager {
public:
    using Inject = Deps<IOptionsController>;
    // The controller is kept by reference and has to outlive the manager. Its options are read
    // anew for each network address, as they may not be loaded yet when the manager is made.
    explicit EngineWebRequestManager(IOptionsController& optionsController) : _optionsController(optionsController) {}

    std::string PathToAbsoluteUri(std::string_view path) const override;

    void GetText(std::string uri, DidCompleteWith<std::string> onComplete) override;
    void GetSprite(std::string uri, DidCompleteWith<Ref<Sprite>> onComplete) override;
    void GetBinary(std::string uri, DidCompleteWith<std::string> onComplete) override;
    void GetAudioClip(std::string uri, DidCompleteWith<Ref<AudioClip>> onComplete) override;
    void GetVideoClip(Ref<IVideoPlayer> player, std::string uri,
                      DidCompleteWith<Ref<IVideoPlayer>> onComplete) override;
    void DownloadFile(std::string uri, std::string targetPath, DidComplete onComplete) override;

private:
    // The name under which the digests know what `uri` brings, or nullopt when there is nothing to
    // check. Adds the kept copies on disk to what the free function of this name covers.
    std::optional<std::string> RemoteFileToCheck(std::string_view uri) const;

    /// `decode` throws for a body that it cannot use.
    template <class T>
    void Get(std::string uri, DidCompleteWith<T> onComplete, T (*decode)(const std::string& body),
             const char* operation = __builtin_FUNCTION()) const;

    IOptionsController& _optionsController;
    // Players between GetVideoClip and their answer. Ids rather than references, so that the set
    // keeps no player alive.
    std::set<ObjectId> _preparingPlayers;
};

}  // namespace calverin
