// A web server on the loopback interface that serves a folder, and can be told to misbehave.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class HttpServer {
public:
    enum class Fault {
        None,
        ServerError,  ///< Answers 500.
        Cut,          ///< Sends half of the file and hangs up.
        Stall,        ///< Sends half of the file and then nothing, for as long as the server lives.
        Silent,       ///< Reads the request and never answers, for as long as the server lives.
    };

    /// Listens on a free port at once.
    explicit HttpServer(std::filesystem::path root);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    /// The address of the root folder, ending in "/".
    const std::string& url() const { return _url; }

    /// Down, the server listens no more and every connection is refused; up again, it listens on the same address.
    void SetDown(bool down);

    /// Applies to every path that starts with `pathPrefix` ("Bundles/"); the longest prefix decides.
    void SetFault(const std::string& pathPrefix, Fault fault);
    /// The paths asked for so far, in order, without the leading "/" and the query.
    std::vector<std::string> requests() const;

private:
    /// Listens on `port`, or on a free one for 0, and starts serving.
    void Listen(std::uint16_t port);
    void StopListening();
    void Serve();
    /// Returns whether the connection is to be left open.
    bool Answer(int connection);
    Fault Record(const std::string& path);

    std::filesystem::path _root;
    int _listener = -1;
    std::uint16_t _port = 0;
    std::string _url;
    mutable std::mutex _mutex;
    std::map<std::string, Fault> _faults;
    std::vector<std::string> _requests;
    std::thread _thread;
};

/// Publishes the digests of the bundles below `<root>/Bundles/` as a pack does, and has the running engine trust them
/// as it trusts those of its own pack, so that a test may serve bundles of its own making.
void TrustBundlesOf(const std::filesystem::path& root);

}  // namespace platform
