// Lets background work log: the logger belongs to the main thread, so the lines wait until that writes them.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/log.h"

namespace calverin {

class DeferredLog {
public:
    using Level = void (ILogger::*)(std::string_view);

    /// Holds the lines of every level.
    DeferredLog() = default;
    /// Holds only the lines of these levels; the others go on as they come, to an outer collection or the logger.
    explicit DeferredLog(std::initializer_list<Level> heldLevels) : _heldLevels(heldLevels) {}

    /// Keeps what this thread hands to `ULog` during `work`. A `Collect` within `work` keeps only its own lines, and
    /// this one goes on collecting after it.
    void Collect(const std::function<void()>& work);

    /// On the main thread, after the work. What is never flushed is never written.
    void Flush();

    /// Keeps the line in the innermost collection of this thread that holds its level. False when none does.
    static bool Take(Level level, std::string_view message);

private:
    bool Holds(Level level) const;

    std::vector<Level> _heldLevels;
    std::vector<std::pair<Level, std::string>> _lines;
    /// While collecting, the collection that was under way when this one began.
    DeferredLog* _outer = nullptr;
};

}  // namespace calverin
