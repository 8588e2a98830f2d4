#include "platform/net/web_client.h"

#include <curl/curl.h>

#include "platform/host/completion_queue.h"
#include "platform/host/engine.h"
#include "platform/net/transfer.h"
#include "platform/net/web_request.h"

namespace platform {

using namespace std::chrono_literals;

WebClient::WebClient(CompletionQueue& completions, bool waitsForAnswers)
    : _completions(completions),
      _multi(nullptr, [](void* multi) { curl_multi_cleanup(multi); }),
      _waitsForAnswers(waitsForAnswers) {}

WebClient::~WebClient() {
    for (const auto& request : _requests) {
        curl_multi_remove_handle(_multi.get(), request->_transfer->handle());
        request->_transfer.reset();
        request->_onCompleted = {};
    }
}

void WebClient::Add(Ref<WebRequest> request) {
    if (!_multi) {
        _multi.reset(curl_multi_init());
    }
    if (!request->_transfer->isOver()) {
        curl_multi_add_handle(_multi.get(), request->_transfer->handle());
    }
    _requests.push_back(std::move(request));
}

void WebClient::Update() {
    if (_requests.empty()) {
        return;
    }
    const auto frameDeadline = std::chrono::steady_clock::now() + 4ms;
    while (Perform()) {
        if (_waitsForAnswers) {
            WaitForData(20ms);
        } else if (!WaitForData(0ms) || std::chrono::steady_clock::now() > frameDeadline) {
            break;
        }
    }

    for (Ref<WebRequest>& request : std::exchange(_requests, {})) {
        request->_progress = request->_transfer->progress();
        if (request->_transfer->isOver()) {
            curl_multi_remove_handle(_multi.get(), request->_transfer->handle());
            _completions.Post([request] { request->Complete(); });
        } else {
            _requests.push_back(std::move(request));
        }
    }
}

bool WebClient::Perform() {
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }

    bool isRunning = false;
    for (const auto& request : _requests) {
        Transfer& transfer = *request->_transfer;
        if (!transfer.isOver() && transfer.silence() > _stallTimeout) {
            transfer.Fail("The connection has stalled");
        }
        isRunning = isRunning || !transfer.isOver();
    }
    return isRunning;
}

bool WebClient::WaitForData(std::chrono::milliseconds patience) {
    int readyCount = 0;
    curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(patience.count()), &readyCount);
    return readyCount > 0;
}

void InstallNet(Engine& engine) {
    auto& client = engine.Install<WebClient>(engine.completions(), engine.isHeadless());
    engine.AddHook(FramePhase::EndOfFrame, [&client] { client.Update(); });
}

}  // namespace platform
