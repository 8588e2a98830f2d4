/*
 * Fetches texts, images, sounds, videos and raw files by address and reports each outcome to a
 * callback. The in-memory getters share one template, which sends a request and passes the answer
 * to a decoder; a video is prepared by its player, and a download goes to disk. Before anything is
 * sent, the address is matched to the name of a remote file in the pack, and where there is such a
 * name the bytes have to pass the published digests. Unusable arguments throw to the caller at
 * once, while a failed load reaches the callback as an error.
 */
#include "app/engine/engine_web_request_manager.h"

#include "app/engine/device_error.h"
#include "app/engine/file_managers.h"
#include "app/engine/video_player.h"
#include "app/options/options_controller.h"
#include "localization/lang.h"
#include "platform/assets/bundle_digests.h"
#include "platform/assets/bundle_format.h"
#include "platform/audio/audio_clip.h"
#include "platform/host/completion_queue.h"
#include "platform/host/engine.h"
#include "platform/net/url.h"
#include "platform/net/web_request.h"
#include "platform/render/sprite.h"
#include "platform/video/video_player.h"
#include "support/log/log_util.h"

namespace calverin {
namespace {

/// With the cause on this device, if that is where it lies, as the parent.
Ref<Error> WebLoadError(std::string_view description, Ref<Error> deviceError = nullptr) {
    return Make<Error>(WebRequestManagerErrorCode::kDomain, WebRequestManagerErrorCode::LOAD_FAILED,
                       Concat("WebRequestManager#", description), Lang::webRequestManagerErrorLoadFailedMsg.ToString(),
                       std::move(deviceError));
}

// With the operation `GetText` and the reason `The text is empty`, the description reads
// `WebRequestManager#GetText(...) failed. Error : The text is empty`, with the shown form of the
// address between the brackets. The fault is a parameter of its own because a failure after the
// transfer, such as a bad digest, is not one that the request has recorded.
Ref<Error> WebLoadError(std::string_view operation, const WebRequest& request, std::string_view reason,
                        const platform::LocalFault& fault) {
    return WebLoadError(Concat(operation, "(", platform::ShownUrl(request.url()), ") failed. Error : ", reason),
                        DeviceError(fault));
}

Ref<Error> WebLoadError(std::string_view operation, const WebRequest& request, std::string_view reason) {
    return WebLoadError(operation, request, reason, request.localFault());
}

template <class T>
ResultOf<T> DecodeAnswer(std::string_view operation, const WebRequest& request, T (*decode)(const std::string&),
                         const std::optional<std::string>& remoteFile) {
    // A failed request ends here, so neither the digest check nor the decoder is given its body.
    if (!request.error().empty()) {
        return ResultOf<T>(WebLoadError(operation, request, request.error()));
    }
    // The check and the decoder both refuse a body by throwing, so this one handler turns either
    // refusal into a failed result for the callback.
    try {
        // Nothing of a file from elsewhere is decoded before it is known to be the pack's own.
        if (remoteFile) {
            platform::PublishedBundleDigests().CheckRemoteFile(request.body(), *remoteFile);
        }
        return ResultOf<T>::Success(decode(request.body()));
    } catch (const Exception& failure) {
        // What a file of the game's own holds is no answer that a retry over the network could mend.
        const auto file = platform::FilePathOfUrl(request.url());
        const platform::LocalFault fault =
            file ? platform::LocalFault{platform::LocalFault::Kind::Damaged, *file} : request.localFault();
        return ResultOf<T>(WebLoadError(operation, request, failure.message(), fault));
    }
}

std::string DecodeWebText(const std::string& body) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark is three bytes long: a five-byte body of the mark and `ok` is cut at 3 and gives
    // `ok`. A body that is the mark alone gives an empty text and is refused below, just as an
    // empty body is.
    std::string text = body.substr(body.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    if (text.empty()) {
        throw FormatException("The text is empty");
    }
    return text;
}

/// The size that the pack gives of the remote file, or 0.
std::uint64_t ExpectedSizeOf(const std::optional<std::string>& remoteFile) {
    // Zero covers two cases that the callers do not tell apart: there is no remote file to check,
    // or the digests give no size for it.
    return remoteFile ? platform::PublishedBundleDigests().FindRemoteFileSize(*remoteFile).value_or(0) : 0;
}

/// Where a download is kept until it is known to be the file that it should be.
std::string UncheckedPathOf(const std::string& targetPath) {
    // In the target's own folder, so that the later rename need not cross file systems.
    // `maps/a.bin` is first kept as `maps/a.bin.unchecked`.
    return targetPath + ".unchecked";
}

}  // namespace

std::optional<std::string> RemoteFileToCheck(std::string_view uri, std::string_view assetsBaseUrl) {
    // Plain paths and file addresses have no remote name here; the member function of the same
    // name deals with them before it calls this one.
    if (platform::UrlScheme(uri).empty() || platform::IsFileUrl(uri)) {
        return std::nullopt;
    }
    const std::string absolute = platform::ToAbsoluteUrl(uri);
    if (!platform::UrlScheme(assetsBaseUrl).empty()) {
        // The closing slash makes the prefix match a whole folder name, so a sibling folder whose
        // name only begins alike does not count. Nothing is put between the base and the folder
        // name, so a separator has to come with one of them.
        const std::string folder = platform::ToAbsoluteUrl(Concat(assetsBaseUrl, platform::kRemoteFolderName, "/"));
        if (absolute.starts_with(folder)) {
            // The cut comes before the unescaping: `maps/a%20b.bin?v=3` becomes `maps/a%20b.bin`
            // and then `maps/a b.bin`. The other way round, an escaped `%3F` within a file name
            // would be taken for the start of the query.
            const std::string_view rest = std::string_view(absolute).substr(folder.size());
            // The path between the folder and the query, as the server reads it.
            return Concat(platform::kRemoteFolderName, "/",
                          platform::UnescapeUrl(rest.substr(0, rest.find_first_of("?#"))));
        }
    }
    // Nothing of the pack: no digest is published under an address, so that what it brings is refused.
    return absolute;
}

std::optional<std::string> EngineWebRequestManager::RemoteFileToCheck(std::string_view uri) const {
    // A copy of a remote file that was kept is checked whenever it is read.
    if (const bool isPath = platform::UrlScheme(uri).empty(); isPath || platform::IsFileUrl(uri)) {
        // DownloadFile records its checked targets with AddCopy, under their remote names. A path
        // without a record gives nullopt, as does a file address that yields no path.
        const std::optional<Path> file = isPath ? Path(uri) : platform::FilePathOfUrl(uri);
        return file ? platform::PublishedBundleDigests().FindCopy(*file) : std::nullopt;
    }
    // Before the options are loaded, no address of the network is known to be the pack's.
    const Ref<IOptions>& options = _optionsController.options();
    // The namespace is spelled out because the bare name would find this member, which takes one
    // argument, and hide the free function.
    return calverin::RemoteFileToCheck(uri, options ? options->assetsBaseUrl() : std::string_view());
}

// The getters leave out `operation`, so its default gives the name of the calling method, such as
// `GetText`, for the trace and for errors. It points to a string that lasts as long as the
// program, so the request may keep the bare pointer.
template <class T>
void EngineWebRequestManager::Get(std::string uri, DidCompleteWith<T> onComplete, T (*decode)(const std::string&),
                                  const char* operation) const {
    RequireNotEmpty(std::string_view(uri), "uri");
    onComplete = Require(onComplete, "onComplete").Pinned();
    LogUtil::Trace(LogSection::Resources, typeName(), " - ", operation, ": ", platform::ShownUrl(uri));
    // Has to come before the address is moved into the request. The name then moves into the
    // callback, which needs it after this method has returned.
    std::optional<std::string> remoteFile = RemoteFileToCheck(uri);
    const Ref<WebRequest> get = WebRequest::Get(std::move(uri));
    get->setExpectedBytes(ExpectedSizeOf(remoteFile));
    get->Send([onComplete, decode, operation, remoteFile = std::move(remoteFile)](const WebRequest& request) {
        // The callback runs outside the handler in DecodeAnswer, so what it throws is not mistaken
        // for a failed decode.
        onComplete(DecodeAnswer(operation, request, decode, remoteFile));
    });
}

std::string EngineWebRequestManager::PathToAbsoluteUri(std::string_view path) const {
    return ToAbsoluteUrl(path);
}

void EngineWebRequestManager::GetText(std::string uri, DidCompleteWith<std::string> onComplete) {
    Get(std::move(uri), std::move(onComplete), &DecodeWebText);
}

void EngineWebRequestManager::GetSprite(std::string uri, DidCompleteWith<Ref<Sprite>> onComplete) {
    // The `+` turns the lambda into a plain function pointer; `T` cannot be deduced from a lambda
    // object against a function pointer parameter.
    Get(
        std::move(uri), std::move(onComplete),
        +[](const std::string& body) { return Make<Sprite>(Texture::FromFileBytes(body)); });
}

// This decoder accepts an empty body, unlike the one of GetText.
void EngineWebRequestManager::GetBinary(std::string uri, DidCompleteWith<std::string> onComplete) {
    Get(
        std::move(uri), std::move(onComplete), +[](const std::string& body) { return body; });
}

void EngineWebRequestManager::GetAudioClip(std::string uri, DidCompleteWith<Ref<AudioClip>> onComplete) {
    Get(
        std::move(uri), std::move(onComplete), +[](const std::string& body) { return Make<AudioClip>(body); });
}

void EngineWebRequestManager::GetVideoClip(Ref<IVideoPlayer> player, std::string uri,
                                           DidCompleteWith<Ref<IVideoPlayer>> onComplete) {
    Require(player.get(), "player");
    RequireNotEmpty(std::string_view(uri), "uri");
    onComplete = Require(onComplete, "onComplete").Pinned();
    // The insertion is test and mark in one. A second call for a player that is still preparing
    // throws here, before it can replace the check of the running preparation.
    if (!_preparingPlayers.insert(player.objectId()).second) {
        throw ArgumentException("The player is preparing a video already", "player");
    }
    LogUtil::Trace(LogSection::Resources, typeName(), " - GetVideoClip: ", platform::ShownUrl(uri));
    std::function<void(std::string_view)> check;
    if (std::optional<std::string> remoteFile = RemoteFileToCheck(uri)) {
        check = [remoteFile = std::move(*remoteFile)](std::string_view bytes) {
            platform::PublishedBundleDigests().CheckRemoteFile(bytes, remoteFile);
        };
    }
    // Set even when it is empty, so that a check given for the player's previous video does not
    // stay for this one, and set before Prepare so that it is in place when loading starts.
    player->GetVideoPlayer()->setCheck(std::move(check));
    // The weak reference keeps this callback from holding the player alive. The id is captured
    // apart from it, because the mark has to be cleared even when the player is gone.
    player->Prepare(std::move(uri), [self = Self(this), weakPlayer = Weak<IVideoPlayer>(player), id = player.objectId(),
                                     onComplete](const Result& prepared) {
        // An answer that finds its mark gone is dropped. The mark is cleared before `onComplete`
        // runs, so the callback may start another video on the same player.
        if (self->_preparingPlayers.erase(id) == 0) {
            return;
        }
        Ref<Error> error =
            prepared.error() ? WebLoadError(Concat("GetVideoClip failed. Error: ", prepared.error())) : nullptr;
        onComplete(ResultOf<Ref<IVideoPlayer>>(Result(std::move(error), weakPlayer.Lock())));
    });
}

// A file without a digest to check is downloaded straight to the target. A file of the pack is
// written beside the target, checked, renamed over it and then recorded as a copy, so a failure
// before the rename leaves an older target in place.
void EngineWebRequestManager::DownloadFile(std::string uri, std::string targetPath, DidComplete onComplete) {
    RequireNotEmpty(std::string_view(uri), "uri");
    RequireNotEmpty(std::string_view(targetPath), "targetPath");
    onComplete = Require(onComplete, "onComplete").Pinned();
    try {
        // Done ahead of both branches, because the target and the unchecked file beside it share
        // the folders that this call may replace.
        KeepInDataFolder(targetPath);
    } catch (const FileException& failure) {
        // The current exception is known only inside this handler, so the fault is worked out now
        // and the posted function carries the finished error.
        const auto fault = platform::LocalFault::Of(std::current_exception(), platform::LocalFault::Use::Write);
        // As every download does, on a later frame.
        platform::Engine::Current().completions().Post(
            [onComplete,
             error = WebLoadError(Concat("DownloadFile(", targetPath, ") failed. Error : ", failure.message()),
                                  DeviceError(fault))] { onComplete(Result(error)); });
        return;
    }
    std::optional<std::string> remoteFile = RemoteFileToCheck(uri);
    if (!remoteFile) {
        WebRequest::Download(std::move(uri), std::move(targetPath))->Send([onComplete](const WebRequest& request) {
            onComplete(
                Result(request.error().empty() ? nullptr : WebLoadError("DownloadFile", request, request.error())));
        });
        return;
    }
    // The target is replaced only by the file that the pack publishes; what else comes is not kept.
    const std::string unchecked = UncheckedPathOf(targetPath);
    const Ref<WebRequest> download = WebRequest::Download(std::move(uri), unchecked);
    download->setExpectedBytes(ExpectedSizeOf(remoteFile));
    download->Send([onComplete, unchecked, target = std::move(targetPath),
                    remoteFile = std::move(*remoteFile)](const WebRequest& request) {
        if (!request.error().empty()) {
            onComplete(Result(WebLoadError("DownloadFile", request, request.error())));
            return;
        }
        // Takes the outcome of removing the unchecked file, so that a failure there does not hide
        // the error that is reported.
        std::error_code ignored;
        try {
            platform::PublishedBundleDigests().CheckRemoteFileAt(unchecked, remoteFile);
        } catch (const Exception& failure) {
            std::filesystem::remove(unchecked, ignored);
            const auto fault = platform::LocalFault::Of(std::current_exception(), platform::LocalFault::Use::Read);
            onComplete(Result(WebLoadError("DownloadFile", request, failure.message(), fault)));
            return;
        }
        std::error_code error;
        // Replaces an existing plain file in one step: whoever opens the target gets the whole old
        // file or the whole new one.
        std::filesystem::rename(unchecked, target, error);
        if (error) {
            std::filesystem::remove(unchecked, ignored);
            // Something that is no plain file at the target's place, or else a fault of its folder.
            using platform::LocalFault;
            const LocalFault ofFile = LocalFault::Of(error.value(), target, LocalFault::Use::Write);
            const LocalFault fault = ofFile.kind == LocalFault::Kind::NotAFile
                                         ? ofFile
                                         : LocalFault::OfWriting(error, Path(target).parent_path(), target);
            onComplete(Result(WebLoadError("DownloadFile", request, error.message(), fault)));
            return;
        }
        // Only after the rename, or a failed one would tie the old target to the digest of a file
        // that it does not hold. It also precedes `onComplete`, so a callback that loads the
        // target at once has it checked.
        platform::PublishedBundleDigests().AddCopy(target, remoteFile);
        onComplete(Result());
    });
}

}  // namespace calverin
