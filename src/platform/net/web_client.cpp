#include "platform/net/web_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/host/clock.h"
#include "platform/host/completion_queue.h"
#include "platform/host/engine.h"
#include "platform/net/download_group.h"
#include "platform/net/transfer.h"
#include "platform/net/url.h"
#include "platform/net/web_request.h"

namespace platform {

using namespace std::chrono_literals;

namespace {

/// Whether the transfer has ended with the whole of a good answer.
bool IsWhole(const Transfer& transfer) {
    return transfer.isOver() && transfer.failure().empty() && transfer.responseCode() / 100 == 2;
}

}  // namespace

/// The sockets that libcurl opens for the transfers; a connection that is kept for the next transfer keeps its socket.
/// Bytes that reach a transfer's socket are an answer that is arriving, though libcurl hands nothing on until a line
/// of the head, or of a chunk's size, is whole. The system counts them as they come, whether read yet or not, so one
/// look now and then tells all that came between two looks.
class WebClient::Sockets {
public:
    Sockets() = default;
    Sockets(const Sockets&) = delete;
    Sockets& operator=(const Sockets&) = delete;

    static curl_socket_t Open(void* sockets, curlsocktype, curl_sockaddr* address) {
        const curl_socket_t opened = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (opened != CURL_SOCKET_BAD) {
            static_cast<Sockets*>(sockets)->_open.push_back({.socket = opened, .received = 0});
        }
        return opened;
    }

    static int Close(void* sockets, curl_socket_t socket) {
        std::erase_if(static_cast<Sockets*>(sockets)->_open,
                      [socket](const OpenSocket& open) { return open.socket == socket; });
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

    /// Whether bytes have reached the socket of the transfer's connection since the last look at it, which libcurl
    /// names only by the addresses and ports at its two ends.
    bool HaveArrived(const Transfer& transfer) {
        const std::optional<Ends> ends = EndsOf(transfer.handle());
        if (!ends) {
            return false;
        }
        for (OpenSocket& open : _open) {
            if (EndsOf(open.socket) == ends) {
                return HaveArrived(open);
            }
        }
        return false;
    }

private:
    struct OpenSocket {
        curl_socket_t socket;
        /// All that the socket had received at the last look.
        std::uint64_t received;
    };

    static bool HaveArrived(OpenSocket& open) {
        tcp_info info{};
        socklen_t size = sizeof info;
        if (getsockopt(open.socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
            size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received) {
            // Without the system's count, only what waits unread now.
            pollfd watched{open.socket, POLLIN, 0};
            return poll(&watched, 1, 0) == 1;
        }
        return std::exchange(open.received, info.tcpi_bytes_received) != info.tcpi_bytes_received;
    }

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

    std::vector<OpenSocket> _open;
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
    // A file of this machine is read, not downloaded: counted, its bytes would lend the group the disk's pace.
    if (!IsFileUrl(request->_url)) {
        request->_group = _group;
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
    JudgeGroups(now);
    std::vector<DownloadGroup*> endedGroups;
    for (Ref<WebRequest>& request : std::exchange(_requests, {})) {
        Transfer& transfer = *request->_transfer;
        transfer.JudgePace(now);
        request->_progress = transfer.progress();
        if (!transfer.isOver()) {
            _requests.push_back(std::move(request));
            continue;
        }
        if (DownloadGroup* group = request->_group.get()) {
            group->OnEnded(request->_url, transfer.receivedBytes(), IsWhole(transfer));
            endedGroups.push_back(group);
        }
        curl_multi_remove_handle(_multi.get(), transfer.handle());
        _completions.Post([request] { request->Complete(); });
    }
    for (DownloadGroup* group : endedGroups) {
        if (std::none_of(_requests.begin(), _requests.end(),
                         [group](const Ref<WebRequest>& request) { return request->_group.get() == group; })) {
            group->Pause();
        }
    }
}

void WebClient::JudgeGroups(double now) {
    std::vector<DownloadGroup*> judged;
    for (const Ref<WebRequest>& request : _requests) {
        DownloadGroup* group = request->_group.get();
        if (!group || request->_transfer->isOver() || std::find(judged.begin(), judged.end(), group) != judged.end()) {
            continue;
        }
        judged.push_back(group);
        // One that ended in this frame is told to the group only below: until then, what it received still counts, and
        // a whole one has nothing left to come.
        std::vector<DownloadGroup::Member> members;
        for (const Ref<WebRequest>& member : _requests) {
            if (member->_group.get() == group) {
                const Transfer& transfer = *member->_transfer;
                members.push_back({.url = member->_url,
                                   .receivedBytes = transfer.receivedBytes(),
                                   .remainingBytes = IsWhole(transfer) ? 0 : transfer.remainingBytes()});
            }
        }
        if (!group->IsTooSlow(now, members)) {
            continue;
        }
        // A member whose answer ended whole in this frame keeps it.
        for (const Ref<WebRequest>& member : _requests) {
            if (member->_group.get() == group && !member->_transfer->isOver()) {
                member->_transfer->Fail(
                    "The connection is too slow: the rest of the downloads would take more than ten minutes");
            }
        }
    }
}

bool WebClient::Perform() {
    LookAtSockets();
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

void WebClient::LookAtSockets() {
    // Often enough that a short stall timeout, as tests set, still judges what has come.
    const auto now = std::chrono::steady_clock::now();
    if (now < _nextSocketLook) {
        return;
    }
    _nextSocketLook = now + std::min<std::chrono::steady_clock::duration>(1s, _stallTimeout / 4);
    for (const auto& request : _requests) {
        if (!request->_transfer->isOver() && _sockets->HaveArrived(*request->_transfer)) {
            request->_transfer->Hear();
        }
    }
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
