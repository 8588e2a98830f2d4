#include "platform/net/web_request.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "base/format.h"
#include "harness/engine_fixture.h"
#include "harness/http_server.h"
#include "harness/test_files.h"
#include "platform/net/download_group.h"
#include "platform/net/transfer.h"
#include "platform/net/url.h"
#include "platform/net/web_client.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An https server on the loopback interface whose certificate nobody trusts: the `openssl` program, with a key and a
/// certificate that it makes for the purpose.
class UntrustedHttpsServer {
public:
    UntrustedHttpsServer() {
        const std::string key = (_folder / "key.pem").string();
        const std::string certificate = (_folder / "certificate.pem").string();
        Run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-days", "1",
             "-keyout", key, "-out", certificate},
            -1);
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        _pid = Run({"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-key", key, "-cert", certificate},
                   output[1]);
        close(output[1]);
        // It names its port once it listens; one that says nothing for a minute is taken for hung.
        constexpr int kSilenceMilliseconds = 60'000;
        std::string said;
        char byte = 0;
        pollfd answer{output[0], POLLIN, 0};
        while (said.find("ACCEPT 127.0.0.1:") == said.npos || !said.ends_with('\n')) {
            if (poll(&answer, 1, kSilenceMilliseconds) != 1 || read(output[0], &byte, 1) != 1) {
                ADD_FAILURE() << "The https server named no port, only: " << said;
                break;
            }
            said += byte;
        }
        close(output[0]);
        const std::string port = said.substr(said.rfind(':') + 1);
        _url = "https://127.0.0.1:" + port.substr(0, port.find('\n')) + "/";
    }
    UntrustedHttpsServer(const UntrustedHttpsServer&) = delete;
    UntrustedHttpsServer& operator=(const UntrustedHttpsServer&) = delete;
    ~UntrustedHttpsServer() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }

    const std::string& url() const { return _url; }

private:
    /// Waits for it to end unless its output goes to `output`.
    static pid_t Run(std::vector<std::string> arguments, int output) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, output < 0 ? STDERR_FILENO : output, STDOUT_FILENO);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        // A group of its own, which is killed whole should it hang.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ), 0);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (output < 0 && pid > 0) {
            int status = 0;
            EXPECT_TRUE(AwaitChild(pid, kProcessPatience, Concat("openssl ", arguments[1]), status));
            EXPECT_EQ(status, 0);
        }
        return pid;
    }

    TempFolder _folder;
    pid_t _pid = 0;
    std::string _url;
};

/// A server on the loopback interface that answers each request with the same pieces, a pause of real time before
/// each, and then hangs up, or holds the connection open without a word until it is told to stop.
class PacedServer {
public:
    PacedServer() {
        _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(_listener, 4), 0);
        EXPECT_EQ(getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
        _url = Concat("http://127.0.0.1:", ntohs(address.sin_port), "/paced");
        EXPECT_EQ(pipe(_stop), 0);
    }
    PacedServer(const PacedServer&) = delete;
    PacedServer& operator=(const PacedServer&) = delete;
    ~PacedServer() {
        Stop();
        close(_listener);
        close(_stop[0]);
        close(_stop[1]);
    }

    const std::string& url() const { return _url; }

    /// Serves one connection: waits `pause` before each piece, and holds on after the last when `hangs`. With a
    /// `first` answer, that answers a first request at once, and the pieces a second on the same connection.
    void Serve(std::vector<std::string> pieces, std::chrono::milliseconds pause, bool hangs, std::string first = {}) {
        Stop();
        _thread = std::thread([this, pieces = std::move(pieces), pause, hangs, first = std::move(first)] {
            const int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (!first.empty()) {
                ReadRequest(connection);
                send(connection, first.data(), first.size(), MSG_NOSIGNAL);
            }
            ReadRequest(connection);
            for (const std::string& piece : pieces) {
                if (Waits(pause.count())) {
                    break;
                }
                send(connection, piece.data(), piece.size(), MSG_NOSIGNAL);
            }
            if (hangs) {
                Waits(-1);
            }
            close(connection);
        });
    }

    void Stop() {
        if (_thread.joinable()) {
            EXPECT_EQ(write(_stop[1], "x", 1), 1);
            _thread.join();
            char rung = 0;
            EXPECT_EQ(read(_stop[0], &rung, 1), 1);
        }
    }

private:
    /// Up to the blank line that ends its head.
    static void ReadRequest(int connection) {
        std::string request;
        char byte = 0;
        while (!request.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1) {
            request += byte;
        }
    }

    /// Tells whether the server was told to stop within the time.
    bool Waits(int milliseconds) {
        pollfd stop{_stop[0], POLLIN, 0};
        return poll(&stop, 1, milliseconds) == 1;
    }

    int _listener = -1;
    int _stop[2] = {-1, -1};
    std::string _url;
    std::thread _thread;
};

class WebRequestTest : public EngineFixture {
protected:
    WebRequestTest() { WriteFile(_served / "a b.txt", kText); }

    Ref<WebRequest> Finish(Ref<WebRequest> request) {
        request->Send();
        Step();
        EXPECT_FALSE(request->isDone());
        Step();
        EXPECT_TRUE(request->isDone());
        return request;
    }

    std::string httpUrl() const { return _server.url() + "a%20b.txt?1"; }
    std::string fileUrl() const { return ToAbsoluteUrl((_served / "a b.txt").string()) + "?1"; }

    static constexpr const char* kText = "0123456789";
    TempFolder _served;
    TempFolder _downloads;
    HttpServer _server{_served.path()};
};

