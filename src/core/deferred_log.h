// Lets background work log: the logger belongs to the main thread, so the lines wait until that writes them.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/log.h"

namespace calverin {

class DeferredLog {
public:
    using Level = void (ILogger::*)(std::string_view);

    /// Keeps what this thread hands to `ULog` during `work`. A `Collect` within `work` keeps only its own lines, and
    /// this one goes on collecting after it.
    void Collect(const std::function<void()>& work);

    /// On the main thread, after the work. What is never flushed is never written.
    void Flush();

private:
    std::vector<std::pair<Level, std::string>> _lines;
};

}  // namespace calverin
