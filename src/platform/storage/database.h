// One SQLite file. Calls block, so the game makes them on the background thread; values reach a statement only as bound
// arguments.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/exceptions.h"
#include "base/files.h"
#include "platform/storage/local_fault.h"

struct sqlite3;

namespace platform {

class DatabaseException : public Exception {
public:
    explicit DatabaseException(std::string message, LocalFault fault = {})
        : Exception(std::move(message)), _fault(std::move(fault)) {}

    /// What the player can mend, if the failure lies there: no room, no right to write, no file in the file's place, or
    /// a damaged file, for which a sound copy can be put back.
    const LocalFault& fault() const { return _fault; }

private:
    LocalFault _fault;
};

using SqlValue = std::variant<std::monostate, std::int64_t, std::string>;
using SqlRow = std::vector<SqlValue>;

/// For one thread at a time, except `RecentTraces`. Every failure throws `DatabaseException`.
class Database {
public:
    struct Traces {
        std::size_t total = 0;
        /// Oldest first.
        std::vector<std::string> recent;
    };

    /// Creates the file and its folder if they are missing. A file that may only be read is opened for reading, and
    /// refuses writes.
    explicit Database(const Path& file);

    const Path& path() const { return _file; }

    /// How what lies at the path stands to the file that is open, as this connection left it.
    enum class Standing {
        /// The open file, as this connection left it.
        Same,
        /// The open file, changed since by another program through SQLite, as a database tool does, and bearing the
        /// mark of this connection's last commit where it marks them.
        ChangedElsewhere,
        /// Nothing: the open file was moved or removed.
        Gone,
        /// Another file that begins as the open one did: a copy of it, as the connection left it, put back.
        Copy,
        /// Another database, or the open file emptied or written over with another copy: no longer the open one.
        Replaced,
        /// The open file, marked as of a later format than this SQLite writes.
        LaterFormat,
        /// Unknown until it is opened: something that only opening it can judge, as a damaged file or a thing that is
        /// no file.
        Unknown,
    };

    /// Closes the file and opens what lies at its path now, as after the player has put a sound copy there. The
    /// connection stays as it was if that throws.
    void Reopen();
    /// Looks at the path outside a transaction, where it takes no lock that another connection could lose.
    Standing standing() const;

    /// Whether the file may only be read, as on a disk that takes no writes.
    bool isReadOnly() const;
    /// Whether the file is marked as of a later format than this SQLite writes, which it may then only read.
    bool isOfLaterFormat() const;

    std::vector<SqlRow> Query(const std::string& statement, const SqlRow& arguments = {});
    /// A statement that changes the file.
    void Write(const std::string& statement, const SqlRow& arguments = {});
    std::int64_t lastInsertId() const;

    /// Commits everything that `work` wrote, or nothing if it or the commit throws. What keeps the file or its
    /// companions from being used, as a start would find it, is told before SQLite touches them: it would open a
    /// journal that may only be read for reading, fail to write it, remove it and tell nothing but an I/O error.
    void InTransaction(const std::function<void()>& work);
    /// Marks each transaction that changes the file with the number of its commit, in the field of the file's header
    /// that SQLite leaves to the program: a program that takes the file further through SQLite leaves the mark of this
    /// connection's last commit, where a copy of it that went further elsewhere bears an older one.
    void setMarksCommits(bool isMarking) { _isMarkingCommits = isMarking; }

    /// Folds a write-ahead log or an unfinished journal into the file, which can then be moved alone.
    static void RecoverIntoOneFile(const Path& file);

    /// The newest statements with their durations; only so many are kept.
    Traces RecentTraces(std::size_t count) const;

    /// Called before each write and each commit, for tests: it may throw to fail that step, or end the process.
    void setWriteHook(std::function<void()> hook) { _writeHook = std::move(hook); }

private:
    static constexpr std::size_t kKeptTraces = 256;
    using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    /// Which file of the file system a path names.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t node = 0;
        bool operator==(const Identity&) const = default;
    };

    Handle Open() const;
    std::optional<Identity> IdentityAtPath() const;
    /// The first bytes of the open file as they lie now.
    std::string OpenHeader() const;
    /// Remembers the open file's first bytes, which SQLite changes at each commit.
    void RememberHeader();
    void Check(int status) const;
    /// What keeps the folder, the file or a companion that lies there from being what SQLite needs: none when they are,
    /// or are missing.
    LocalFault FaultOfPlaces() const;
    /// What keeps the game from reading and writing the file and its companions, or from making and removing
    /// companions in its folder, which must be one.
    LocalFault FaultOfUse() const;
    bool IsPathTooLong() const;
    LocalFault FaultOf(int status, sqlite3* handle) const;
    void AddTrace(std::string trace);

    Path _file;
    Handle _handle;
    /// Of the file that was opened, when there was one to look at.
    std::optional<Identity> _opened;
    /// The open file's header as this connection left it.
    std::string _header;
    std::function<void()> _writeHook;
    bool _isMarkingCommits = false;

    mutable std::mutex _tracesMutex;
    std::deque<std::string> _traces;
    std::size_t _totalTraces = 0;
};

/// The member's name, as a failed check shows it.
std::ostream& operator<<(std::ostream& out, Database::Standing standing);

}  // namespace platform
