/*
 * Puts a layer of its own between SQLite and the platform's file access, so that a test's callback
 * runs just before a file in the watched folder is written, cut or removed. The constructor makes
 * a copy of the default VFS the new default, with its own way to open and to delete. A file opened
 * through it carries the real file behind it, and its methods pass their calls on to that one. The
 * open instance is found through one global pointer, since SQLite's C callbacks carry no pointer
 * to it.
 */
#include "service/file_steps.h"

#include <sqlite3.h>

#include <atomic>

#include "base/exceptions.h"

namespace calverin {
// Apart, since the files of a test program are compiled together.
namespace stepping_vfs {
namespace {

// The instance whose callback runs, or null when none lives. It is atomic because SQLite may write
// on another thread than the one that creates or destroys the instance.
std::atomic<const SQLiteFileSteps*> current = nullptr;
sqlite3_vfs* real = nullptr;
sqlite3_vfs stepping;

/// The real file lies right behind it.
struct SteppingFile {
    // Must stay the first member: SQLite hands back a pointer to it, and Of casts that pointer to
    // the whole struct.
    sqlite3_file base;
    sqlite3_file* file;
    // Settled once at the opening, so a write needs no comparison of paths.
    bool isWatched;
};

SteppingFile& Of(sqlite3_file* file) {
    return *reinterpret_cast<SteppingFile*>(file);
}

sqlite3_file* Real(sqlite3_file* file) {
    return Of(file).file;
}

const sqlite3_io_methods& RealMethods(sqlite3_file* file) {
    return *Real(file)->pMethods;
}

void StepIfWatched(sqlite3_file* file) {
    // A file still open after the instance has gone finds null here and is written without a step.
    if (const SQLiteFileSteps* steps = current.load(); steps && Of(file).isWatched) {
        steps->Step();
    }
}

const sqlite3_io_methods methods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return RealMethods(file).xClose(Real(file)); },
    .xRead = [](sqlite3_file* file, void* data, int amount,
                sqlite3_int64 offset) { return RealMethods(file).xRead(Real(file), data, amount, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
            StepIfWatched(file);
            return RealMethods(file).xWrite(Real(file), data, amount, offset);
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
            StepIfWatched(file);
            return RealMethods(file).xTruncate(Real(file), size);
        },
    .xSync = [](sqlite3_file* file, int flags) { return RealMethods(file).xSync(Real(file), flags); },
    .xFileSize = [](sqlite3_file* file, sqlite3_int64* size) { return RealMethods(file).xFileSize(Real(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return RealMethods(file).xLock(Real(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return RealMethods(file).xUnlock(Real(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return RealMethods(file).xCheckReservedLock(Real(file), held); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return RealMethods(file).xFileControl(Real(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return RealMethods(file).xSectorSize(Real(file)); },
    .xDeviceCharacteristics = [](sqlite3_file* file) { return RealMethods(file).xDeviceCharacteristics(Real(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            return RealMethods(file).xShmMap(Real(file), region, size, extend, memory);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return RealMethods(file).xShmLock(Real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { RealMethods(file).xShmBarrier(Real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return RealMethods(file).xShmUnmap(Real(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount,
                 void** pages) { return RealMethods(file).xFetch(Real(file), offset, amount, pages); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* page) { return RealMethods(file).xUnfetch(Real(file), offset, page); },
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    SteppingFile& stepping = Of(file);
    // The memory behind the struct is there because szOsFile asks SQLite for both sizes together.
    stepping.file = reinterpret_cast<sqlite3_file*>(&stepping + 1);
    const SQLiteFileSteps* steps = current.load();
    stepping.isWatched = steps && steps->IsWatched(name);
    const int status = real->xOpen(real, name, stepping.file, flags, outFlags);
    // SQLite closes a file whose opening failed if its methods are set, so they are set just when
    // the real file has some to close with.
    stepping.base.pMethods = stepping.file->pMethods ? &methods : nullptr;
    return status;
}

int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    if (const SQLiteFileSteps* steps = current.load(); steps && steps->IsWatched(name)) {
        steps->Step();
    }
    return real->xDelete(real, name, syncFolder);
}

}  // namespace
}  // namespace stepping_vfs

using namespace stepping_vfs;

SQLiteFileSteps::SQLiteFileSteps(Path folder, std::function<void()> beforeStep)
    : _folder(std::move(folder)), _beforeStep(std::move(beforeStep)) {
    // A failed exchange writes the present pointer into its first argument, hence the local
    // variable. The throw comes before the registration, and no destructor runs after it, so the
    // instance that already lives keeps working.
    if (const SQLiteFileSteps* none = nullptr; !current.compare_exchange_strong(none, this)) {
        throw InvalidOperationException("Only one SQLiteFileSteps at a time");
    }
    // Done once per process: the destructor leaves the layer in SQLite's list, and filling it in
    // again would overwrite its link to the next entry there.
    if (!real) {
        real = sqlite3_vfs_find(nullptr);
        // The copy keeps the real methods for whatever is not replaced below, such as the test for
        // a file's existence.
        stepping = *real;
        stepping.zName = "stepping";
        stepping.pNext = nullptr;
        stepping.szOsFile = static_cast<int>(sizeof(SteppingFile)) + real->szOsFile;
        stepping.xOpen = &Open;
        stepping.xDelete = &Delete;
    }
    sqlite3_vfs_register(&stepping, 1);
}

SQLiteFileSteps::~SQLiteFileSteps() {
    // Makes the real one the default again; connections opened from here on go straight to it.
    sqlite3_vfs_register(real, 1);
    current = nullptr;
}

bool SQLiteFileSteps::IsWatched(const char* file) const {
    // With the folder /tmp/s, /tmp/s/save.db is watched and /tmp/s/old/save.db is not. SQLite
    // passes a null name for a temporary file, which is not watched.
    return file && Path(file).parent_path() == _folder;
}

}  // namespace calverin
