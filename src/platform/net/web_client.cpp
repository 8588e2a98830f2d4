#include "platform/net/web_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/host/clock.h"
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

    /// Whether bytes wait to be read on the socket of the transfer's connection, which libcurl names only by the
    /// addresses and ports at its two ends.
    bool HaveArrived(const Transfer& transfer) const {
        const std::optional<Ends> ends = EndsOf(transfer.handle());
        if (!ends) {
            return false;
        }
        for (const curl_socket_t socket : _open) {
            if (EndsOf(socket) == ends) {
                pollfd watched{socket, POLLIN, 0};
                return poll(&watched, 1, 0) == 1;
            }
        }
        return false;
    }

private:
    struct Ends {
        std::string localAddress;
        long localPort;
        std::string peerAddress;
        long peerPort;

        bool operator==(const Ends&) const = default;
    };

    /// Of the transfer's connection, once it has one.
    static std::optional<Ends> EndsOf(CURL* curl) {
        char* localAddress = nullptr;
        char* peerAddress = nullptr;
        Ends ends{.localAddress = {}, .localPort = 0, .peerAddress = {}, .peerPort = 0};
        if (curl_easy_getinfo(curl, CURLINFO_LOCAL_IP, &localAddress) != CURLE_OK ||
            curl_easy_getinfo(curl, CURLINFO_LOCAL_PORT, &ends.localPort) != CURLE_OK ||
            curl_easy_getinfo(curl, CURLINFO_PRIMARY_IP, &peerAddress) != CURLE_OK ||
            curl_easy_getinfo(curl, CURLINFO_PRIMARY_PORT, &ends.peerPort) != CURLE_OK || !localAddress ||
            !peerAddress || ends.localPort <= 0 || ends.peerPort <= 0) {
            return std::nullopt;
        }
        ends.localAddress = localAddress;
        ends.peerAddress = peerAddress;
        return ends;
    }

    static std::optional<Ends> EndsOf(curl_socket_t socket) {
        sockaddr_storage local{};
        sockaddr_storage peer{};
        socklen_t localSize = sizeof local;
        socklen_t peerSize = sizeof peer;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) {
            return std::nullopt;
        }
        const auto localEnd = EndOf(local);
        const auto peerEnd = EndOf(peer);
        if (!localEnd || !peerEnd) {
            return std::nullopt;
        }
        return Ends{localEnd->first, localEnd->second, peerEnd->first, peerEnd->second};
    }

    /// The address, as libcurl writes it, and the port.
    static std::optional<std::pair<std::string, long>> EndOf(const sockaddr_storage& address) {
        char text[INET6_ADDRSTRLEN] = {};
        if (address.ss_family == AF_INET) {
            const auto& ip4 = reinterpret_cast<const sockaddr_in&>(address);
            if (inet_ntop(AF_INET, &ip4.sin_addr, text, sizeof text)) {
                return std::pair{std::string(text), static_cast<long>(ntohs(ip4.sin_port))};
            }
        } else if (address.ss_family == AF_INET6) {
            const auto& ip6 = reinterpret_cast<const sockaddr_in6&>(address);
            if (inet_ntop(AF_INET6, &ip6.sin6_addr, text, sizeof text)) {
                return std::pair{std::string(text), static_cast<long>(ntohs(ip6.sin6_port))};
            }
        }
        return std::nullopt;
    }

    std::vector<curl_socket_t> _open;
};

WebClient::WebClient(CompletionQueue& completions, const Clock& clock, bool waitsForAnswers)
    : _completions(completions),
      _clock(clock),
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

    const double now = _clock.realtimeSinceStartup();
    for (Ref<WebRequest>& request : std::exchange(_requests, {})) {
        request->_transfer->JudgePace(now);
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
    auto& client = engine.Install<WebClient>(engine.completions(), engine.time(), engine.isHeadless());
    engine.AddHook(FramePhase::EndOfFrame, [&client] { client.Update(); });
}

}  // namespace platform
