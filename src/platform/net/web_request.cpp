/*
 * Carries one request from Send to its callback: Send creates the transfer and hands the request
 * to the current engine's WebClient, whose Update moves the transfer on and posts Complete once it
 * is over. Complete copies the outcome into the request's own fields and then calls back.
 */
#include "platform/net/web_request.h"

#include "base/format.h"
#include "platform/host/engine.h"
#include "platform/net/download_group.h"
#include "platform/net/transfer.h"
#include "platform/net/web_client.h"

namespace platform {

Ref<WebRequest> WebRequest::Download(std::string url, Path target) {
    return Make<WebRequest>(std::move(url), RequireNotEmpty(std::move(target), "target"));
}

WebRequest::WebRequest(std::string url, Path target)
    : _url(RequireNotEmpty(std::move(url), "url")), _target(std::move(target)) {}

// Defined here, where Transfer is a complete type, as its unique_ptr needs.
WebRequest::~WebRequest() = default;

void WebRequest::Send(const Callback& onCompleted) {
    // Both are asked, since Complete takes the transfer away and leaves only _isDone.
    if (_transfer || _isDone) {
        throw InvalidOperationException("The request has been sent already.");
    }
    auto& client = Engine::Current().Get<WebClient>();
    // The object's id keeps the part files of two downloads to one target apart.
    const Path partFile = _target.empty() ? Path() : Path(Concat(_target.string(), ".", objectId(), ".part"));
    _transfer = std::make_unique<Transfer>(_url, partFile, kMaxBytes);
    _transfer->setExpectedBytes(_expectedBytes);
    _onCompleted = onCompleted.Pinned();
    client.Add(Self(this));
}

void WebRequest::Abort() {
    if (_transfer) {
        _transfer->Fail("Request aborted");
    }
}

void WebRequest::Complete() {
    std::unique_ptr<Transfer> transfer = std::move(_transfer);
    _responseCode = transfer->responseCode();
    const bool isSuccess = _responseCode / 100 == 2;
    if (isSuccess && !_target.empty()) {
        // Before failure() is read, so that a failed move counts as an error too.
        transfer->MoveTo(_target);
    }

    _isNetworkError = !transfer->failure().empty();
    if (_isNetworkError) {
        _error = transfer->failure();
        _localFault = transfer->localFault();
    } else {
        _error = isSuccess ? "" : Concat("HTTP error ", _responseCode);
        _body = transfer->TakeBody();
        _progress = 1;
    }
    transfer.reset();
    _group = nullptr;
    _isDone = true;
    // Last, so that the callback sees the finished state; the exchange empties the member first.
    std::exchange(_onCompleted, {})(*this);
}

}  // namespace platform
