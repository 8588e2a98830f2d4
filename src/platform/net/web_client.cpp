#include "platform/net/web_client.h"

#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "platform/host/completion_queue.h"
#include "platform/host/engine.h"
#include "platform/net/transfer.h"
#include "platform/net/web_request.h"

namespace platform {

using namespace std::chrono_literals;

/// The sockets that libcurl opens for the transfers; a connection that is kept for the next transfer keeps its socket.
/// Bytes that wait on a transfer's socket are an answer that is arriving, though libcurl hands nothing on until a line
/// of the head, or of a chunk's size, is whole.
class WebClient::Sockets {
public:
    Sockets() = default;
    Sockets(const Sockets&) = delete;
    Sockets& operator=(const Sockets&) = delete;

    static curl_socket_t Open(void* sockets, curlsocktype, curl_sockaddr* address) {
        const curl_socket_t opened = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (opened != CURL_SOCKET_BAD) {
            static_cast<Sockets*>(sockets)->_open.push_back(opened);
        }
        return opened;
    }

    static int Close(void* sockets, curl_socket_t socket) {
        std::erase(static_cast<Sockets*>(sockets)->_open, socket);
        return close(socket);
    }

    /// Has libcurl open and close the transfer's sockets through these.
    void Watch(const Transfer& transfer) {
        CURL* curl = transfer.handle();
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &Open);
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, this);
        curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &Close);
        curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, this);
    }

    /// Whether bytes wait to be read on the socket of the transfer's connection, which libcurl names by its port here.
    bool HaveArrived(const Transfer& transfer) const {
        long port = 0;
        if (curl_easy_getinfo(transfer.handle(), CURLINFO_LOCAL_PORT, &port) != CURLE_OK || port <= 0) {
            return false;
        }
        for (const curl_socket_t socket : _open) {
            if (LocalPortOf(socket) == port) {
                pollfd watched{socket, POLLIN, 0};
                return poll(&watched, 1, 0) == 1;
            }
        }
        return false;
    }

private:
    static long LocalPortOf(curl_socket_t socket) {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            return 0;
        }
        if (address.ss_family == AF_INET) {
            return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
        }
        if (address.ss_family == AF_INET6) {
            return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
        }
        return 0;
    }

    std::vector<curl_socket_t> _open;
};

WebClient::WebClient(CompletionQueue& completions, bool waitsForAnswers)
    : _completions(completions),
      _sockets(std::make_unique<Sockets>()),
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
        _sockets->Watch(*request->_transfer);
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
    // Before libcurl reads what has come.
    for (const auto& request : _requests) {
        if (!request->_transfer->isOver() && _sockets->HaveArrived(*request->_transfer)) {
            request->_transfer->Hear();
        }
    }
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
