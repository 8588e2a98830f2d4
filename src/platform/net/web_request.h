// Fetching an http, https or file address, into memory or into a file.
//
//   WebRequest::Get(url)->Send(Bind<&Loader::OnFetched>(this));
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/delegate.h"
#include "base/files.h"
#include "base/object.h"
#include "platform/storage/local_fault.h"

namespace platform {

class DownloadGroup;
class Transfer;

/// Owns itself, and its callback's target, from `Send` until the callback has returned.
class WebRequest final : public virtual Object {
public:
    using Callback = Delegate<void(const WebRequest&)>;

    /// A larger answer is an error.
    static constexpr std::uint64_t kMaxBytes = 512ULL << 20;

    static Ref<WebRequest> Get(std::string url) { return Make<WebRequest>(std::move(url), Path()); }
    /// Creates the target's folder. The target is replaced by a whole, successful answer, or else left as it was.
    static Ref<WebRequest> Download(std::string url, Path target);

    WebRequest(std::string url, Path target);
    ~WebRequest() override;

    /// The size that the answer is expected to have, such as the pack gives it: an answer that announces none is
    /// judged by it. Before `Send`.
    void setExpectedBytes(std::uint64_t bytes) { _expectedBytes = bytes; }

    /// Once. Whatever happens, the request completes on a later frame; headless, on the next. The request belongs to
    /// the web client's group of the moment (`DownloadGroup`).
    void Send(const Callback& onCompleted = {});
    /// Makes a running request complete with a network error.
    void Abort();

    const std::string& url() const { return _url; }
    bool isDone() const { return _isDone; }
    /// From 0 to 1, moving whenever bytes arrive: the share of the size that the answer announces, or, of one that
    /// announces none, of the size that it is expected to have, or else of what has come and the least that is taken
    /// to be still to come; 1 once it has succeeded.
    float progress() const { return _progress; }

    /// 200 for a file that was read; 0 when there was no answer.
    int responseCode() const { return _responseCode; }
    /// No whole answer arrived, or it could not be stored.
    bool isNetworkError() const { return _isNetworkError; }
    /// The server answered, but not with success.
    bool isHttpError() const { return !_isNetworkError && !_error.empty(); }
    /// Empty on success.
    const std::string& error() const { return _error; }
    /// Whether the error lies on this machine: a download that could not be stored.
    const LocalFault& localFault() const { return _localFault; }
    /// Of a `Get`; an error page counts as a body.
    const std::string& body() const { return _body; }

private:
    friend class WebClient;

    void Complete();

    std::string _url;
    Path _target;
    Callback _onCompleted;
    std::uint64_t _expectedBytes = 0;
    std::unique_ptr<Transfer> _transfer;
    Ref<DownloadGroup> _group;
    bool _isDone = false;
    float _progress = 0;
    int _responseCode = 0;
    bool _isNetworkError = false;
    std::string _error;
    LocalFault _localFault;
    std::string _body;
};

}  // namespace platform
