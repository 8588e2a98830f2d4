// One run of a play-test: a device with its data folder and its content, and the game that is started on it, perhaps
// several times.
#pragma once

#include <deque>
#include <memory>
#include <memory_resource>
#include <optional>

#include "app/composition/game_host.h"
#include "app/time/time_manager.h"
#include "base/console.h"
#include "core/injection/container.h"
#include "harness/http_server.h"
#include "harness/test_files.h"
#include "platform/services/local/local_service.h"

namespace calverin::playtest {

struct SessionOptions {
    /// A temporary one if empty.
    Path dataFolder;
    /// No pictures are taken if empty.
    Path shotsFolder;
    int seed = 1;
    /// For the starts that name none.
    std::string language = "en";
    int width = 1920;
    int height = 1080;
    bool verbose = false;
    /// In a window of the size that a start names, with a real clock; else headless.
    bool windowed = false;
};

class TestScene;

class Session {
public:
    explicit Session(SessionOptions options);
    ~Session();

    const SessionOptions& options() const { return _options; }

    void Start(EngineOptions engineOptions, bool withConsole = false);
    /// Shows a template of the pack in place of the game; see test_scene.h.
    void StartTestScene(EngineOptions engineOptions, const std::string& name);
    /// `Quit` is the orderly end; a kill tells the game nothing. Either ends a test scene too.
    void Quit();
    void Kill();
    bool isRunning() const { return _game || _scene; }
    bool isGameRunning() const { return _game != nullptr; }
    /// Real time passes, without a frame of a running game: the phone's clock moves with it.
    void PassTime(double seconds);
    double bootSeconds() const;
    /// While the game is closed, the simulated machine starts again: its real time counts from 0 and its run has a
    /// new name, where it names its runs. The phone's clock goes on from where it was.
    void RestartMachine();
    /// From the next start on, the machine names its runs, or names none, as a platform without a name for them.
    void SetBootNamed(bool isNamed);

    /// The game's, or the test scene's. Throws while neither runs.
    Engine& engine() const;
    /// These throw while the game is not running.
    template <class T>
    T& Shared() const {
        return game().container().Shared<T>();
    }
    /// Of the test scene; see `TestScene::triggered`.
    const std::vector<std::string>& triggered() const;
    /// Also throws at an error line that was not announced.
    void Step(int frames = 1);
    void SavePicture(std::string_view name) const;

    /// The device's wall clock, in Unix milliseconds. It stands still between starts.
    std::int64_t now() const;
    /// The game's clock as the last run of the game left it, and the real time then, in milliseconds; none after a
    /// restart of the machine, where that real time is of another run.
    struct GameClockAtEnd {
        std::int64_t game = 0;
        std::int64_t real = 0;
    };
    const std::optional<GameClockAtEnd>& gameClockAtEnd() const { return _gameClockAtEnd; }
    void setNow(std::int64_t now);

    /// Replaces or, without `bytes`, removes a file of the pack for this run. Before `ServePack` and the first start.
    void Substitute(const Path& pathInPack, const std::optional<std::string>& bytes);
    /// A file of the pack as this run has it, or none.
    std::optional<std::string> ReadPack(const Path& pathInPack) const;
    /// From the next start on, the game loads its bundles and remote files from this server.
    HttpServer& ServePack();
    /// The same, with a user and a password before the server in the address that the game is given ("bob:pw").
    void SetServerUser(std::string userInfo) { _serverUser = std::move(userInfo); }
    /// It lasts across starts.
    void SetServiceMode(const std::string& service, ServiceMode mode);

    /// Error lines that contain the text are let through from now on; at least one must come if `isRequired`.
    void AllowError(std::string text, bool isRequired);
    /// Throws for an error line that was not announced and, at the end, for one that never came.
    void CheckErrors(bool isEnd = false);
    /// Kept in pages of its own outside the heap, so that the game's heap in use (see `Memory()`) leaves it out.
    const std::pmr::deque<std::pmr::string>& log() const { return _log; }

private:
    /// The address that the game is given: none but the local pack without a server.
    std::string ServerUrl() const;
    struct AllowedError {
        std::string text;
        bool isAwaited;
    };

    GameHost& game() const;
    /// What the game's clock shows as the game ends.
    void NoteGameClock();
    /// Ends the game or the test scene without a word to it.
    void Drop();
    void Prepare(Engine& engine) const;
    void OnLine(LogLevel level, std::string_view line);
    /// The server's trickles keep pace with the game's real time, which passes faster than the wall clock's.
    void TellServerTheTime() const;

    SessionOptions _options;
    TempFolder _temporary;
    Path _pack;
    std::int64_t _now = Clock::kSimulatedEpoch;
    /// The simulated machine's real time, which goes on across the game's starts, and the name of its run.
    double _boot = 0;
    int _bootRun = 1;
    bool _isBootNamed = true;
    std::optional<GameClockAtEnd> _gameClockAtEnd;
    std::map<std::string, ServiceMode> _serviceModes;
    std::unique_ptr<std::pmr::memory_resource> _logPages;
    std::pmr::monotonic_buffer_resource _logMemory;
    std::pmr::deque<std::pmr::string> _log;
    std::vector<std::string> _unexpectedErrors;
    std::vector<AllowedError> _allowedErrors;
    Event<LogLevel, std::string_view>::Handler _listener;
    std::unique_ptr<HttpServer> _server;
    std::string _serverUser;
    std::unique_ptr<GameHost> _game;
    std::unique_ptr<TestScene> _scene;
};

}  // namespace calverin::playtest
