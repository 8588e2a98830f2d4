/*
 * Fetches a video, checks that it can be decoded, and plays it through a texture on a camera's
 * near plane. Prepare leads to OnFetched, which builds the Movie; Start then creates the Playback,
 * which is the clock, and the texture, which asks the Movie for pictures. OnUpdate passes the
 * clock's time to the Movie and invalidates the texture when a new picture is due. Decoding errors
 * are stored in the Movie and reported by the next update.
 */
#include "platform/video/video_player.h"

#include "platform/audio/playback.h"
#include "platform/host/engine.h"
#include "platform/net/url.h"
#include "platform/net/web_request.h"
#include "platform/render/camera.h"
#include "platform/scene/behaviour_registry.h"
#include "platform/video/video_decoder.h"

namespace platform {
namespace {

/// A path that names a file is that file's address; any other text after a slash is the rest of a file address, whose
/// escapes, query and fragment it keeps, with what an address may not hold (spaces, letters beyond ASCII) escaped.
std::string AddressOfVideo(const std::string& url) {
    if (!url.starts_with('/')) {
        return url;
    }
    // With an error code, exists reports trouble by returning false instead of throwing, and the
    // text is then treated as the rest of a file address.
    std::error_code ignored;
    return ToAbsoluteUrl(std::filesystem::exists(url, ignored) ? url : "file://" + url);
}

PixelSize SizeOfPictures(const VideoDecoder& decoder) {
    return {decoder.width(), decoder.height()};
}

}  // namespace

/// A prepared video, shared with the texture that shows it. Its first picture was decoded to see that it can be, but
/// the decoder, which holds several pictures, is kept only while the video plays.
class VideoPlayer::Movie {
public:
    // The bytes must stay the first member, as the other initialisers read them. The streams and
    // the decoder made here are temporary, and a video without a decodable picture throws.
    explicit Movie(std::string fileBytes)
        : _bytes(std::make_shared<const std::string>(std::move(fileBytes))),
          _length(MediaStream(_bytes, MediaTrack::Video).MeasureLength()),
          _hasSound(MediaStream(_bytes, MediaTrack::Audio).hasTrack()),
          _size(SizeOfPictures(VideoDecoder(_bytes))) {}

    double length() const { return _length; }
    MediaBytes sound() const { return _hasSound ? _bytes : nullptr; }
    PixelSize size() const { return _size; }
    /// Empty unless a picture could not be decoded.
    const std::string& failure() const { return _failure; }

    /// Tells whether the picture has to be drawn anew.
    bool SetTime(double seconds) {
        const bool isBack = seconds < std::exchange(_time, seconds);
        // A decoder can't go back, so a step from second 5 to second 2 opens a new one at the
        // beginning.
        if (!_decoder || isBack) {
            _decoder.emplace(_bytes);
        }
        return _decoder->IsNewPictureDue(seconds);
    }

    /// Until the next `SetTime`, which starts from the beginning.
    void Close() {
        _decoder.reset();
        _time = 0;
    }

