// Fetching a bundle by its address: from the cache if it is there, else from the network and into the cache. What
// comes from the network or the cache is used only when it is the bundle whose digest the pack publishes
// (bundle_digests.h); a download that is not counts as damaged, and is not kept.
// A bundle at a file address is read in place and never cached, since a rebuilt pack keeps its version; it is read
// through once all the same, as a download is.
#pragma once

#include <string>

#include "base/delegate.h"
#include "base/files.h"
#include "base/object.h"
#include "platform/storage/local_fault.h"

namespace platform {

class AssetBundle;
class WebRequest;

/// Owns itself, and its callback's target, from `Send` until the callback has returned.
class BundleRequest final : public virtual Object {
public:
    using Callback = Delegate<void(BundleRequest&)>;

    /// The last step of the address is the bundle's name, and the one before it the platform's folder.
    BundleRequest(std::string url, int version);

    /// Counts the bundle at `url` among the downloads still to come of the web client's group (`DownloadGroup`),
    /// unless it is read from a file or the cache holds a copy of it of the size that the pack gives, by that size.
    static void ExpectDownload(const std::string& url, int version) { CountDownload(url, version, false); }
    /// The same for one that a later step will likely fetch (`DownloadGroup::Foresee`).
    static void ForeseeDownload(const std::string& url, int version) { CountDownload(url, version, true); }

    /// Once. Whatever happens, the request completes on a later frame.
    void Send(const Callback& onCompleted = {});
    /// Makes a running request complete with an error.
    void Abort();

    const std::string& url() const { return _url; }
    bool isDone() const { return _isDone; }
    /// From 0 to 1.
    float progress() const;
    /// The request's own failure, empty on success: the network or the server failed, the download could not be
    /// stored, or a bundle at a file address is missing or damaged. It leaves no file behind.
    const std::string& error() const { return _error; }
    /// What opening a download that arrived whole threw, when it holds no usable bundle, such as a file cut short, one
    /// that is no archive, or one that is not the bundle that the pack publishes; `GetContent` throws it again. Such
    /// a download is not kept.
    const std::exception_ptr& contentFailure() const { return _contentFailure; }
    /// Whether the error lies on this machine: a damaged bundle of the pack, or a download that could not be stored.
    const LocalFault& localFault() const { return _localFault; }

    /// Has the asset library hold the bundle, unless it holds one of that name already, and returns the held one.
    /// Throws `InvalidOperationException` unless the request has succeeded, and the content failure if there is one.
    Ref<AssetBundle> GetContent();

private:
    static void CountDownload(const std::string& url, int version, bool isForeseen);
    void OpenOrDownload();
    void OpenLocal(const Path& file);
    bool TryOpenCached();
    void OnDownloaded(const WebRequest& download);
    /// Checks the digest, opens and reads through, all of the one file that is opened.
    void OpenPublished(const Path& file);
    void Open(const ReadableFile& file);
    void Complete();

    std::string _url;
    std::string _name;
    int _version;
    std::string _platform;
    Callback _onCompleted;
    Weak<WebRequest> _download;
    Path _incoming;
    Ref<AssetBundle> _bundle;
    bool _isSent = false;
    bool _isDone = false;
    std::string _error;
    std::exception_ptr _contentFailure;
    LocalFault _localFault;
};

}  // namespace platform
