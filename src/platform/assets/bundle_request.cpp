#include "platform/assets/bundle_request.h"

#include <filesystem>
#include <system_error>

#include "base/console.h"
#include "base/format.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/assets/bundle_digests.h"
#include "platform/host/completion_queue.h"
#include "platform/host/engine.h"
#include "platform/net/download_group.h"
#include "platform/net/url.h"
#include "platform/net/web_client.h"
#include "platform/net/web_request.h"

namespace platform {
namespace {

/// The step before the last: "Android" of ".../Bundles/62/Android/assets?1".
std::string FolderNameOfUrl(std::string_view url) {
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : FileNameOfUrl(path.substr(0, slash));
}

}  // namespace

BundleRequest::BundleRequest(std::string url, int version)
    : _url(RequireNotEmpty(std::move(url), "url")),
      _name(FileNameOfUrl(_url)),
      _version(version),
      _platform(FolderNameOfUrl(_url)) {}

void BundleRequest::CountDownload(const std::string& url, int version, bool isForeseen) {
    const std::string name = FileNameOfUrl(url);
    if (FilePathOfUrl(url) || !IsBundleName(name)) {
        return;
    }
    const std::optional<std::uint64_t> size = PublishedBundleDigests().FindSize({FolderNameOfUrl(url), name, version});
    // A cached copy of another size, such as one of an earlier pack, is not the pack's and is fetched again.
    if (const std::optional<Path> cached = CachedBundles().Find(name, version)) {
        std::error_code unknown;
        const std::uintmax_t cachedBytes = std::filesystem::file_size(*cached, unknown);
        if (!size || (!unknown && cachedBytes == *size)) {
            return;
        }
    }
    const Ref<DownloadGroup>& group = Engine::Current().Get<WebClient>().group();
    if (group && size && isForeseen) {
        group->Foresee(url, *size);
    } else if (group && size) {
        group->Expect(url, *size);
    }
}

void BundleRequest::Send(const Callback& onCompleted) {
    if (std::exchange(_isSent, true)) {
        throw InvalidOperationException("The request has been sent already.");
    }
    _onCompleted = onCompleted.Pinned();
    try {
        OpenOrDownload();
    } catch (const std::exception& failure) {
        _error = failure.what();
    }
    if (!_download) {
        Engine::Current().completions().Post([self = Self(this)] { self->Complete(); });
    }
}

void BundleRequest::Abort() {
    if (_download) {
        _download->Abort();
    } else if (_isSent && !_isDone) {
        _error = "Request aborted";
    }
}

float BundleRequest::progress() const {
    if (_download) {
        return _download->progress();
    }
    return _isDone && _error.empty() ? 1.0f : 0.0f;
}

Ref<AssetBundle> BundleRequest::GetContent() {
    if (!_isDone || !_error.empty()) {
        throw InvalidOperationException(
            Concat("There is no bundle from ", ShownUrl(_url), ": ", _isDone ? _error : "not yet"));
    }
    if (_contentFailure) {
        std::rethrow_exception(_contentFailure);
    }
    if (Ref<AssetBundle> held = TryAs<AssetBundle>(Assets().FindHeld(_name))) {
        return held;
    }
    Assets().Hold(_bundle);
    return _bundle;
}

void BundleRequest::OpenOrDownload() {
    if (!IsBundleName(_name)) {
        throw FormatException(Concat("Not a bundle name: \"", _name, "\""));
    }
    if (const std::optional<Path> file = FilePathOfUrl(_url)) {
        OpenLocal(*file);
    } else if (PublishedBundleDigests().NoteAddress(_url); !TryOpenCached()) {
        _incoming = CachedBundles().NextIncomingPath();
        const Ref<WebRequest> download = WebRequest::Download(_url, _incoming);
        download->setExpectedBytes(PublishedBundleDigests().FindSize({_platform, _name, _version}).value_or(0));
        _download = download;
        download->Send(Bind<&BundleRequest::OnDownloaded>(this));
    }
}

void BundleRequest::OpenLocal(const Path& file) {
    // Read through as a download is, so that a damaged entry is found here rather than by whatever needs it later.
    try {
        Open(ReadableFile(file));
        _bundle->Verify();
    } catch (const std::exception&) {
        // The reason that the system gave, if it refused, else what the file is found to be.
        _localFault = LocalFault::Of(std::current_exception(), LocalFault::Use::Read);
        if (!_localFault) {
            _localFault = LocalFault::OfReading(file);
        }
        throw;
    }
}

bool BundleRequest::TryOpenCached() {
    const std::optional<Path> file = CachedBundles().Find(_name, _version);
    if (!file) {
        return false;
    }
    try {
        OpenPublished(*file);
        return true;
    } catch (const std::exception& failure) {
        Console::Warning(Concat("The cached bundle \"", _name, "\" is fetched again: ", failure.what()));
        CachedBundles().ClearAllCachedVersions(_name);
        return false;
    }
}

void BundleRequest::OnDownloaded(const WebRequest& download) {
    _error = download.error();
    _localFault = download.localFault();
    _download = nullptr;
    if (_error.empty()) {
        // The download itself went well: what it brought is no bundle, which another attempt may mend.
        try {
            OpenPublished(_incoming);
        } catch (const std::exception&) {
            _contentFailure = std::current_exception();
        }
    }
    if (_error.empty() && !_contentFailure) {
        try {
            CachedBundles().Add(_name, _version, _incoming);
        } catch (const std::filesystem::filesystem_error& failure) {
            _error = failure.what();
            // Something that is no plain file at the file's place, or else a fault of its folder.
            const Path file = CachedBundles().FileOf(_name, _version);
            const LocalFault ofFile = LocalFault::Of(failure.code().value(), file, LocalFault::Use::Write);
            _localFault = ofFile.kind == LocalFault::Kind::NotAFile
                              ? ofFile
                              : LocalFault::OfWriting(failure.code(), file.parent_path(), file);
        } catch (const std::exception& failure) {
            _error = failure.what();
        }
    }
    if (!_error.empty() || _contentFailure) {
        std::error_code ignored;
        std::filesystem::remove(_incoming, ignored);
    }
    Complete();
}

void BundleRequest::OpenPublished(const Path& file) {
    // Nothing of a file from elsewhere is read as a bundle before it is known to be the pack's own; and what is read
    // is the file that was checked, whatever takes its place meanwhile.
    const ReadableFile opened(file);
    PublishedBundleDigests().Check(opened, {_platform, _name, _version});
    Open(opened);
    _bundle->Verify();
}

void BundleRequest::Open(const ReadableFile& file) {
    _bundle = Make<AssetBundle>(file);
    if (_bundle->name() != _name) {
        throw FormatException(Concat("The file holds the bundle \"", _bundle->name(), "\", not \"", _name, "\""));
    }
}

void BundleRequest::Complete() {
    if (!_error.empty() || _contentFailure) {
        _bundle = nullptr;
    }
    _isDone = true;
    std::exchange(_onCompleted, {})(*this);
}

}  // namespace platform
