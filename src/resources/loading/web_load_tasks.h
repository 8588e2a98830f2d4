// Loads by path or address. An interrupted one leaves its request running, and ignores the answer.
#pragma once

#include "app/engine/web_request_manager.h"
#include "core/injection/container.h"
#include "resources/resource_task.h"

namespace calverin {

class IVideoManager;

/// Its data is the content. Every failure of the request is `ENGINE_WEB_REQUEST_ERROR`, with the cause as its parent.
class LoadByWebRequestTask : public ResourceTask {
public:
    using Inject = Deps<IWebRequestManager>;
    explicit LoadByWebRequestTask(IWebRequestManager& webRequestManager) : _webRequestManager(webRequestManager) {}

    void Setup(std::string resourcePath);

protected:
    using OnAnswer = calverin::DidComplete;

    virtual void DoRequest(IWebRequestManager& web, std::string uri, OnAnswer onComplete) = 0;
    /// Asked only of content that is there.
    virtual bool IsContentEmpty(const ResultData& /*content*/) const { return false; }

private:
    void DoExecuteIfSetup() final;
    void OnRequestCompleted(const Result& result);
    Ref<Error> GetError(int code, std::string_view text, const ILocalizedString& message,
                        Ref<Error> parentError = nullptr, std::string_view caller = __builtin_FUNCTION()) const;

    IWebRequestManager& _webRequestManager;
    std::string _resourcePath;
};

/// The load whose request is the one operation `kGet`.
template <auto kGet>
class LoadByOneRequestTask : public LoadByWebRequestTask {
public:
    using LoadByWebRequestTask::LoadByWebRequestTask;

private:
    void DoRequest(IWebRequestManager& web, std::string uri, OnAnswer onComplete) final {
        (web.*kGet)(std::move(uri), std::move(onComplete));
    }
};

class LoadTextTask final : public LoadByOneRequestTask<&IWebRequestManager::GetText> {
public:
    using LoadByOneRequestTask::LoadByOneRequestTask;

private:
    bool IsContentEmpty(const ResultData& content) const override { return content.As<std::string>().empty(); }
};

class LoadSpriteTask final : public LoadByOneRequestTask<&IWebRequestManager::GetSprite> {
    using LoadByOneRequestTask::LoadByOneRequestTask;
};

class LoadBinaryTask final : public LoadByOneRequestTask<&IWebRequestManager::GetBinary> {
    using LoadByOneRequestTask::LoadByOneRequestTask;
};

class LoadAudioClipTask final : public LoadByOneRequestTask<&IWebRequestManager::GetAudioClip> {
    using LoadByOneRequestTask::LoadByOneRequestTask;
};

/// Its data is a new, prepared player, which goes back to the video manager if the load does not succeed.
class LoadVideoClipTask final : public LoadByWebRequestTask {
public:
    using Inject = Deps<IWebRequestManager, IVideoManager>;
    LoadVideoClipTask(IWebRequestManager& webRequestManager, IVideoManager& videoManager)
        : LoadByWebRequestTask(webRequestManager), _videoManager(videoManager) {}

private:
    void DoRequest(IWebRequestManager& web, std::string uri, OnAnswer onComplete) override;
    void OnComplete() override;

    IVideoManager& _videoManager;
    Ref<IVideoPlayer> _player;
};

}  // namespace calverin
