// The web request manager over the engine's requests and decoders.
#pragma once

#include <set>

#include "app/engine/web_request_manager.h"

namespace calverin {

class EngineWebRequestManager final : public IWebRequestManager {
public:
    std::string PathToAbsoluteUri(std::string_view path) const override;

    void GetText(std::string uri, DidCompleteWith<std::string> onComplete) override;
    void GetSprite(std::string uri, DidCompleteWith<Ref<Sprite>> onComplete) override;
    void GetBinary(std::string uri, DidCompleteWith<std::string> onComplete) override;
    void GetAudioClip(std::string uri, DidCompleteWith<Ref<AudioClip>> onComplete) override;
    void GetVideoClip(Ref<IVideoPlayer> player, std::string uri,
                      DidCompleteWith<Ref<IVideoPlayer>> onComplete) override;
    void DownloadFile(std::string uri, std::string targetPath, DidComplete onComplete) override;

private:
    /// `decode` throws for a body that it cannot use.
    template <class T>
    void Get(std::string uri, DidCompleteWith<T> onComplete, T (*decode)(const std::string& body),
             const char* operation = __builtin_FUNCTION()) const;

    std::set<ObjectId> _preparingPlayers;
};

}  // namespace calverin