TEST_F(WebRequestTest, FetchesHttpAndFileAddressesIntoMemoryAndIntoNewFolders) {
    for (const std::string& url : {httpUrl(), fileUrl()}) {
        const auto request = Finish(WebRequest::Get(url));
        EXPECT_EQ(request->error(), "") << url;
        EXPECT_EQ(request->body(), kText);
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_EQ(request->progress(), 1);

        const TempFolder folder;
        EXPECT_EQ(Finish(WebRequest::Download(url, folder / "Temp/Video/file"))->error(), "");
        EXPECT_THAT(FilesBelow(folder.path()), ElementsAre("Temp/Video/file"));
        EXPECT_EQ(ReadFile(folder / "Temp/Video/file"), kText);
    }
}

// The characters of a name that an address must escape, or may hold as they stand.
TEST_F(WebRequestTest, ANameOfAnyCharactersIsFetchedAsItStands) {
    for (const std::string name : {"it's", "50% #1?", "a;b=c&d", "я", "\xff"}) {
        WriteFile(_served / name / "file", name);
        // As a path of this machine's becomes an address of it, so does a path of the server's.
        const std::string escaped = ToAbsoluteUrl("/" + name).substr(std::string_view("file:///").size());
        for (const std::string& url :
             {ToAbsoluteUrl((_served / name / "file").string()), Concat(_server.url(), escaped, "/file")}) {
            const auto request = Finish(WebRequest::Get(url));
            EXPECT_EQ(request->error(), "") << url;
            EXPECT_EQ(request->body(), name) << url;
        }
    }
}

TEST_F(WebRequestTest, AFailedDownloadLeavesTheTargetAsItWas) {
    WriteFile(_downloads / "file", "before");
    _server.SetFault("a b", HttpServer::Fault::Cut);
    _server.SetFault("broken", HttpServer::Fault::ServerError);
    const struct {
        std::string url;
        bool isHttpError;
    } cases[] = {
        {_server.url() + "absent", true},
        {_server.url() + "broken", true},
        {httpUrl(), false},
        {"file:///absent", false},
        {ToAbsoluteUrl(_served.path().string()), false},
        {"ftp://127.0.0.1/file", false},
        {"Remote/file", false},
    };
    for (const auto& [url, isHttpError] : cases) {
        const auto request = Finish(WebRequest::Download(url, _downloads / "file"));
        EXPECT_EQ(request->isHttpError(), isHttpError) << url;
        EXPECT_EQ(request->isNetworkError(), !isHttpError) << url;
        EXPECT_THAT(FilesBelow(_downloads.path()), ElementsAre("file")) << url;
        EXPECT_EQ(ReadFile(_downloads / "file"), "before") << url;
    }
    EXPECT_TRUE(Finish(WebRequest::Download(fileUrl(), _downloads / "file/below"))->isNetworkError());
}

TEST_F(WebRequestTest, AFileOfThisMachineIsMissingOrDamagedWhereTheServersAnswerIsNeither) {
    using Kind = LocalFault::Kind;
    // Missing only where nothing stands: a link that leads nowhere, or round in a loop, is there but cannot be read.
    std::filesystem::create_symlink(_served / "nowhere.txt", _served / "dangling.txt");
    std::filesystem::create_symlink(_served / "loop.b", _served / "loop.a");
    std::filesystem::create_symlink(_served / "loop.a", _served / "loop.b");
    // Larger than any answer is taken, without the bytes on the disk.
    WriteFile(_served / "huge.txt", "");
    std::filesystem::resize_file(_served / "huge.txt", 2ULL << 30);
    const struct {
        std::string url;
        Kind kind;
        Path path;
    } cases[] = {
        {ToAbsoluteUrl((_served / "gone.txt").string()) + "?1", Kind::Missing, _served / "gone.txt"},
        {ToAbsoluteUrl((_served / "s01c99/gone.txt").string()), Kind::Missing, _served / "s01c99/gone.txt"},
        {ToAbsoluteUrl((_served / "a b.txt/gone.txt").string()), Kind::Missing, _served / "a b.txt/gone.txt"},
        {ToAbsoluteUrl(_served.path().string()), Kind::Damaged, _served.path()},
        {ToAbsoluteUrl((_served / "dangling.txt").string()), Kind::Damaged, _served / "dangling.txt"},
        {ToAbsoluteUrl((_served / "loop.a").string()), Kind::Damaged, _served / "loop.a"},
        {ToAbsoluteUrl((_served / "loop.a/gone.txt").string()), Kind::Damaged, _served / "loop.a/gone.txt"},
        {ToAbsoluteUrl((_served / "huge.txt").string()), Kind::Damaged, _served / "huge.txt"},
        {_server.url() + "gone.txt", Kind::None, {}},
        // A file address of any case is a file of this machine, as IsFileUrl tells.
        {"FILE" + ToAbsoluteUrl((_served / "gone.txt").string()).substr(4), Kind::Missing, _served / "gone.txt"},
    };
    for (const auto& [url, kind, path] : cases) {
        for (const auto& request : {WebRequest::Get(url), WebRequest::Download(url, _downloads / "file")}) {
            const LocalFault& fault = Finish(request)->localFault();
            EXPECT_NE(request->error(), "") << url;
            EXPECT_EQ(fault.kind, kind) << url;
            EXPECT_EQ(fault.path, path) << url;
        }
    }
}

TEST_F(WebRequestTest, AnErrorPageIsABodyButHalfAnAnswerIsNot) {
    EXPECT_EQ(Finish(WebRequest::Get(_server.url() + "absent"))->body(), "404 Not Found");
    _server.SetFault("", HttpServer::Fault::Cut);
    EXPECT_EQ(Finish(WebRequest::Get(httpUrl()))->body(), "");
}

