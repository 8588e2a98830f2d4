/*
 * Keeps the state of a simulated device across several starts of the game: its clocks, service
 * modes, content folder and log. While an engine runs, its clock is the valid one; Drop copies it
 * back into the session before the engine goes, and Prepare hands it to the next engine. Console
 * lines reach OnLine, which only collects unexpected errors, and CheckErrors later throws them
 * from the calling thread of control, such as after a start, a frame or Quit. An HTTP server, if
 * there is one, is told the boot time whenever the session moves it.
 */
#include "playtest/driver/session.h"

#include <cmath>

#include <sys/mman.h>

#include "base/files.h"
#include "base/format.h"
#include "platform/assets/bundle_format.h"
#include "platform/render/render_system.h"
#include "platform/services/local/local_services.h"
#include "platform/storage/local_fault.h"
#include "playtest/driver/test_scene.h"
#include "support/random/random_generator.h"

namespace calverin::playtest {

namespace fs = std::filesystem;

namespace {

/// Whole pages straight from the system, outside the heap.
class PageResource final : public std::pmr::memory_resource {
    // The alignment goes unused, since mmap returns addresses aligned to a page.
    void* do_allocate(std::size_t bytes, std::size_t) override {
        void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) {
            throw std::bad_alloc();
        }
        return pages;
    }

    // munmap needs the length, so `bytes` must be the size that was allocated.
    void do_deallocate(void* pages, std::size_t bytes, std::size_t) override { munmap(pages, bytes); }

    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }
};

/// Makes `folder`, and throws, as the game does for its data folder, with what keeps it when it cannot be had.
void UseFolder(const Path& folder, std::string_view what) {
    if (const LocalFault fault = LocalFault::MakeFolder(folder)) {
        throw LocalFaultException(Concat("Can't use ", what, " ", folder.string(), ": ", fault.description()), fault);
    }
}

}  // namespace

// The log's parts build on each other: the deque draws on the monotonic buffer, which draws on the
// page resource, so their order of declaration in the class matters. The buffer frees nothing
// until it is destroyed, and its first block is 64 KiB.
Session::Session(SessionOptions options)
    : _options(std::move(options)),
      _pack(DefaultPackFolder()),
      _logPages(std::make_unique<PageResource>()),
      _logMemory(std::size_t{64} << 10, _logPages.get()),
      _log(&_logMemory),
      _listener([this](LogLevel level, std::string_view line) { OnLine(level, line); }) {
    if (_options.dataFolder.empty()) {
        _options.dataFolder = _temporary / "data";
    }
    // An absolute path stays valid if the working directory changes later.
    _options.dataFolder = fs::absolute(_options.dataFolder);
    UseFolder(_options.dataFolder, "the data folder");
    // Refused at once rather than at the first picture.
    if (!_options.shotsFolder.empty()) {
        _options.shotsFolder = fs::absolute(_options.shotsFolder);
        UseFolder(_options.shotsFolder, "the folder of pictures");
    }
    RandomGenerator::ReplaceClockSeeds(_options.seed);
    Console::SetEcho(_options.verbose ? Echo::Everything : Echo::Nothing);
    Console::lineWritten().Add(_listener);
}

Session::~Session() {
    // The handler captures `this`, so it must be off the console's event before the members go.
    Console::lineWritten().Remove(_listener);
}

void Session::Start(EngineOptions engineOptions, bool withConsole) {
    if (isRunning()) {
        throw InvalidOperationException("The game is running already.");
    }
    engineOptions.dataFolder = _options.dataFolder;
    engineOptions.contentFolder = _pack;
    if (_options.windowed) {
        engineOptions.headless = false;
        engineOptions.title = "Calverin";
    }
    // Prepare receives the engine as an argument because `_game` is still null until the
    // constructor returns, and engine() would throw before then.
    _game = std::make_unique<GameHost>(std::move(engineOptions), LaunchOptions{ServerUrl(), withConsole},
                                       [this](Engine& engine) { Prepare(engine); });
    // An error logged during the start throws here with `_game` already set, so the session still
    // counts as running.
    CheckErrors();
}

