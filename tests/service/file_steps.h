// Every step by which SQLite changes the files that lie directly in one folder: a write, a cut or a removal. A test
// looks at the files before each, as a kill there would leave them.
#pragma once

#include <functional>

#include "base/files.h"

namespace calverin {

/// While it lives, every connection that is opened goes through it. One at a time.
class SQLiteFileSteps {
public:
    SQLiteFileSteps(Path folder, std::function<void()> beforeStep);
    SQLiteFileSteps(const SQLiteFileSteps&) = delete;
    SQLiteFileSteps& operator=(const SQLiteFileSteps&) = delete;
    ~SQLiteFileSteps();

    bool IsWatched(const char* file) const;
    void Step() const { _beforeStep(); }

private:
    Path _folder;
    std::function<void()> _beforeStep;
};

}  // namespace calverin