// Every part of an answer that the client reads, each in the forms that a broken or hostile server may send: only a
// whole answer is a body, and anything else fails the request with a reason and stores nothing. Bytes beyond the size
// that an answer announces belong to no answer, and a coding of the content that was never asked for is left as it
// came, for the digest of what is fetched to judge.
TEST_F(WebRequestTest, AnAnswerOfAnyFormIsWholeOrAnError) {
    constexpr std::string_view kNetwork = "network error";
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string text = kText;
    const std::string chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    const auto sized = [&](std::string_view size, std::string_view body) {
        return Concat(ok, "Content-Length: ", size, "\r\n\r\n", body);
    };
    const auto redirect = [](std::string_view location) {
        return Concat("HTTP/1.1 302 Found\r\n", location, "Content-Length: 0\r\n\r\n");
    };
    const struct {
        std::string answer;
        /// The body of a success, "HTTP error" and the code, or a network error.
        std::string_view outcome;
    } cases[] = {
        // The status line.
        {"", kNetwork},
        {"HTTP/1.1 200", kNetwork},
        {"HTTP/1.1 OK\r\n\r\n" + text, kNetwork},
        {"HTTP/1.1 2x0 OK\r\n\r\n" + text, kNetwork},
        {"HTTP/1.1 -200 OK\r\n\r\n" + text, kNetwork},
        {"HTTP/1.1 20.5 OK\r\n\r\n" + text, kNetwork},
        {"HTTP/1.1 2000 OK\r\n\r\n" + text, kNetwork},
        {"HTTP/1.1 99 OK\r\n\r\n" + text, kNetwork},
        {"HTTP/9.9 200 OK\r\n\r\n" + text, kNetwork},
        {"Hello\r\n\r\n" + text, kNetwork},
        {text, kNetwork},
        {std::string("HTTP/1.1 200\0 OK\r\n\r\n", 19) + text, kNetwork},
        {"HTTP/1.1 100 Continue\r\n\r\n", kNetwork},
        {"HTTP/1.1 100 Continue\r\nContent-Length: 5\r\n\r\n" + sized("10", text), text},
        {"HTTP/1.1 204 No Content\r\n\r\n", ""},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nNo!", "HTTP error 404"},
        // The head, and the size that it announces.
        {ok + "Content-Length: 10\r\nX-Cut", kNetwork},
        {ok + "Content-Length: 10\r\n", kNetwork},
        {sized("10", text), text},
        {sized("", text), kNetwork},
        {sized("ten", text), kNetwork},
        {sized("-10", text), kNetwork},
        {sized("10.0", text), kNetwork},
        {sized("1e1", text), kNetwork},
        {sized("0x0a", text), kNetwork},
        {sized("99999999999999999999999", text), kNetwork},
        {sized(std::to_string(WebRequest::kMaxBytes + 1), text), kNetwork},
        {sized("20", text), kNetwork},
        {sized("5", text), "01234"},
        {sized("0", ""), ""},
        {sized(" 10 ", text), text},
        {ok + "Content-Length: 10\r\nContent-Length: 5\r\n\r\n" + text, kNetwork},
        {ok + "Content-Length: 10\r\nContent-Length: 10\r\n\r\n" + text, text},
        {ok + "Content-Length: 010\r\ncontent-length: 10\r\n\r\n" + text, text},
        {ok + std::string("Content-Length: 1\0\r\n\r\n", 22) + text, kNetwork},
        {ok + std::string("X-Name: a\0b\r\nContent-Length: 10\r\n\r\n", 35) + text, kNetwork},
        {ok + "X-Long: " + std::string(300 << 10, 'x') + "\r\n\r\n" + text, kNetwork},
        {ok + "X-Name: \xff\xfe\r\nContent-Length: 10\r\n\r\n" + text, text},
        {ok + "\r\n" + text, text},
        // The coding of the transfer, and its chunks.
        {chunked + "a\r\n" + text + "\r\n0\r\n\r\n", text},
        {chunked + "5\r\n01234\r\n5\r\n56789\r\n0\r\n\r\n", text},
        {chunked + "a;note=x\r\n" + text + "\r\n0\r\n\r\n", text},
        {chunked + "a\r\n" + text + "\r\n0\r\nX-Trailer: y\r\n\r\n", text},
        {chunked + "a\r\n" + text + "\r\n0\r\nX-Trailer", kNetwork},
        {chunked + "a\r\n" + text + "\r\n", kNetwork},
        {chunked + "a\r\n01234", kNetwork},
        {chunked + "zz\r\n" + text + "\r\n0\r\n\r\n", kNetwork},
        {chunked + "-a\r\n" + text + "\r\n0\r\n\r\n", kNetwork},
        {chunked + "\r\n" + text + "\r\n0\r\n\r\n", kNetwork},
        {chunked + "fffffffffffffffffff\r\n" + text + "\r\n0\r\n\r\n", kNetwork},
        {chunked + "20000001\r\n" + text, kNetwork},
        {chunked + "5\r\n" + text + "\r\n0\r\n\r\n", kNetwork},
        {ok + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\na\r\n" + text + "\r\n0\r\n\r\n", text},
        {ok + "Transfer-Encoding: gzip\r\n\r\n" + text, kNetwork},
        {ok + "Transfer-Encoding: magic, chunked\r\n\r\na\r\n" + text + "\r\n0\r\n\r\n", kNetwork},
        {ok + "Content-Encoding: gzip\r\nContent-Length: 10\r\n\r\n" + text, text},
        // The address of a redirect.
        {redirect(""), "HTTP error 302"},
        {redirect("Location: \r\n"), "HTTP error 302"},
        {redirect("Location: file:///etc/passwd\r\n"), kNetwork},
        {redirect("Location: ftp://127.0.0.1/a\r\n"), kNetwork},
        {redirect("Location: http://127.0.0.1:99999/\r\n"), kNetwork},
        {redirect("Location: http://[::1\r\n"), kNetwork},
        {redirect("Location: /raw\r\n"), kNetwork},
        {redirect("Location: /a%20b.txt\r\n"), text},
        {redirect("Location: /a b.txt\r\n"), text},
        {redirect("Location: /\xff\r\n"), "HTTP error 404"},
    };
    for (const auto& [answer, outcome] : cases) {
        _server.SetRawAnswer("raw", answer);
        const std::string shown = answer.substr(0, 80);
        const auto request = Finish(WebRequest::Get(_server.url() + "raw"));
        EXPECT_EQ(request->isNetworkError() ? kNetwork
                  : request->isHttpError()  ? request->error()
                                            : request->body(),
                  outcome)
            << shown;
        if (!request->error().empty()) {
            EXPECT_TRUE(Finish(WebRequest::Download(_server.url() + "raw", _downloads / "file"))->error() != "")
                << shown;
            EXPECT_THAT(FilesBelow(_downloads.path()), IsEmpty()) << shown;
        }
    }
}

TEST_F(WebRequestTest, RequestsOwnThemselvesAndCompleteInTheOrderSent) {
    std::vector<std::string> completed;
    for (const std::string& url : {httpUrl(), fileUrl()}) {
        WebRequest::Get(url)->Send([&completed](const WebRequest& request) { completed.push_back(request.url()); });
    }
    Step(2);
    EXPECT_THAT(completed, ElementsAre(httpUrl(), fileUrl()));
}

TEST_F(WebRequestTest, ASlowDownloadShowsProgressAndCanBeAborted) {
    _server.SetFault("", HttpServer::Fault::Stall);
    engine().Get<WebClient>().setWaitsForAnswers(false);
    const auto request = WebRequest::Download(httpUrl(), _downloads / "file");
    request->Send();
    StepUntil([&] {
        std::this_thread::sleep_for(10ms);
        return request->progress() > 0;
    });
    EXPECT_EQ(request->progress(), 0.5);

    request->Abort();
    EXPECT_FALSE(request->isDone());
    Step(2);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_THAT(FilesBelow(_downloads.path()), IsEmpty());
}

// A byte of a large file is next to nothing of it, and a caller that waits for a request to get going must see so.
TEST_F(WebRequestTest, ATrickleShowsTheShareOfTheWholeThatHasCome) {
    const std::string large(4000, 'x');
    WriteFile(_served / "large", large);
    _server.SetFault("", HttpServer::Fault::Trickle);
    engine().Get<WebClient>().setWaitsForAnswers(false);
    const auto request = WebRequest::Get(_server.url() + "large");
    request->Send();
    StepUntil([&] {
        std::this_thread::sleep_for(5ms);
        return !_server.requests().empty();
    });
    _server.SetClock(2);
    StepUntil([&] {
        std::this_thread::sleep_for(5ms);
        return request->progress() > 0;
    });
    EXPECT_FLOAT_EQ(request->progress(), 2.0f / 4000);

    _server.SetClock(4000);
    StepUntil([&] {
        std::this_thread::sleep_for(5ms);
        return request->isDone();
    });
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->body().size(), large.size());
}