void Session::StartTestScene(EngineOptions engineOptions, const std::string& name) {
    if (isRunning()) {
        throw InvalidOperationException("The game is running already.");
    }
    engineOptions.dataFolder = _options.dataFolder;
    engineOptions.contentFolder = _pack;
    _scene = std::make_unique<TestScene>(std::move(engineOptions), name);
    Prepare(_scene->engine());
    CheckErrors();
}

const std::vector<std::string>& Session::triggered() const {
    if (!_scene) {
        throw InvalidOperationException("There is no test scene.");
    }
    return _scene->triggered();
}

Engine& Session::engine() const {
    // Without a test scene this falls to game(), which throws if there is no game either.
    return _scene ? _scene->engine() : game().engine();
}

void Session::Prepare(Engine& engine) const {
    engine.time().setUnixMilliseconds(_now);
    // A game in a window runs on the machine's real clock, which names its own run.
    if (engine.time().isSimulated()) {
        engine.time().setBootSeconds(_boot);
        engine.time().setBootId(_isBootNamed ? Concat("simulated-", _bootRun) : "");
    }
    for (const auto& [service, mode] : _serviceModes) {
        engine.Get<LocalServices>().ByName(service).setMode(mode);
    }
}

void Session::SetServiceMode(const std::string& service, ServiceMode mode) {
    // Remembered even while an engine runs, because Prepare applies the whole map again at each
    // start.
    _serviceModes[service] = mode;
    if (isRunning()) {
        engine().Get<LocalServices>().ByName(service).setMode(mode);
    }
}

// The clock is noted while the game still stands, and errors are checked last, so that those
// logged during shutdown or destruction count too. Throws if nothing runs.
void Session::Quit() {
    NoteGameClock();
    engine().Shutdown();
    Drop();
    CheckErrors();
}

// Harmless when nothing runs. Errors collected so far stay for the next CheckErrors.
void Session::Kill() {
    NoteGameClock();
    Drop();
}

void Session::NoteGameClock() {
    if (_game) {
        // Both values are in milliseconds: a boot time of 12.3456 s is kept as 12346.
        _gameClockAtEnd = {Shared<ITimeManager>().currentTimeMilliseconds(),
                           std::llround(engine().time().bootSeconds() * 1000)};
    }
}

void Session::Drop() {
    // now() and bootSeconds() read the engine while it exists, so both must be copied before the
    // resets.
    _now = now();
    _boot = bootSeconds();
    _game.reset();
    _scene.reset();
}

GameHost& Session::game() const {
    if (!_game) {
        throw InvalidOperationException("The game is not running.");
    }
    return *_game;
}

void Session::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine().Step();
        TellServerTheTime();
        // Checked after each frame, so a long step stops at the frame that logged the error.
        CheckErrors();
    }
}

void Session::SavePicture(std::string_view name) const {
    if (!_options.shotsFolder.empty()) {
        UseFolder(_options.shotsFolder, "the folder of pictures");
        engine().Get<RenderSystem>().SavePicture(_options.shotsFolder / Concat(name, ".png"));
    }
}

std::int64_t Session::now() const {
    // `_now` may be stale while an engine runs, as only Drop and setNow refresh it then.
    return isRunning() ? engine().time().unixMilliseconds() : _now;
}

double Session::bootSeconds() const {
    return isRunning() ? engine().time().bootSeconds() : _boot;
}

void Session::PassTime(double seconds) {
    // Written as a negation so that NaN is refused along with negative values.
    if (!(seconds >= 0)) {
        throw ArgumentException(Concat("Time passes forward only, not ", seconds, " s."));
    }
    if (isRunning()) {
        engine().time().PassRealTime(seconds);
    } else {
        // With no engine to move, the stored clocks advance together: 1.5 s adds 1.5 to `_boot`
        // and 1500 to `_now`.
        _boot += seconds;
        _now += std::llround(seconds * 1000);
    }
    TellServerTheTime();
}

