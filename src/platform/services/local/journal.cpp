#include "platform/services/local/journal.h"

#include "base/console.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/storage/local_fault.h"

namespace platform {
namespace {

/// The whole lines at the end of `text` that fit in `maxBytes`.
std::string_view LastLines(std::string_view text, std::size_t maxBytes) {
    text = text.substr(0, text.rfind('\n') + 1);
    return text.size() <= maxBytes ? text : text.substr(text.find('\n', text.size() - maxBytes - 1) + 1);
}

}  // namespace

void Journal::Append(const Json& record) {
    if (_isBroken) {
        return;
    }
    try {
        if (!std::exchange(_isOpen, true)) {
            // An earlier run may have been killed in the middle of a line.
            WriteFile(_file, LastLines(ReadText(), kMaxBytes));
        }
        AppendFile(_file, record.ToString() + "\n");
        if (std::filesystem::file_size(_file) > kMaxBytes) {
            WriteFile(_file, LastLines(ReadText(), kMaxBytes / 2));
        }
    } catch (const std::exception&) {
        _isBroken = true;
        // Told as every file's fault is, so that one fault that stops several journals is one cause. A journal is
        // changed where it lies, as a database is.
        const std::string cause = LocalFault::DescriptionOf(std::current_exception(), LocalFault::Use::Change);
        if (!_told || _told->IsNew(cause)) {
            Console::Warning(Concat("A journal is no longer kept: ", cause));
        }
    }
}

bool CausesTold::IsNew(const std::string& cause) {
    const std::lock_guard lock(_mutex);
    return _causes.insert(cause).second;
}

std::vector<Json> Journal::Read() const {
    std::string text;
    try {
        text = ReadText();
    } catch (const IoException&) {
        Console::Warning(Concat("A journal cannot be read: ",
                                LocalFault::DescriptionOf(std::current_exception(), LocalFault::Use::Read)));
    }
    std::vector<Json> records;
    for (const std::string_view line : Split(text, '\n', SplitMode::SkipEmpty)) {
        try {
            records.push_back(Json::Parse(line));
        } catch (const FormatException&) {
            continue;
        }
    }
    return records;
}

// A journal that is no plain file, or has grown far past its bound, is damaged as a whole: it reads as empty, and the
// next append starts it anew. One that cannot be read for another reason throws, and is then no longer kept.
std::string Journal::ReadText() const {
    try {
        return ReadPlainFile(_file, 2 * kMaxBytes).value_or("");
    } catch (const DamagedFileException& failure) {
        Console::Warning(Concat("A damaged journal is read as empty: ", failure.message()));
        return "";
    }
}

}  // namespace platform
