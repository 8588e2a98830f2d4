/*
 * Serves files from one background thread, which polls the listener, the connections whose request
 * is awaited, and a pipe that SetClock writes to. Each round of Serve first takes in connections
 * and requests, then sends what the trickled answers owe at the present clock, and then reports
 * the time it has reached. Faults, paces, raw answers and the request log are shared with the
 * test's thread under one mutex. The connections belong to the serving thread alone, which closes
 * them when it stops.
 */
#include "harness/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "base/files.h"
#include "platform/assets/bundle_digests.h"
#include "platform/assets/bundle_format.h"
#include "platform/net/url.h"

namespace platform {
namespace {

/// The path of the request on `connection`; empty when the client hangs up first.
std::string ReceiveRequestPath(int connection) {
    std::string head;
    // One recv may bring only part of the head, so it is gathered until the blank line that ends
    // it.
    while (head.find("\r\n\r\n") == std::string::npos) {
        char buffer[1024];
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        // Also the way out when the receive timeout set in Watch runs out on a half-sent request.
        if (count <= 0) {
            return {};
        }
        head.append(buffer, static_cast<std::size_t>(count));
    }
    // The target stands between the first two spaces: in "GET /Bundles/a HTTP/1.1" it starts at
    // index 4 and is "/Bundles/a".
    const std::size_t start = head.find(' ') + 1;
    const std::string target = head.substr(start, head.find(' ', start) - start);
    // relative_path takes off the leading slash, giving "Bundles/a", the form that the prefixes of
    // faults and paces are compared with.
    return FilePathOfUrl("file://" + target)->relative_path().string();
}

// The announced size is separate from the body so that an answer can promise more than it sends.
void SendResponse(int connection, std::string_view status, std::string_view body, std::size_t announcedSize) {
    const std::string response =
        fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, announcedSize, body);
    // Without MSG_NOSIGNAL, writing to a client that has hung up would raise SIGPIPE and could end
    // the whole test process.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

void SendErrorPage(int connection, std::string_view status) {
    SendResponse(connection, status, status, status.size());
}

std::string HeadOf(HttpServer::Pace::Shape shape, std::size_t size) {
    using enum HttpServer::Pace::Shape;
    const std::string_view start = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    switch (shape) {
        case Sized:
            return fmt::format("{}Content-Length: {}\r\n\r\n", start, size);
        case Unsized:
            return fmt::format("{}\r\n", start);
        case Chunked:
            return fmt::format("{}Transfer-Encoding: chunked\r\n\r\n", start);
        case Lying:
            return fmt::format("{}Content-Length: {}\r\n\r\n", start, 2 * size);
    }
    return {};
}

/// The bytes of the body that are due `seconds` after the head.
std::size_t DueCount(const HttpServer::Pace& pace, std::size_t size, double seconds) {
    // Walks the stretches, using up the time each one needs. With 200 bytes at 100 a second, then
    // 50 a second, a file of 300 has 250 due after 3 s: the first stretch takes 2 s, and the
    // remaining second adds 50.
    std::size_t due = 0;
    for (std::size_t index = 0; index < pace.stretches.size() && due < size; ++index) {
        const auto& [rate, bytes] = pace.stretches[index];
        // The last stretch takes whatever is left, regardless of its own count; earlier ones are
        // cut to what the file still has.
        const std::size_t stretch = index + 1 == pace.stretches.size() ? size - due : std::min(bytes, size - due);
        const double needed = static_cast<double>(stretch) / rate;
        if (seconds < needed) {
            // Fractions are dropped, so a byte is due only when its time is full: at one a second,
            // 2.9 s gives 2.
            return due + static_cast<std::size_t>(seconds * rate);
        }
        due += stretch;
        seconds -= needed;
    }
    return due;
}

}  // namespace

HttpServer::HttpServer(std::filesystem::path root) : _root(std::move(root)) {
    // Non-blocking at both ends: Watch empties the pipe by reading until nothing is left, and
    // SetClock writes while it holds the mutex.
    if (pipe2(_clockBell, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::system_error(errno, std::generic_category(), "Can't make a pipe");
    }
    Listen(0);
    _url = fmt::format("http://127.0.0.1:{}/", _port);
}

HttpServer::~HttpServer() {
    // The serving thread polls the pipe, so it has to be joined before the pipe is closed.
    StopListening();
    close(_clockBell[0]);
    close(_clockBell[1]);
}

void HttpServer::SetDown(bool down) {
    if (down) {
        StopListening();
    } else if (_listener < 0) {
        Listen(_port);
    }
}

void HttpServer::SetClock(double seconds) {
    std::unique_lock lock(_mutex);
    _clockSeconds = seconds;
    // While a trickle may begin, too: a request that is on its way is read before the game goes on.
    const bool mayTrickle =
        std::any_of(_faults.begin(), _faults.end(), [](const auto& fault) { return fault.second == Fault::Trickle; });
    // With no trickle running or possible, nothing depends on the clock, and the caller need not
    // wait for the thread.
    if (_listener < 0 || (!_isTrickling && !mayTrickle)) {
        return;
    }
    const char ring = 0;
    // The result does not matter: if the pipe is full, unread rings are already there to wake the
    // thread.
    static_cast<void>(write(_clockBell[1], &ring, 1));
    // Bounded, should the server be stuck on a client that does not send its request.
    _movedOn.wait_for(lock, std::chrono::seconds(1), [&] { return _movedOnSeconds >= seconds || _isStopping; });
}

void HttpServer::Listen(std::uint16_t port) {
    // StopListening leaves this set, and a thread started with it would leave its loop at once.
    _isStopping = false;
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    // Lets SetDown(false) bind the same port again while old connections on it are still in
    // TIME_WAIT.
    setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // getsockname replaces the requested port by the actual one, which is how port 0 turns into a
    // number for the URL.
    if (bind(_listener, anyAddress, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, anyAddress, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Can't listen on the loopback interface");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread(&HttpServer::Serve, this);
}

void HttpServer::StopListening() {
    if (_listener < 0) {
        return;
    }
    // Set before the shutdown, which wakes the poll, so that the woken thread sees it. The
    // listener is closed only after the join, lest the thread poll a descriptor that has been
    // closed or given out anew.
    _isStopping = true;
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
    _listener = -1;
}

void HttpServer::SetFault(const std::string& pathPrefix, Fault fault) {
    const std::lock_guard lock(_mutex);
    _faults[pathPrefix] = fault;
    // Forgets an earlier SetPace, so that a Trickle set here runs at the default pace.
    _paces.erase(pathPrefix);
}

void HttpServer::SetPace(const std::string& pathPrefix, Pace pace) {
    const std::lock_guard lock(_mutex);
    _faults[pathPrefix] = Fault::Trickle;
    _paces[pathPrefix] = std::move(pace);
}

void HttpServer::SetRawAnswer(const std::string& pathPrefix, std::string bytes) {
    const std::lock_guard lock(_mutex);
    _rawAnswers[pathPrefix] = std::move(bytes);
}

std::vector<std::string> HttpServer::requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

void HttpServer::Serve() {
    OpenConnections open;
    while (!_isStopping) {
        Watch(open);
        // Read once a round, so that the time reported below is the one the trickles were served
        // by. A clock set meanwhile is left to the next round, and its SetClock keeps waiting.
        const double now = _clockSeconds;
        MoveOn(open.trickles, now);
        // Taken only after MoveOn, so that sending does not hold up a test that sets faults or
        // reads the requests.
        const std::lock_guard lock(_mutex);
        _movedOnSeconds = now;
        _isTrickling = !open.trickles.empty();
        _movedOn.notify_all();
    }
    for (const int connection : open.waiting) {
        close(connection);
    }
    for (const int connection : open.stalled) {
        close(connection);
    }
    for (const TrickledAnswer& trickle : open.trickles) {
        close(trickle.connection);
    }
    const std::lock_guard lock(_mutex);
    _isTrickling = false;
    _movedOn.notify_all();
}

void HttpServer::Watch(OpenConnections& open) {
    constexpr timeval kPatience{.tv_sec = 5, .tv_usec = 0};
    // How often a trickle looks at the clock when it is not told.
    constexpr int kGlanceMilliseconds = 5;
    // The order is relied on below: index 0 is the bell, 1 the listener, and the waiting
    // connections follow from 2.
    std::vector<pollfd> watched = {{.fd = _clockBell[0], .events = POLLIN, .revents = 0},
                                   {.fd = _listener, .events = POLLIN, .revents = 0}};
    for (const int connection : open.waiting) {
        watched.push_back({.fd = connection, .events = POLLIN, .revents = 0});
    }
    if (poll(watched.data(), watched.size(), kGlanceMilliseconds) <= 0) {
        return;
    }
    char rings[64];
    while (read(_clockBell[0], rings, sizeof rings) > 0) {
    }
    // A request is read once it has begun to come, so that the server never waits on a client that waits on it.
    std::vector<int> waiting;
    for (std::size_t index = 2; index < watched.size(); ++index) {
        // Any event counts, a hang-up or an error too, so that a client that has gone is not kept
        // waiting here for ever.
        if (watched[index].revents != 0) {
            Answer(watched[index].fd, open);
        } else {
            waiting.push_back(watched[index].fd);
        }
    }
    open.waiting = std::move(waiting);
    if ((watched[1].revents & POLLIN) != 0) {
        const int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
            setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
            // Not read in this round: the next poll tells whether its request has begun to arrive.
            open.waiting.push_back(connection);
        }
    }
}

void HttpServer::Answer(int connection, OpenConnections& open) {
    const std::string path = ReceiveRequestPath(connection);
    // Before the request counts as asked for, so that a test that sees it knows when the trickle started.
    const double arrivalSeconds = _clockSeconds;
    Pace pace;
    // Comes before the raw answer is looked up, so that requests answered raw are listed as well.
    const Fault fault = Record(path, pace);
    if (const std::optional<std::string> raw = RawAnswer(path)) {
        send(connection, raw->data(), raw->size(), MSG_NOSIGNAL);
        close(connection);
        return;
    }
    if (fault == Fault::Silent) {
        open.stalled.push_back(connection);
        return;
    }
    if (fault == Fault::ServerError) {
        SendErrorPage(connection, "500 Internal Server Error");
    } else if (!IsContainedPath(path) || !std::filesystem::is_regular_file(_root / path)) {
        SendErrorPage(connection, "404 Not Found");
    } else if (std::string body = ReadFile(_root / path); fault == Fault::Trickle) {
        const std::string head = HeadOf(pace.shape, body.size());
        send(connection, head.data(), head.size(), MSG_NOSIGNAL);
        open.trickles.push_back({connection, std::move(body), std::move(pace), arrivalSeconds});
        return;
    } else {
        // Cut and Stall send half, rounded down, but announce the whole: of 101 bytes, 50 go out
        // under a Content-Length of 101. Cut then closes the connection, while Stall keeps it
        // open.
        const std::size_t sentSize = fault == Fault::None ? body.size() : body.size() / 2;
        SendResponse(connection, "200 OK", std::string_view(body).substr(0, sentSize), body.size());
        if (fault == Fault::Stall) {
            open.stalled.push_back(connection);
            return;
        }
    }
    close(connection);
}

void HttpServer::MoveOn(std::vector<TrickledAnswer>& trickles, double now) {
    std::erase_if(trickles, [now](TrickledAnswer& trickle) {
        char heard = 0;
        // Peeks without waiting to learn whether the client is still there: 0 means it has closed,
        // EAGAIN only that it has nothing to say.
        const ssize_t heardCount = recv(trickle.connection, &heard, 1, MSG_DONTWAIT | MSG_PEEK);
        bool isOver = heardCount == 0 || (heardCount < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        const std::size_t size = trickle.body.size();
        // Held at zero, since the clock can be set to a time before the trickle began.
        const std::size_t dueCount = DueCount(trickle.pace, size, std::max(0.0, now - trickle.startSeconds));
        if (dueCount > trickle.dueCount) {
            const std::string_view due =
                std::string_view(trickle.body).substr(trickle.dueCount, dueCount - trickle.dueCount);
            if (trickle.pace.shape == Pace::Shape::Chunked) {
                // A chunk opens with its length in hexadecimal, so 26 due bytes go out under "1a".
                trickle.outgoing += fmt::format("{:x}\r\n{}\r\n", due.size(), due);
                if (dueCount == size) {
                    trickle.outgoing += "0\r\n\r\n";
                }
            } else {
                trickle.outgoing += due;
            }
            trickle.dueCount = dueCount;
        }
        if (!isOver && !trickle.outgoing.empty()) {
            // Does not block, so one slow reader can't hold up the others; what the socket does
            // not take stays in outgoing for a later round.
            const ssize_t sentCount =
                send(trickle.connection, trickle.outgoing.data(), trickle.outgoing.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sentCount > 0) {
                trickle.outgoing.erase(0, static_cast<std::size_t>(sentCount));
            } else {
                isOver = errno != EAGAIN && errno != EWOULDBLOCK;
            }
        }
        // Being due is not enough: the connection stays open until the last framed byte has been
        // handed to the socket.
        isOver = isOver || (trickle.dueCount == size && trickle.outgoing.empty());
        if (isOver) {
            close(trickle.connection);
        }
        return isOver;
    });
}

HttpServer::Fault HttpServer::Record(const std::string& path, Pace& pace) {
    const std::lock_guard lock(_mutex);
    _requests.push_back(path);
    Fault fault = Fault::None;
    // The prefixes of one path are sorted from short to long.
    for (const auto& [prefix, prefixFault] : _faults) {
        if (path.starts_with(prefix)) {
            // Later matches are longer and overwrite earlier ones, None included: with ServerError
            // on "Bundles/" and None on "Bundles/a", the path "Bundles/a" is served normally.
            fault = prefixFault;
            const auto paced = _paces.find(prefix);
            pace = paced == _paces.end() ? Pace() : paced->second;
        }
    }
    return fault;
}

std::optional<std::string> HttpServer::RawAnswer(const std::string& path) const {
    const std::lock_guard lock(_mutex);
    std::optional<std::string> answer;
    for (const auto& [prefix, bytes] : _rawAnswers) {
        if (path.starts_with(prefix)) {
            answer = bytes;
        }
    }
    return answer;
}

void TrustBundlesOf(const std::filesystem::path& root) {
    // The digests have to be on disk before the next line reads them from the same folder.
    WriteBundleDigests(root);
    PublishedBundleDigests().Read(root);
}

}  // namespace platform