TEST_F(WebRequestTest, AStalledRequestTimesOut) {
    _server.SetFault("", HttpServer::Fault::Stall);
    engine().Get<WebClient>().setStallTimeout(50ms);
    EXPECT_THAT(Finish(WebRequest::Get(httpUrl()))->error(), HasSubstr("stalled"));
}

// Silence is what fails a request, wherever in the answer it falls; bytes that keep coming, however slowly, never do,
// whether they are of the body or of the head, of a chunk or of the size that opens it.
TEST_F(WebRequestTest, ASilentPeerStallsAtEveryStepOfTheAnswerAndASlowOneNever) {
    constexpr std::string_view kStalled = "The connection has stalled";
    constexpr auto kStall = 750ms;
    constexpr auto kPause = 150ms;
    const std::string text = kText;
    const std::vector<std::string> sized = {
        "HTTP/1.1 20", "0 OK\r\nContent-Le", "ngth: 10\r\n", "X-Note: a", "bc\r\n", "\r\n", "01234", "56789"};
    const std::vector<std::string> chunked = {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                                              "a\r\n0123456789\r\n",
                                              "0",
                                              ";x",
                                              "=y",
                                              "\r",
                                              "\n",
                                              "\r",
                                              "\n"};
    const auto upTo = [](const std::vector<std::string>& pieces, std::size_t count) {
        return std::vector<std::string>(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(count));
    };
    const struct {
        const char* step;
        std::vector<std::string> pieces;
        bool hangs;
        std::string_view outcome;
    } cases[] = {
        {"before the head", {}, true, kStalled},
        {"within the status line", upTo(sized, 1), true, kStalled},
        {"within a line of the head", upTo(sized, 2), true, kStalled},
        {"between lines of the head", upTo(sized, 3), true, kStalled},
        {"between the head and the body", upTo(sized, 6), true, kStalled},
        {"within the body", upTo(sized, 7), true, kStalled},
        {"between chunks", upTo(chunked, 2), true, kStalled},
        {"within the last chunk's size line", upTo(chunked, 4), true, kStalled},
        {"an answer that trickles in a piece at a time", sized, false, text},
        {"chunks whose ends trickle in", chunked, false, text},
    };
    PacedServer server;
    engine().Get<WebClient>().setStallTimeout(kStall);
    for (const auto& [step, pieces, hangs, outcome] : cases) {
        server.Serve(pieces, kPause, hangs);
        const auto request = Finish(WebRequest::Get(server.url()));
        EXPECT_EQ(request->error().empty() ? request->body() : request->error(), outcome) << step;
        server.Stop();
    }

    // A connection that was kept from an earlier answer.
    server.Serve(sized, kPause, false, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfirst");
    EXPECT_EQ(Finish(WebRequest::Get(server.url()))->body(), "first");
    EXPECT_EQ(Finish(WebRequest::Get(server.url()))->body(), text);
}

// Whatever the form of the answer and the pace of its bytes, a request ends within minutes: a slow one that will be
// over within ten more is left to end, and one that at the rate of its last two minutes would need longer fails as soon
// as that is known. An answer without a size is judged by the size it is expected to have, or, where none is known,
// by the slowest pace that is waited for, 4 kB/s. Downloads that the player waits through together, one after another,
// are judged as one. Until then progress shows that each moves. The times are of the engine's real time, which the
// server's clock follows frame by frame.
TEST_F(WebRequestTest, AnAnswerOfAnyFormArrivesOrFailsWithinMinutesWhateverItsPace) {
    using Shape = HttpServer::Pace::Shape;
    constexpr std::size_t kSize = 2'000'000;
    /// As large as the common bundle.
    constexpr std::size_t kBundle = 15'000'000;
    constexpr double kFast = 100'000;
    constexpr std::string_view kWhole = "whole";
    constexpr std::string_view kTooSlow = "The connection is too slow";
    constexpr std::string_view kCut = "Transferred a partial file";
    /// Of a download in turn after one that failed.
    constexpr std::string_view kNotSent = "not sent";
    struct Download {
        Shape shape;
        std::vector<HttpServer::Pace::Stretch> stretches;
        std::string_view outcome;
        /// When it ends, within a second.
        double seconds;
        std::size_t bytes = kSize;
        /// What the request is told to expect; 0 for nothing.
        std::uint64_t expectedBytes = 0;
        /// Read from a file of this machine, whole in the frame after it is sent, rather than from the server.
        bool isLocal = false;
        /// After the start, of a download sent at once.
        double sentAt = 0;
    };
    const auto alone = [](Download download) { return std::vector<Download>{std::move(download)}; };
    const auto many = [](std::size_t count, const Download& download) {
        return std::vector<Download>(count, download);
    };
    enum class Sending {
        /// At once, each judged by itself.
        Alone,
        /// At once, as a group that expects them all.
        Together,
        /// One after another, as a group that expects them all.
        InTurn,
    };
    /// Of the wall clock, as a person sets it.
    struct ClockMove {
        double at = 0;
        std::int64_t byMilliseconds = 0;
    };
    constexpr std::int64_t kHour = 3'600'000;
    const struct {
        const char* answer;
        std::vector<Download> downloads;
        Sending sending = Sending::Alone;
        std::vector<ClockMove> clockMoves = {};
    } cases[] = {
        {"with its size", alone({Shape::Sized, {{kFast, 0}}, kWhole, 20})},
        {"without a size", alone({Shape::Unsized, {{kFast, 0}}, kWhole, 20})},
        {"chunked", alone({Shape::Chunked, {{kFast, 0}}, kWhole, 20})},
        {"with a size twice its own", alone({Shape::Lying, {{kFast, 0}}, kCut, 20})},
        // At the rate of the last two minutes it would end within ten, until 8 s after the stall.
        {"half, then a stall", alone({Shape::Sized, {{kFast, kSize / 2}, {0, 0}}, kTooSlow, 128})},
        {"at 1 B/s", alone({Shape::Sized, {{1, 0}}, kTooSlow, 121})},
        {"at 1 kB/s", alone({Shape::Sized, {{1'000, 0}}, kTooSlow, 121})},
        {"chunked at 1 kB/s", alone({Shape::Chunked, {{1'000, 0}}, kTooSlow, 121})},
        // A download of 800 s: after two minutes, its 1.7 MB would take 680 s more.
        {"at 2.5 kB/s", alone({Shape::Sized, {{2'500, 0}}, kTooSlow, 121})},
        // Below the slowest pace that is waited for.
        {"chunked at 2.5 kB/s", alone({Shape::Chunked, {{2'500, 0}}, kTooSlow, 121})},
        // Once judged, 800 kB would take 80 s more, well within the ten minutes.
        {"at 10 kB/s", alone({Shape::Sized, {{10'000, 0}}, kWhole, 200})},
        {"without a size at 10 kB/s", alone({Shape::Unsized, {{10'000, 0}}, kWhole, 200})},
        // 15 MB at 2.5 kB/s would take 100 minutes, at 10 kB/s 25; at 50 kB/s, 180 s more once judged.
        {"a bundle chunked at 2.5 kB/s", alone({Shape::Chunked, {{2'500, 0}}, kTooSlow, 121, kBundle, kBundle})},
        {"a bundle chunked at 10 kB/s", alone({Shape::Chunked, {{10'000, 0}}, kTooSlow, 121, kBundle, kBundle})},
        {"a bundle chunked at 50 kB/s", alone({Shape::Chunked, {{50'000, 0}}, kWhole, 300, kBundle, kBundle})},
        // Past what it was expected to have, by the slowest pace, which 10 kB/s keeps.
        {"chunked, larger than expected", alone({Shape::Chunked, {{10'000, 0}}, kWhole, 200, kSize, kSize / 4})},
        {"fast, then at 1 B/s", alone({Shape::Sized, {{kFast, kSize / 2}, {1, 0}}, kTooSlow, 128})},
        {"at 1 kB/s for a minute, then fast", alone({Shape::Sized, {{1'000, 60'000}, {kFast, 0}}, kWhole, 79.4})},
        {"five at 1 kB/s at once", many(5, {Shape::Sized, {{1'000, 0}}, kTooSlow, 121})},
        {"four at 1 kB/s and one fast at once",
         {{Shape::Sized, {{1'000, 0}}, kTooSlow, 121},
          {Shape::Chunked, {{1'000, 0}}, kTooSlow, 121},
          {Shape::Sized, {{kFast, 0}}, kWhole, 20},
          {Shape::Unsized, {{1'000, 0}}, kTooSlow, 121},
          {Shape::Sized, {{1'000, 0}}, kTooSlow, 121}}},
        // Each would end in 400 s, and all four take 1600: after two minutes, 7.4 MB would take 1480 s more.
        {"four in turn at 5 kB/s",
         {{Shape::Sized, {{5'000, 0}}, kTooSlow, 121},
          {Shape::Chunked, {{5'000, 0}}, kNotSent, 0, kSize, kSize},
          {Shape::Sized, {{5'000, 0}}, kNotSent, 0},
          {Shape::Sized, {{5'000, 0}}, kNotSent, 0}},
         Sending::InTurn},
        {"four in turn at 50 kB/s",
         {{Shape::Sized, {{50'000, 0}}, kWhole, 40},
          {Shape::Chunked, {{50'000, 0}}, kWhole, 80, kSize, kSize},
          {Shape::Sized, {{50'000, 0}}, kWhole, 120},
          {Shape::Sized, {{50'000, 0}}, kWhole, 160}},
         Sending::InTurn},
        // Read whole in the frame in which the group, after two minutes, is found too slow: it keeps its answer.
        {"one at 1 kB/s and one read as the group is found slow",
         {{Shape::Sized, {{1'000, 0}}, kTooSlow, 121},
          {.shape = Shape::Sized, .outcome = kWhole, .seconds = 120, .bytes = 1'000, .isLocal = true, .sentAt = 120}},
         Sending::Together},
        // 6.7 MB in turn at 9 kB/s would need 624 s more after two minutes, though each alone ends in time; 2 MB read
        // from this machine between them is not what the server sends, and does not make them look faster.
        {"three in turn at 9 kB/s and a large file read between them",
         {{Shape::Sized, {{9'000, 0}}, kWhole, 77.8, 700'000},
          {.shape = Shape::Sized, .outcome = kWhole, .seconds = 77.8, .bytes = 2'000'000, .isLocal = true},
          {Shape::Sized, {{9'000, 0}}, kTooSlow, 121, 3'000'000},
          {Shape::Sized, {{9'000, 0}}, kNotSent, 0, 3'000'000}},
         Sending::InTurn},
        // In the frame in which the first ends, its bytes are still counted as come and not as still to come.
        {"one at 10 kB/s and one at 4 kB/s together",
         {{Shape::Sized, {{10'000, 0}}, kWhole, 125, 1'250'000}, {Shape::Sized, {{4'000, 0}}, kWhole, 375, 1'500'000}},
         Sending::Together},
        // The pace is judged by the time that has passed, which a person who sets the clock does not change.
        {"four in turn at 5 kB/s, the clock set back a day and on an hour",
         {{Shape::Sized, {{5'000, 0}}, kTooSlow, 121},
          {Shape::Sized, {{5'000, 0}}, kNotSent, 0},
          {Shape::Sized, {{5'000, 0}}, kNotSent, 0},
          {Shape::Sized, {{5'000, 0}}, kNotSent, 0}},
         Sending::InTurn,
         {{30, -24 * kHour}, {90, kHour}}},
        {"four in turn at 50 kB/s, the clock set on a day and back an hour",
         {{Shape::Sized, {{50'000, 0}}, kWhole, 40},
          {Shape::Sized, {{50'000, 0}}, kWhole, 80},
          {Shape::Sized, {{50'000, 0}}, kWhole, 120},
          {Shape::Sized, {{50'000, 0}}, kWhole, 160}},
         Sending::InTurn,
         {{30, 24 * kHour}, {100, -kHour}}},
    };
    WebClient& client = engine().Get<WebClient>();
    client.setWaitsForAnswers(false);
    for (const auto& [answer, downloads, sending, clockMoves] : cases) {
        const bool inTurn = sending == Sending::InTurn;
        const Ref<DownloadGroup> group = Make<DownloadGroup>();
        client.setGroup(sending == Sending::Alone ? nullptr : group);
        std::vector<Ref<WebRequest>> requests;
        for (std::size_t index = 0; index < downloads.size(); ++index) {
            const Download& download = downloads[index];
            const std::string name = Concat("file", index);
            WriteFile(_served / name, std::string(download.bytes, 'x'));
            _server.SetPace(name, {.shape = download.shape, .stretches = download.stretches});
            requests.push_back(
                WebRequest::Get(download.isLocal ? ToAbsoluteUrl((_served / name).string()) : _server.url() + name));
            requests.back()->setExpectedBytes(download.expectedBytes);
            if (!download.isLocal) {
                group->Expect(requests.back()->url(), download.bytes);
            }
        }
        const double start = engine().time().realtimeSinceStartup();
        _server.SetClock(start);
        std::vector<bool> sent(requests.size(), false);
        // A structured binding is named in a lambda through a capture of its own.
        const auto sendDue = [&, &due = downloads](double elapsed) {
            for (std::size_t index = 0; index < (inTurn ? 1 : requests.size()); ++index) {
                // Half a frame early, so that a sum of frames just short of the time still sends it then.
                if (!sent[index] && elapsed + 0.5 / 60 >= due[index].sentAt) {
                    requests[index]->Send();
                    sent[index] = true;
                }
            }
        };
        sendDue(0);
        std::size_t clockMovesDone = 0;
        std::vector<double> ends(requests.size(), -1);
        std::vector<bool> moved(requests.size(), false);
        const auto isRunning = [&] {
            for (std::size_t index = 0; index < requests.size(); ++index) {
                if (sent[index] && ends[index] < 0) {
                    return true;
                }
            }
            return false;
        };
        constexpr double kLongestSeconds = 400;
        while (isRunning() && engine().time().realtimeSinceStartup() - start < kLongestSeconds) {
            Step();
            _server.SetClock(engine().time().realtimeSinceStartup());
            const double elapsed = engine().time().realtimeSinceStartup() - start;
            sendDue(elapsed);
            if (clockMovesDone < clockMoves.size() && elapsed >= clockMoves[clockMovesDone].at) {
                Clock& clock = engine().time();
                clock.setUnixMilliseconds(clock.unixMilliseconds() + clockMoves[clockMovesDone++].byMilliseconds);
            }
            for (std::size_t index = 0; index < requests.size(); ++index) {
                if (!sent[index] || ends[index] >= 0) {
                    continue;
                }
                if (requests[index]->isDone()) {
                    ends[index] = engine().time().realtimeSinceStartup() - start;
                    if (inTurn && index + 1 < requests.size() && requests[index]->error().empty()) {
                        requests[index + 1]->Send();
                        sent[index + 1] = true;
                    }
                } else if (requests[index]->progress() > 0) {
                    moved[index] = true;
                }
            }
        }
        client.setGroup(nullptr);
        for (std::size_t index = 0; index < requests.size(); ++index) {
            const Download& download = downloads[index];
            const WebRequest& request = *requests[index];
            const std::string shown = Concat(answer, " #", index);
            if (download.outcome == kNotSent) {
                EXPECT_FALSE(sent[index]) << shown;
                continue;
            }
            if (!request.isDone()) {
                ADD_FAILURE() << shown << " has not ended";
                continue;
            }
            if (download.outcome == kWhole) {
                EXPECT_EQ(request.error(), "") << shown;
                EXPECT_EQ(request.body().size(), download.bytes) << shown;
            } else {
                EXPECT_TRUE(request.isNetworkError()) << shown;
                EXPECT_THAT(request.error(), HasSubstr(download.outcome)) << shown;
            }
            EXPECT_NEAR(ends[index], download.seconds, 1) << shown;
            EXPECT_TRUE(moved[index] || download.isLocal) << shown;
        }
    }
}

// A download that a later step will likely ask for counts among what is still to come until that step tells what it
// asks for; one that it then expects stays counted.
TEST_F(WebRequestTest, AForeseenDownloadCountsUntilItIsDropped) {
    using Shape = HttpServer::Pace::Shape;
    // 1 MB at 5 kB/s ends in 200 s, 80 s after it is first judged; 3 MB more would then need 680 s.
    constexpr std::size_t kSize = 1'000'000;
    constexpr std::uint64_t kForeseenBytes = 3'000'000;
    enum class Then { Nothing, Drop, ExpectThenDrop };
    const struct {
        Then then;
        bool isTooSlow;
        /// When it ends, within a second.
        double seconds;
    } cases[] = {{Then::Nothing, true, 121}, {Then::Drop, false, 200}, {Then::ExpectThenDrop, true, 121}};
    WebClient& client = engine().Get<WebClient>();
    client.setWaitsForAnswers(false);
    WriteFile(_served / "file", std::string(kSize, 'x'));
    _server.SetPace("file", {.shape = Shape::Sized, .stretches = {{5'000, 0}}});
    for (const auto& [then, isTooSlow, seconds] : cases) {
        const Ref<DownloadGroup> group = Make<DownloadGroup>();
        client.setGroup(group);
        const std::string later = _server.url() + "later";
        group->Foresee(later, kForeseenBytes);
        const Ref<WebRequest> request = WebRequest::Get(_server.url() + "file");
        group->Expect(request->url(), kSize);
        const double start = engine().time().realtimeSinceStartup();
        _server.SetClock(start);
        request->Send();
        bool isToldThen = false;
        while (!request->isDone() && engine().time().realtimeSinceStartup() - start < 400) {
            Step();
            _server.SetClock(engine().time().realtimeSinceStartup());
            if (!isToldThen && engine().time().realtimeSinceStartup() - start >= 60 && then != Then::Nothing) {
                if (then == Then::ExpectThenDrop) {
                    group->Expect(later, kForeseenBytes);
                }
                group->DropForeseen();
                isToldThen = true;
            }
        }
        const double ended = engine().time().realtimeSinceStartup() - start;
        client.setGroup(nullptr);
        const auto shown = static_cast<int>(then);
        ASSERT_TRUE(request->isDone()) << shown;
        EXPECT_EQ(request->isNetworkError(), isTooSlow) << shown << ": " << request->error();
        EXPECT_NEAR(ended, seconds, 1) << shown;
    }
}

// A file of this machine, expected or foreseen as the start does with a pack served from its own disk, is read, not
// downloaded: it is no part of what the group waits for, whatever the case of its scheme, and never stays "to come".
TEST_F(WebRequestTest, AFileOfThisMachineIsNoPartOfWhatTheGroupWaitsFor) {
    using Shape = HttpServer::Pace::Shape;
    // 1 MB at 5 kB/s ends in 200 s; 3 MB more still to come would need 680 s after two minutes.
    constexpr std::size_t kSize = 1'000'000;
    constexpr std::size_t kFileBytes = 3'000'000;
    const struct {
        const char* scheme;
        bool isForeseen;
    } cases[] = {{"file", false}, {"file", true}, {"FILE", false}, {"File", true}};
    WebClient& client = engine().Get<WebClient>();
    client.setWaitsForAnswers(false);
    WriteFile(_served / "file", std::string(kSize, 'x'));
    WriteFile(_served / "local", std::string(kFileBytes, 'x'));
    _server.SetPace("file", {.shape = Shape::Sized, .stretches = {{5'000, 0}}});
    for (const auto& [scheme, isForeseen] : cases) {
        const std::string shown = Concat(scheme, isForeseen ? " foreseen" : " expected");
        const Ref<DownloadGroup> group = Make<DownloadGroup>();
        client.setGroup(group);
        const std::string local = scheme + ToAbsoluteUrl((_served / "local").string()).substr(4);
        isForeseen ? group->Foresee(local, kFileBytes) : group->Expect(local, kFileBytes);
        const Ref<WebRequest> read = WebRequest::Get(local);
        read->Send();
        const Ref<WebRequest> request = WebRequest::Get(_server.url() + "file");
        group->Expect(request->url(), kSize);
        const double start = engine().time().realtimeSinceStartup();
        _server.SetClock(start);
        request->Send();
        while (!request->isDone() && engine().time().realtimeSinceStartup() - start < 400) {
            Step();
            _server.SetClock(engine().time().realtimeSinceStartup());
        }
        const double ended = engine().time().realtimeSinceStartup() - start;
        client.setGroup(nullptr);
        ASSERT_TRUE(read->isDone()) << shown;
        EXPECT_EQ(read->error(), "") << shown;
        EXPECT_EQ(read->body().size(), kFileBytes) << shown;
        ASSERT_TRUE(request->isDone()) << shown;
        EXPECT_EQ(request->error(), "") << shown;
        EXPECT_NEAR(ended, 200, 1) << shown;
    }
}

// A time when the game did not run, as in the background, is not one when the answer came slowly: the judging of its
// pace begins anew, and a shorter pause is only a slower stretch.
TEST(ArrivalPace, AGapInTheLooksBeginsTheJudgingAnew) {
    constexpr double kFrame = 1.0 / 60;
    constexpr std::uint64_t kSize = 2'000'000;
    const struct {
        double gapAt;
        double gapSeconds;
        /// When the answer at 1 kB/s is first found too slow, within a second.
        double toldAt;
    } cases[] = {{0, 0, 120}, {60, 5, 120}, {60, 3'600, 3'600 + 60 + 120}};
    for (const auto& [gapAt, gapSeconds, toldAt] : cases) {
        ArrivalPace pace;
        double now = 0;
        double told = -1;
        for (double reading = 0; reading < 600 && told < 0; reading += kFrame) {
            now = reading < gapAt ? reading : reading + gapSeconds;
            const auto received = static_cast<std::uint64_t>(reading * 1'000);
            if (pace.IsTooSlow(now, received, kSize - received)) {
                told = now;
            }
        }
        EXPECT_NEAR(told, toldAt, 1) << gapSeconds;
    }
}

TEST_F(WebRequestTest, AnHttpsServerMustProveWhoItIs) {
    const UntrustedHttpsServer server;
    const auto request = Finish(WebRequest::Get(server.url()));
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_THAT(request->error(), HasSubstr("certificate"));
}

TEST(Url, PathsAndAddressesBecomeAbsoluteAddresses) {
    const struct {
        const char* text;
        const char* url;
    } cases[] = {
        {"/data/50% #1?/я@x2.png", "file:///data/50%25%20%231%3F/%D1%8F@x2.png"},
        {"HTTP://host/a b%20c?1", "http://host/a%20b%20c?1"},
        {"file:///pack/Intro.mp4?1", "file:///pack/Intro.mp4?1"},
    };
    for (const auto& [text, url] : cases) {
        EXPECT_EQ(ToAbsoluteUrl(text), url);
    }
    EXPECT_EQ(FilePathOfUrl(cases[0].url), Path(cases[0].text));
    EXPECT_EQ(FileNameOfUrl("http://host/assets%40x2?1"), "assets@x2");
    EXPECT_THROW(ToAbsoluteUrl("Remote/Video/Intro.mp4?1"), ArgumentException);
}

// The base address that files are fetched below, as the player gives it.
TEST(Url, ABaseAddressIsAFolderOfAServerOrOfThisMachine) {
    constexpr std::string_view kScheme = "no scheme";
    constexpr std::string_view kPort = "port";
    const struct {
        std::string_view url;
        /// Part of what is wrong; empty when nothing is.
        std::string_view problem;
    } cases[] = {
        {"http://127.0.0.1:8000/", ""},
        {"HTTPS://assets.example/calverin", ""},
        {"http://[::1]:8000/", ""},
        {"file:///srv/o'brien/pack/", ""},
        {"http://127.0.0.1/%D1%8F/", ""},
        {"http://127.0.0.1/\xff/", ""},
        {"", kScheme},
        {"pack", kScheme},
        {"/srv/pack/", kScheme},
        {"127.0.0.1:8000", kScheme},
        {"ftp://127.0.0.1/", kScheme},
        {"javascript:alert(1)", kScheme},
        {"http:127.0.0.1/", "//"},
        {"http:///pack/", "server"},
        {"http://:8000/", "server"},
        {"http://127.0.0.1:99999/", kPort},
        {"http://127.0.0.1:65536/", kPort},
        {"http://127.0.0.1:0/", kPort},
        {"http://127.0.0.1:-1/", kPort},
        {"http://127.0.0.1:80.5/", kPort},
        {"http://127.0.0.1:eighty/", kPort},
        {"http://[::1/", "no address"},
        {"http://127.0.0.1/pack/?v=1", "query"},
        {"http://127.0.0.1/pack/#top", "query"},
        {"http://127.0.0.1/my pack/", "space"},
        {"http://127.0.0.1/\tpack/", "space"},
        {"file://srv/pack/", "absolute path"},
        {"file://localhost/srv/pack/", "absolute path"},
        {"file:srv/pack/", "//"},
    };
    for (const auto& [url, problem] : cases) {
        const std::string said = BaseUrlProblem(url);
        if (problem.empty()) {
            EXPECT_EQ(said, "") << url;
        } else {
            EXPECT_THAT(said, HasSubstr(problem)) << url;
        }
    }
}

}  // namespace
}  // namespace platform
