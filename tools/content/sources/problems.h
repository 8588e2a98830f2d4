// What is wrong with the content, and where. A run gathers every problem before it gives up.
#pragma once

#include <compare>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/exceptions.h"

namespace calverin::content {

struct Location {
    /// Relative to the sources' folder.
    std::string file;
    /// From 1; 0 stands for the whole file.
    int line = 0;

    /// "file:line", the form that `Parse` reads.
    std::string ToString() const;
    static Location Parse(const std::string& text);

    auto operator<=>(const Location&) const = default;
};

struct Problem {
    Location where;
    std::string message;

    auto operator<=>(const Problem&) const = default;
};

/// Whether `text` is well-formed UTF-8 that holds no NUL, as a name or a line of text must be.
bool IsCleanText(std::string_view text);

/// A fault in a source, or in a program that converts it.
class ContentError : public FormatException {
public:
    using FormatException::FormatException;
};

/// May be added to from several threads.
class Problems {
public:
    void Add(Location where, std::string message);
    /// Runs `work`; what it throws becomes a problem at `where`. Returns whether it ran through.
    bool Guard(const Location& where, const std::function<void()>& work);

    bool empty() const;
    /// "file:line: message", by file and line, without repeats.
    std::vector<std::string> Describe() const;

private:
    mutable std::mutex _mutex;
    std::set<Problem> _problems;
};

}  // namespace calverin::content
