/*
 * Carries a load from a path to a finished task. `Setup` must come first and stores the path;
 * execution turns it into an absolute address and hands that to the `DoRequest` of the subclass,
 * whose answer comes back to `OnRequestCompleted`, which ends the task. The video load also owns a
 * player while its request runs.
 */
#include "resources/loading/web_load_tasks.h"

#include "localization/lang.h"
#include "resources/loading/video_manager.h"

namespace calverin {

void LoadByWebRequestTask::Setup(std::string resourcePath) {
    _resourcePath = RequireNotEmpty(std::move(resourcePath), "resourcePath");
    SetupComplete();
}

void LoadByWebRequestTask::DoExecuteIfSetup() {
    std::string uri;
    try {
        // Only an `ArgumentException` becomes a failure of the task; other exceptions pass through
        // to the caller.
        uri = _webRequestManager.PathToAbsoluteUri(_resourcePath);
    } catch (const ArgumentException& exception) {
        Fail(GetError(ResourceErrorCode::GET_PATH_FAILED, Concat("failed due to error: ", exception),
                      Lang::resourceErrorGetPathFailedMsg, nullptr, "DoExecute"));
        return;
    }
    DoRequest(_webRequestManager, std::move(uri), Bind<&LoadByWebRequestTask::OnRequestCompleted>(this));
}

void LoadByWebRequestTask::OnRequestCompleted(const Result& result) {
    // The answer can come after an interruption, and without this check it would end a task that
    // has already ended.
    if (!isWorkingPhase()) {
        return;
    }
    Ref<Error> cause = result.error();
    // The null test must precede `IsContentEmpty`, which reads the content. A text answer of ""
    // gets `EMPTY_CONTENT` here, which then becomes the parent of the error that the task reports.
    if (!cause && (!result.data() || IsContentEmpty(result.data()))) {
        cause = GetError(ResourceErrorCode::EMPTY_CONTENT, result.data() ? "content is empty" : "content is null",
                         Lang::resourceErrorEmptyContentMsg);
    }
    if (cause) {
        Fail(GetError(ResourceErrorCode::ENGINE_WEB_REQUEST_ERROR, "Load through web request failed",
                      Lang::resourceErrorLoadFailedMsg, cause));
    } else {
        Succeed(result.data());
    }
}

Ref<Error> LoadByWebRequestTask::GetError(int code, std::string_view text, const ILocalizedString& message,
                                          Ref<Error> parentError, std::string_view caller) const {
    // `caller` defaults to the name of the function that calls `GetError`, so a call from a new
    // helper changes the reason's text unless it passes a name.
    return Make<Error>(errorDomain(), code, GetReason(text, caller), message.ToString(), std::move(parentError));
}

void LoadVideoClipTask::DoRequest(IWebRequestManager& web, std::string uri, OnAnswer onComplete) {
    // The name is what follows the last slash: "a/b/c.mp4" gives "c.mp4". With no slash, `npos +
    // 1` wraps to 0 and the whole address is used. It must be read before `uri` is moved away.
    _player = _videoManager.CreateVideoPlayer(uri.substr(uri.rfind('/') + 1));
    web.GetVideoClip(_player, std::move(uri), std::move(onComplete));
}

void LoadVideoClipTask::OnComplete() {
    LoadByWebRequestTask::OnComplete();
    // The exchange drops the task's own reference on success too, when the player lives on as the
    // result. If the path failed there is no player yet, and nothing is disposed.
    if (const Ref<IVideoPlayer> player = std::exchange(_player, nullptr); player && result()->error()) {
        _videoManager.DisposeVideoPlayer(player);
    }
}

}  // namespace calverin
