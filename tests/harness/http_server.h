// A web server on the loopback interface that serves a folder, and can be told to misbehave.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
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
        Trickle,      ///< Sends the head at once, then the file at its pace (`Pace`), by the server's clock.
    };

    /// How a trickle comes: the form of its answer, and the rates at which the file follows its head.
    struct Pace {
        enum class Shape {
            Sized,    ///< Announces the file's size.
            Unsized,  ///< Announces no size, and ends by hanging up.
            Chunked,  ///< Each piece that falls due is a chunk.
            Lying,    ///< Announces twice the file's size, and hangs up after the file.
        };
        struct Stretch {
            double bytesPerSecond;
            /// Of the file; the last stretch runs to its end.
            std::size_t bytes;
        };
        Shape shape = Shape::Sized;
        std::vector<Stretch> stretches = {{1, 0}};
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

    /// Applies to every path that starts with `pathPrefix` ("Bundles/"); the longest prefix decides. A trickle goes at
    /// a byte a second of the server's clock unless `SetPace` tells otherwise.
    void SetFault(const std::string& pathPrefix, Fault fault);
    /// Makes the paths a trickle at that pace.
    void SetPace(const std::string& pathPrefix, Pace pace);
    /// For every path that starts with `pathPrefix`, sends `bytes` as they stand, head and all, and hangs up: an answer
    /// of any form. Before any fault of that path.
    void SetRawAnswer(const std::string& pathPrefix, std::string bytes);
    /// The seconds of the server's clock, which a trickle follows, so that it keeps pace with a game whose time passes
    /// faster than the wall clock's. It starts at 0 and moves only when it is told. While a trickle runs, this returns
    /// once the server has sent what is due by then, so that a game that runs ahead of the wall clock finds it there.
    void SetClock(double seconds);

    /// The paths asked for so far, in order, without the leading "/" and the query.
    std::vector<std::string> requests() const;

private:
    struct TrickledAnswer {
        int connection;
        std::string body;
        Pace pace;
        double startSeconds;
        /// Of the body, those that have been put in `outgoing`.
        std::size_t dueCount = 0;
        /// Framed as the shape asks, not yet sent.
        std::string outgoing = {};
    };
    /// The connections that outlive their answer's start, and those whose request has not come whole.
    struct OpenConnections {
        std::vector<int> waiting;
        std::vector<int> stalled;
        std::vector<TrickledAnswer> trickles;
    };

    /// Listens on `port`, or on a free one for 0, and starts serving.
    void Listen(std::uint16_t port);
    void StopListening();
    void Serve();
    /// Waits for a connection, a request or the clock, at most a glance long.
    void Watch(OpenConnections& open);
    /// Closes the connection, or keeps it among the open ones.
    void Answer(int connection, OpenConnections& open);
    /// Sends what the clock says is due, and closes the trickles that are done or whose client has gone.
    static void MoveOn(std::vector<TrickledAnswer>& trickles, double now);
    Fault Record(const std::string& path, Pace& pace);
    /// The raw answer of the longest prefix of `path` that has one.
    std::optional<std::string> RawAnswer(const std::string& path) const;

    std::filesystem::path _root;
    int _listener = -1;
    std::uint16_t _port = 0;
    std::string _url;
    mutable std::mutex _mutex;
    std::map<std::string, Fault> _faults;
    std::map<std::string, Pace> _paces;
    std::map<std::string, std::string> _rawAnswers;
    std::vector<std::string> _requests;
    std::atomic<double> _clockSeconds = 0;
    /// The clock as the last look at the trickles found it, and whether there were any.
    double _movedOnSeconds = 0;
    bool _isTrickling = false;
    std::condition_variable _movedOn;
    /// Told of each new time, so that the server need not wait out its glance.
    int _clockBell[2] = {-1, -1};
    std::atomic<bool> _isStopping = false;
    std::thread _thread;
};

/// Publishes the digests of the bundles below `<root>/Bundles/` as a pack does, and has the running engine trust them
/// as it trusts those of its own pack, so that a test may serve bundles of its own making.
void TrustBundlesOf(const std::filesystem::path& root);

}  // namespace platform