    Bitmap DecodePicture() {
        Bitmap picture(size());
        try {
            // A texture may outlive Close, so a missing decoder is opened again here.
            if (!_decoder) {
                _decoder.emplace(_bytes);
            }
            _decoder->AdvanceTo(_time);
            _decoder->CopyPicture(picture);
        } catch (const FormatException& failure) {
            // The error is kept rather than thrown into the drawing code; OnUpdate finds it and
            // stops the player.
            _failure = failure.message();
        }
        return picture;
    }

private:
    MediaBytes _bytes;
    double _length;
    bool _hasSound;
    PixelSize _size;
    std::optional<VideoDecoder> _decoder;
    double _time = 0;
    std::string _failure;
};

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setUrl(std::string url) {
    Unprepare();
    _url = std::move(url);
}

void VideoPlayer::setTargetCamera(const Ref<Camera>& camera) {
    // Show(nullptr) clears the member, so this copy carries the picture from the old camera to the
    // new one.
    const Ref<Texture> picture = _picture;
    Show(nullptr);
    _camera = camera;
    Show(picture);
}

void VideoPlayer::Prepare() {
    if (_url.empty()) {
        throw InvalidOperationException("The video player has no address.");
    }
    Unprepare();
    const Ref<WebRequest> request = WebRequest::Get(AddressOfVideo(_url));
    _request = request;
    request->Send(Bind<&VideoPlayer::OnFetched>(this));
}

void VideoPlayer::Play() {
    // After the video has ended there is no playback, so Play begins again from the start instead
    // of resuming.
    if (_playback) {
        _playback->SetControls({.paused = false});
    } else if (isPrepared()) {
        Start();
    } else {
        if (!_request) {
            Prepare();
        }
        // Set after Prepare, because Prepare goes through Stop, which clears it.
        _playsWhenPrepared = true;
    }
}

void VideoPlayer::Pause() {
    // Pausing during the fetch only cancels the automatic start; the fetch goes on.
    _playsWhenPrepared = false;
    if (_playback) {
        _playback->SetControls({.paused = true});
    }
}

void VideoPlayer::Stop() {
    _playsWhenPrepared = false;
    _playback.reset();
    Show(nullptr);
    if (_movie) {
        _movie->Close();
    }
}

bool VideoPlayer::isPlaying() const {
    return _playback && !_playback->controls().paused;
}

double VideoPlayer::length() const {
    return _movie ? _movie->length() : 0;
}

double VideoPlayer::time() const {
    return _playback ? _playback->position() : 0;
}

void VideoPlayer::OnUpdate() {
    if (!_playback) {
        return;
    }
    // Comes first because Fail drops the movie that the lines below use.
    if (!_movie->failure().empty()) {
        Fail(_movie->failure());
        return;
    }
    if (_movie->SetTime(_playback->position())) {
        _picture->Invalidate();
    }
    if (_playback->hasEnded()) {
        // The playback is dropped before the event, so a handler may call Play and get a fresh
        // start.
        _playback.reset();
        endReached.Raise();
    }
}

void VideoPlayer::OnFetched(const WebRequest& request) {
    // An answer to a request that has since been replaced or dropped is ignored.
    if (_request.get() != &request) {
        return;
    }
    _request = nullptr;
    if (!request.error().empty()) {
        Fail(request.error());
        return;
    }
    try {
        if (_check) {
            _check(request.body());
        }
        _movie = std::make_shared<Movie>(request.body());
    } catch (const FormatException& failure) {
        Fail(failure.message());
        return;
    }
    // Playback starts before the event is raised, so handlers already see the player playing.
    if (std::exchange(_playsWhenPrepared, false)) {
        Start();
    }
    prepareCompleted.Raise();
}

void VideoPlayer::Start() {
    // After a video has run to its end this steps back in time, which replaces the used decoder.
    _movie->SetTime(0);
    _playback = std::make_unique<Playback>(engine(), _movie->sound(), _movie->length(), Voice::Controls());
    // The texture shares ownership of the movie and can still draw after the player has let go of
    // it.
    Show(Make<Texture>(_movie->size(), [movie = _movie] { return movie->DecodePicture(); }));
}

void VideoPlayer::Unprepare() {
    Stop();
    _movie.reset();
    // The request is forgotten before it is aborted, so a late call to OnFetched would no longer
    // match.
    if (const Ref<WebRequest> request = std::exchange(_request, nullptr).Lock()) {
        request->Abort();
    }
}

// The message is taken by value because it may come from the movie that Unprepare releases.
void VideoPlayer::Fail(std::string message) {
    Unprepare();
    errorReceived.Raise(message);
}

void VideoPlayer::Show(Ref<Texture> picture) {
    // When clearing, the camera is touched only if it still shows this player's picture, so a
    // texture set by someone else stays.
    if (const Ref<Camera> camera = _camera.Lock(); camera && (picture || camera->nearPlaneTexture() == _picture)) {
        camera->setNearPlaneTexture(picture);
    }
    _picture = std::move(picture);
}

void InstallVideo(Engine& engine) {
    engine.behaviours().Add<VideoPlayer>("VideoPlayer");
}

}  // namespace platform