void Session::RestartMachine() {
    if (isRunning()) {
        throw InvalidOperationException("The machine restarts only while the game is closed.");
    }
    _boot = 0;
    // The next start after the first restart gets the name "simulated-2", if runs are named.
    ++_bootRun;
    _gameClockAtEnd.reset();
    TellServerTheTime();
}

void Session::SetBootNamed(bool isNamed) {
    _isBootNamed = isNamed;
}

void Session::TellServerTheTime() const {
    if (_server) {
        _server->SetClock(bootSeconds());
    }
}

void Session::setNow(std::int64_t now) {
    _now = now;
    if (isRunning()) {
        engine().time().setUnixMilliseconds(now);
    }
}

void Session::Substitute(const Path& pathInPack, const std::optional<std::string>& bytes) {
    // The first substitution mirrors the pack as a tree of symbolic links in the temporary folder
    // and makes that the pack; later ones find `_pack` already switched and change the same tree.
    if (const Path copy = _temporary / "pack"; _pack != copy) {
        for (const std::string& file : FilesBelow(_pack)) {
            fs::create_directories((copy / file).parent_path());
            fs::create_symlink(fs::absolute(_pack / file), copy / file);
        }
        _pack = copy;
    }
    const Path file = _pack / pathInPack;
    // The link itself must go first, since writing through it would overwrite the file in the
    // source pack. Removing a file that does not exist is no error, so new files can be added as
    // well.
    fs::remove(file);
    if (bytes) {
        WriteFile(file, *bytes);
    }
}

std::optional<std::string> Session::ReadPack(const Path& pathInPack) const {
    const Path file = _pack / pathInPack;
    return fs::is_regular_file(file) ? std::optional(ReadFile(file)) : std::nullopt;
}

std::string Session::ServerUrl() const {
    if (!_server) {
        return "";
    }
    const std::string& url = _server->url();
    const std::size_t server = url.find("//") + 2;
    return _serverUser.empty() ? url : Concat(url.substr(0, server), _serverUser, "@", url.substr(server));
}

HttpServer& Session::ServePack() {
    if (!_server) {
        // Created once with the pack folder of that moment; later calls return the same server.
        _server = std::make_unique<HttpServer>(_pack);
        TellServerTheTime();
    }
    return *_server;
}

void Session::AllowError(std::string text, bool isRequired) {
    _allowedErrors.push_back({std::move(text), isRequired});
}

void Session::OnLine(LogLevel level, std::string_view line) {
    // Every line is copied into the log, whatever its level, as the view need not outlast the
    // call.
    _log.emplace_back(line);
    if (level != LogLevel::Error) {
        return;
    }
    bool isAllowed = false;
    // The loop does not stop at a match, so one line can satisfy several announced errors.
    for (AllowedError& allowed : _allowedErrors) {
        if (line.find(allowed.text) != line.npos) {
            isAllowed = true;
            allowed.isAwaited = false;
        }
    }
    if (!isAllowed) {
        _unexpectedErrors.emplace_back(line);
    }
}

void Session::CheckErrors(bool isEnd) {
    if (!_unexpectedErrors.empty()) {
        // The exchange empties the list as it reports it, so the same errors are not thrown again
        // by a later check.
        throw InvalidOperationException(
            fmt::format("The game logged an error:\n  {}", fmt::join(std::exchange(_unexpectedErrors, {}), "\n  ")));
    }
    for (const AllowedError& allowed : _allowedErrors) {
        if (isEnd && allowed.isAwaited) {
            throw InvalidOperationException(Concat("No error line contained: ", allowed.text));
        }
    }
}

}  // namespace calverin::playtest
