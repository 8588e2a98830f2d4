#include "platform/storage/database.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <ostream>

#include "base/format.h"
#include "base/text.h"

namespace platform {
namespace {

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
/// How long a statement waits for a lock that another program holds, as a backup tool does while it copies the file.
constexpr int kBusyTimeoutMilliseconds = 5000;
/// The files that SQLite keeps beside a database, each named by the database's path and its suffix.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

int BindArgument(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqlValue ReadColumn(sqlite3_stmt* statement, int index) {
    if (sqlite3_column_type(statement, index) == SQLITE_INTEGER) {
        return std::int64_t{sqlite3_column_int64(statement, index)};
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? SqlValue(std::string(text, sqlite3_column_bytes(statement, index))) : SqlValue();
}

/// What keeps SQLite from using a companion that lies there: it follows no link in its place, as it does for the file
/// itself, and must read and write it.
LocalFault FaultOfCompanion(const Path& file) {
    std::error_code error;
    const auto kind = std::filesystem::symlink_status(file, error).type();
    if (kind == std::filesystem::file_type::not_found) {
        return {};
    }
    if (error) {
        return LocalFault::Of(error.value(), file, LocalFault::Use::Change);
    }
    if (kind != std::filesystem::file_type::regular) {
        return {LocalFault::Kind::NotAFile, file};
    }
    return access(file.c_str(), R_OK | W_OK) == 0 ? LocalFault() : LocalFault::Of(errno, file, LocalFault::Use::Change);
}

/// What stands in the place of `file` or of a companion that lies there, and is not what SQLite needs.
LocalFault FaultOfFileAndCompanions(const Path& file) {
    if (LocalFault fault = LocalFault::OfFilePlace(file)) {
        return fault;
    }
    for (const char* companion : kCompanions) {
        if (LocalFault fault = FaultOfCompanion(file.string() + companion)) {
            return fault;
        }
    }
    return {};
}

/// What a database file begins with; its first bytes say which versions of SQLite may read and write it, and count its
/// changes.
constexpr std::size_t kHeaderSize = 100;
constexpr std::string_view kHeaderMagic{"SQLite format 3\0", 16};
constexpr std::size_t kWriteVersionAt = 18, kReadVersionAt = 19, kChangeCounterAt = 24, kProgramFieldAt = 60;
/// The highest read and write versions that this SQLite knows; a file marked higher it may only read, or not at all.
constexpr unsigned char kKnownVersion = 2;

bool IsDatabaseHeader(std::string_view header) {
    return header.size() == kHeaderSize && header.starts_with(kHeaderMagic);
}

/// The number of four bytes of the header at `at`, highest first.
std::uint32_t FieldOf(std::string_view header, std::size_t at) {
    if (header.size() < at + 4) {
        return 0;
    }
    return static_cast<std::uint32_t>(ReadBigEndian(header.substr(at, 4)));
}

std::uint32_t ChangeCounter(std::string_view header) {
    return FieldOf(header, kChangeCounterAt);
}

/// The version of the tables' layout, which SQLite takes further with each change of it.
std::int64_t SchemaVersionOf(sqlite3* handle) {
    sqlite3_stmt* statement = nullptr;
    std::int64_t version = -1;
    if (sqlite3_prepare_v2(handle, "PRAGMA schema_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        version = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return version;
}

/// The first bytes of another file than the open one, which no connection of this process holds.
std::string HeaderAt(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string header(kHeaderSize, '\0');
    stream.read(header.data(), static_cast<std::streamsize>(kHeaderSize));
    header.resize(static_cast<std::size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    return header;
}

/// The first bytes of the file that `handle` has open, as they lie now, read through that handle: another handle to the
/// file, once closed, would drop the locks that this process holds on it. Empty when they cannot be read.
std::string HeaderOf(sqlite3* handle) {
    sqlite3_file* open = nullptr;
    if (!handle || sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &open) != SQLITE_OK || !open ||
        !open->pMethods) {
        return {};
    }
    sqlite3_int64 size = 0;
    if (open->pMethods->xFileSize(open, &size) != SQLITE_OK) {
        return {};
    }
    std::string header(std::min(kHeaderSize, static_cast<std::size_t>(std::max<sqlite3_int64>(size, 0))), '\0');
    const int status = open->pMethods->xRead(open, header.data(), static_cast<int>(header.size()), 0);
    return status == SQLITE_OK ? header : std::string();
}

bool IsOfLaterFormat(std::string_view header) {
    return IsDatabaseHeader(header) && static_cast<unsigned char>(header[kWriteVersionAt]) > kKnownVersion;
}

bool IsOfUnreadableFormat(std::string_view header) {
    return IsDatabaseHeader(header) && static_cast<unsigned char>(header[kReadVersionAt]) > kKnownVersion;
}

/// What the system answered to the call that failed. The file keeps it, where the connection's own is what the system
/// said last, maybe of a call made after.
int SystemErrorOf(sqlite3* handle) {
    int reason = 0;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_LAST_ERRNO, &reason) != SQLITE_OK || reason == 0) {
        reason = sqlite3_system_errno(handle);
    }
    return reason;
}

}  // namespace

Database::Database(const Path& file) : _file(file), _handle(Open()), _opened(IdentityAtPath()) {
    RememberHeader();
}

void Database::Reopen() {
    _handle = Open();
    _opened = IdentityAtPath();
    RememberHeader();
}

std::string Database::OpenHeader() const {
    return HeaderOf(_handle.get());
}

void Database::RememberHeader() {
    _header = OpenHeader();
}

Database::Standing Database::standing() const {
    struct stat status {};
    if (lstat(_file.c_str(), &status) != 0) {
        return errno == ENOENT ? Standing::Gone : Standing::Unknown;
    }
    if (stat(_file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return Standing::Unknown;
    }
    const Identity there{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
    if (there != _opened) {
        const std::string header = HeaderAt(_file);
        if (header == _header) {
            return Standing::Copy;
        }
        return header.empty() || IsDatabaseHeader(header) ? Standing::Replaced : Standing::Unknown;
    }
    const std::string header = OpenHeader();
    if (header == _header) {
        return Standing::Same;
    }
    if (header.empty()) {
        return Standing::Replaced;
    }
    if (!IsDatabaseHeader(header) || IsOfUnreadableFormat(header)) {
        return Standing::Unknown;
    }
    if (IsOfLaterFormat(header)) {
        return Standing::LaterFormat;
    }
    // SQLite counts each commit in the file, so a program that wrote to it through SQLite took it further, where a
    // copy put over it goes back; such a program leaves the mark of this connection's last commit, where a copy that
    // went further elsewhere bears an older one.
    const bool isFurther = ChangeCounter(header) > ChangeCounter(_header) &&
                           FieldOf(header, kProgramFieldAt) == FieldOf(_header, kProgramFieldAt);
    return isFurther ? Standing::ChangedElsewhere : Standing::Replaced;
}

std::optional<Database::Identity> Database::IdentityAtPath() const {
    struct stat status {};
    if (stat(_file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return Identity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

Database::Handle Database::Open() const {
    // SQLite would wait for ever to open a pipe in the place of the file or of a companion, and read on from a device.
    if (const LocalFault fault = FaultOfPlaces()) {
        throw DatabaseException(Concat("Cannot open '", _file.string(), "': ", fault.description()), fault);
    }
    sqlite3* opened = nullptr;
    int status = sqlite3_open_v2(_file.c_str(), &opened, kOpenFlags, nullptr);
    Handle handle(opened, sqlite3_close);
    if (status == SQLITE_OK) {
        status = sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
    }
    if (status != SQLITE_OK) {
        throw DatabaseException(sqlite3_errmsg(opened), FaultOf(status, opened));
    }
    return handle;
}

bool Database::isReadOnly() const {
    return sqlite3_db_readonly(_handle.get(), "main") == 1;
}

bool Database::isOfLaterFormat() const {
    return IsOfLaterFormat(OpenHeader());
}

std::vector<SqlRow> Database::Query(const std::string& statement, const SqlRow& arguments) {
    const auto started = std::chrono::steady_clock::now();
    AddTrace("Executing: " + statement);

    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_handle.get(), statement.c_str(), -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    for (int index = 0; const SqlValue& argument : arguments) {
        Check(BindArgument(prepared, ++index, argument));
    }

    std::vector<SqlRow> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int index = 0; index < sqlite3_column_count(prepared); ++index) {
            row.push_back(ReadColumn(prepared, index));
        }
    }
    Check(status);

    const auto elapsed =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    AddTrace(Concat("Finished in ", elapsed.count(), " us"));
    return rows;
}

void Database::Write(const std::string& statement, const SqlRow& arguments) {
    if (_writeHook) {
        _writeHook();
    }
    Query(statement, arguments);
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(_handle.get());
}

// The lock for writing is taken at once, where the wait for another program applies: a transaction that has read
// first may not wait for it, since that program could be waiting for this one's reads to end.
void Database::InTransaction(const std::function<void()>& work) {
    if (const LocalFault fault = FaultOfUse()) {
        throw DatabaseException(Concat("Cannot use '", _file.string(), "': ", fault.description()), fault);
    }
    Query("BEGIN IMMEDIATE");
    try {
        // The lock taken keeps the count of commits where it is until this one.
        const std::uint32_t commit = _isMarkingCommits ? ChangeCounter(OpenHeader()) + 1 : 0;
        const std::int64_t changes = _isMarkingCommits ? sqlite3_total_changes64(_handle.get()) : 0;
        const std::int64_t layout = _isMarkingCommits ? SchemaVersionOf(_handle.get()) : 0;
        work();
        if (_isMarkingCommits &&
            (sqlite3_total_changes64(_handle.get()) != changes || SchemaVersionOf(_handle.get()) != layout)) {
            Write(Concat("PRAGMA user_version = ", static_cast<std::int32_t>(commit)));
        }
        Write("COMMIT");
    } catch (...) {
        // After some failures SQLite has rolled back by itself, and refuses this.
        sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        RememberHeader();
        throw;
    }
    RememberHeader();
}

void Database::RecoverIntoOneFile(const Path& file) {
    if (Database(file).Query("PRAGMA journal_mode = DELETE") != std::vector<SqlRow>{{"delete"}}) {
        throw DatabaseException(Concat("Cannot fold the log of '", file.string(), "' into it"));
    }
}

Database::Traces Database::RecentTraces(std::size_t count) const {
    const std::lock_guard lock(_tracesMutex);
    return {_totalTraces,
            {_traces.end() - static_cast<std::ptrdiff_t>(std::min(count, _traces.size())), _traces.end()}};
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw DatabaseException(sqlite3_errmsg(_handle.get()), FaultOf(status, _handle.get()));
    }
}

LocalFault Database::FaultOfPlaces() const {
    if (LocalFault fault = LocalFault::MakeFolder(_file.parent_path())) {
        return fault;
    }
    return FaultOfFileAndCompanions(_file);
}

LocalFault Database::FaultOfUse() const {
    if (LocalFault fault = LocalFault::OfFolderPlace(_file.parent_path())) {
        return fault;
    }
    if (LocalFault fault = LocalFault::OfAccess(_file, LocalFault::Use::Change)) {
        return fault;
    }
    return FaultOfFileAndCompanions(_file);
}

bool Database::IsPathTooLong() const {
    // SQLite refuses a file whose journal's full path would be longer than its own limit.
    constexpr std::size_t kJournalSuffix = std::char_traits<char>::length("-journal");
    const sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    std::error_code error;
    Path full = std::filesystem::weakly_canonical(_file, error);
    if (error) {
        full = std::filesystem::absolute(_file, error);
    }
    return system && full.native().size() + kJournalSuffix > static_cast<std::size_t>(system->mxPathname);
}

// A file that is damaged is told as such, since the player may put a sound copy in its place. A fault of the disk
// itself is none of these: the player cannot mend it.
LocalFault Database::FaultOf(int status, sqlite3* handle) const {
    const int code = status & 0xff;
    // The game's writes keep to the constraints of the tables that it makes: one that they break was put there by
    // another program, as a tool that changed the tables. A trigger's refusal is told in its own words.
    const bool isBrokenConstraint =
        code == SQLITE_CONSTRAINT && (handle ? sqlite3_extended_errcode(handle) : status) != SQLITE_CONSTRAINT_TRIGGER;
    // SQLite takes a file marked as of a format that it may not even read for no database: a later version of the
    // game reads it, and it must not be thrown away as damaged.
    if (code == SQLITE_NOTADB && IsOfUnreadableFormat(HeaderOf(handle))) {
        return {LocalFault::Kind::UnreadableFormat, _file};
    }
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || isBrokenConstraint) {
        return {LocalFault::Kind::Damaged, _file};
    }
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        return {LocalFault::Kind::Locked, _file};
    }
    if (code == SQLITE_FULL) {
        return {LocalFault::Kind::NoRoom, _file.parent_path()};
    }
    // SQLite opens a file of a later format for reading alone, and refuses its writes as it would those of a file
    // that may only be read.
    if (code == SQLITE_READONLY && IsOfLaterFormat(HeaderOf(handle))) {
        return {LocalFault::Kind::LaterFormat, _file};
    }
    const bool isOfSystem = handle && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN);
    const bool isRefused = code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_CANTOPEN;
    if (!isOfSystem && !isRefused) {
        return {};
    }
    if (code == SQLITE_CANTOPEN && IsPathTooLong()) {
        return {LocalFault::Kind::PathTooLong, _file};
    }
    // The reason that the system gave names no file: it may be the file's, a companion's or the folder's, which are
    // looked at in turn when it is a refusal.
    const int reason = isOfSystem ? SystemErrorOf(handle) : 0;
    if (reason == EIO) {
        return {};
    }
    if (LocalFault::IsLimit(reason)) {
        return LocalFault::Of(reason, _file, LocalFault::Use::Change);
    }
    if (LocalFault fault = FaultOfUse()) {
        return fault;
    }
    return isRefused || LocalFault::IsRefusal(reason) ? LocalFault::OfRefusedWrite(_file) : LocalFault();
}

std::ostream& operator<<(std::ostream& out, Database::Standing standing) {
    using enum Database::Standing;
    switch (standing) {
        case Same:
            return out << "Same";
        case ChangedElsewhere:
            return out << "ChangedElsewhere";
        case Gone:
            return out << "Gone";
        case Copy:
            return out << "Copy";
        case Replaced:
            return out << "Replaced";
        case LaterFormat:
            return out << "LaterFormat";
        case Unknown:
            return out << "Unknown";
    }
    return out << "Standing(" << static_cast<int>(standing) << ")";
}

void Database::AddTrace(std::string trace) {
    const std::lock_guard lock(_tracesMutex);
    if (_traces.size() == kKeptTraces) {
        _traces.pop_front();
    }
    _traces.push_back(std::move(trace));
    ++_totalTraces;
}

}  // namespace platform
