#include "harness/http_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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
    while (head.find("\r\n\r\n") == std::string::npos) {
        char buffer[1024];
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) {
            return {};
        }
        head.append(buffer, static_cast<std::size_t>(count));
    }
    const std::size_t start = head.find(' ') + 1;
    const std::string target = head.substr(start, head.find(' ', start) - start);
    return FilePathOfUrl("file://" + target)->relative_path().string();
}

void SendResponse(int connection, std::string_view status, std::string_view body, std::size_t announcedSize) {
    const std::string response =
        fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, announcedSize, body);
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

void SendErrorPage(int connection, std::string_view status) {
    SendResponse(connection, status, status, status.size());
}

}  // namespace

HttpServer::HttpServer(std::filesystem::path root) : _root(std::move(root)) {
    Listen(0);
    _url = fmt::format("http://127.0.0.1:{}/", _port);
}

HttpServer::~HttpServer() {
    StopListening();
}

void HttpServer::SetDown(bool down) {
    if (down) {
        StopListening();
    } else if (_listener < 0) {
        Listen(_port);
    }
}

void HttpServer::Listen(std::uint16_t port) {
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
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
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
    _listener = -1;
}

void HttpServer::SetFault(const std::string& pathPrefix, Fault fault) {
    const std::lock_guard lock(_mutex);
    _faults[pathPrefix] = fault;
}

std::vector<std::string> HttpServer::requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

void HttpServer::Serve() {
    constexpr timeval kPatience{.tv_sec = 5, .tv_usec = 0};
    std::vector<int> stalled;
    for (int connection = 0; (connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
        if (Answer(connection)) {
            stalled.push_back(connection);
        } else {
            close(connection);
        }
    }
    for (const int connection : stalled) {
        close(connection);
    }
}

bool HttpServer::Answer(int connection) {
    const std::string path = ReceiveRequestPath(connection);
    const Fault fault = Record(path);
    if (fault == Fault::Silent) {
        return true;
    }
    if (fault == Fault::ServerError) {
        SendErrorPage(connection, "500 Internal Server Error");
        return false;
    }
    if (!IsContainedPath(path) || !std::filesystem::is_regular_file(_root / path)) {
        SendErrorPage(connection, "404 Not Found");
        return false;
    }
    const std::string body = ReadFile(_root / path);
    const std::size_t sentSize = fault == Fault::None ? body.size() : body.size() / 2;
    SendResponse(connection, "200 OK", std::string_view(body).substr(0, sentSize), body.size());
    return fault == Fault::Stall;
}

HttpServer::Fault HttpServer::Record(const std::string& path) {
    const std::lock_guard lock(_mutex);
    _requests.push_back(path);
    Fault fault = Fault::None;
    // The prefixes of one path are sorted from short to long.
    for (const auto& [prefix, prefixFault] : _faults) {
        if (path.starts_with(prefix)) {
            fault = prefixFault;
        }
    }
    return fault;
}

void TrustBundlesOf(const std::filesystem::path& root) {
    WriteBundleDigests(root);
    PublishedBundleDigests().Read(root);
}

}  // namespace platform
