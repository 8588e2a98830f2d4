/*
 * Lets one request at a time, to prepare or to play, run on the wrapped player, and answers its
 * completion when the player raises the matching event. CheckIsIdle guards the start of both
 * requests, and the two stored completions are the only record of what is pending. Success clears
 * the completion before calling it, while an error leaves it in place. Disposal unsubscribes from
 * the events and drops a pending completion unanswered.
 */
#include "presentation/video/engine_video_player.h"

#include "base/text.h"
#include "core/log.h"
#include "localization/lang.h"
#include "platform/render/camera.h"
#include "platform/video/video_player.h"
#include "presentation/video/video_error_code.h"

namespace calverin {

EngineVideoPlayer::EngineVideoPlayer(Ref<VideoPlayer> videoPlayer)
    : _videoPlayer(Require(std::move(videoPlayer), "videoPlayer")) {}

void EngineVideoPlayer::OnCreated() {
    _videoPlayer->prepareCompleted.Add(Bind<&EngineVideoPlayer::OnPrepareCompleted>(this));
    _videoPlayer->endReached.Add(Bind<&EngineVideoPlayer::OnEndReached>(this));
    _videoPlayer->errorReceived.Add(Bind<&EngineVideoPlayer::OnErrorReceived>(this));
}

void EngineVideoPlayer::DoManagedDispose() {
    // The removals mirror OnCreated one for one; a handler added there needs its removal here, or
    // the event would keep a binding to a disposed wrapper.
    _videoPlayer->prepareCompleted.Remove(Bind<&EngineVideoPlayer::OnPrepareCompleted>(this));
    _videoPlayer->endReached.Remove(Bind<&EngineVideoPlayer::OnEndReached>(this));
    _videoPlayer->errorReceived.Remove(Bind<&EngineVideoPlayer::OnErrorReceived>(this));
    _playComplete = nullptr;
    _prepareComplete = nullptr;
}

const std::string& EngineVideoPlayer::name() const {
    return _videoPlayer->object().name();
}

bool EngineVideoPlayer::isPrepared() const {
    return _videoPlayer->isPrepared();
}

Ref<Camera> EngineVideoPlayer::camera() const {
    return _videoPlayer->targetCamera();
}

void EngineVideoPlayer::setCamera(Ref<Camera> camera) {
    _videoPlayer->setTargetCamera(camera);
}

void EngineVideoPlayer::Prepare(std::string uri, Completion onComplete) {
    CheckIsIdle("Player preparing already started");
    // Stored before the player starts, so that an event raised during the call already finds its
    // completion.
    _prepareComplete = onComplete.Pinned();
    _videoPlayer->setUrl(ReplaceAll(uri, "file://", ""));
    _videoPlayer->Prepare();
}

void EngineVideoPlayer::Play(Completion onComplete) {
    CheckIsIdle("Player is not prepared yet");
    _playComplete = onComplete.Pinned();
    _videoPlayer->Play();
}

void EngineVideoPlayer::Pause() {
    _videoPlayer->Pause();
}

void EngineVideoPlayer::Stop() {
    _videoPlayer->Stop();
}

// Throws while either request is pending. The caller words only the first case, since a pending
// preparation means "already started" to Prepare but "not prepared yet" to Play.
void EngineVideoPlayer::CheckIsIdle(const char* whilePreparing) const {
    if (_prepareComplete) {
        throw InvalidOperationException(whilePreparing);
    }
    if (_playComplete) {
        throw InvalidOperationException("Player already playing");
    }
}

void EngineVideoPlayer::OnPrepareCompleted() {
    // The field is emptied before the completion runs, so the callback may call Play at once
    // without CheckIsIdle throwing.
    Answer(std::exchange(_prepareComplete, nullptr));
}

void EngineVideoPlayer::OnEndReached() {
    Answer(std::exchange(_playComplete, nullptr));
}

void EngineVideoPlayer::OnErrorReceived(const std::string& message) {
    const auto errorOf = [&](std::string_view operation, int code, const ILocalizedString& text) {
        return Make<Error>(VideoErrorCode::kDomain, code,
                           Concat("EngineVideoPlayer#", operation, "(", name(), ") failed. Error : ", message),
                           text.ToString());
    };
    // CheckIsIdle keeps the two completions from being pending together, so the one that is set
    // tells which operation failed.
    if (_playComplete) {
        // Passed without an exchange, unlike on success: the field stays set, and the next Prepare
        // or Play throws.
        Answer(_playComplete, errorOf("Play", VideoErrorCode::PLAYING_VIDEO_FAILED, Lang::videoErrorPlayingFailedMsg));
    } else if (_prepareComplete) {
        Answer(_prepareComplete,
               errorOf("Prepare", VideoErrorCode::PREPARE_VIDEO_FAILED, Lang::videoErrorPrepareFailedMsg));
    } else {
        ULog::Error("EngineVideoPlayer#OnErrorReceived Error in unknown state: " + message);
    }
}

void EngineVideoPlayer::Answer(Completion onComplete, Ref<Error> error) {
    // The result carries this player even when there is an error.
    onComplete(ResultOf<Ref<IVideoPlayer>>(Result(std::move(error), Self(this))));
}

}  // namespace calverin
