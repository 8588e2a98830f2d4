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

/// `value` with each of its texts, names of members aside, cut to `maxBytes`.
Json WithTextsCut(const Json& value, std::size_t maxBytes) {
    if (value.isString()) {
        return CutText(value.AsString(), maxBytes);
    }
    if (value.isArray()) {
        Json::Items items;
        for (const Json& item : value.items()) {
            items.push_back(WithTextsCut(item, maxBytes));
        }
        return Json::Array(std::move(items));
    }
    if (value.isRecord()) {
        Json::Members members;
        for (const auto& [name, member] : value.members()) {
            members.emplace_back(name, WithTextsCut(member, maxBytes));
        }
        return Json::Record(std::move(members));
    }
    return value;
}

}  // namespace

// The texts are cut shorter and shorter until the line fits; a record of too many small members to fit keeps only its
// time and its event.
std::string Journal::LineOf(const Json& record) {
    std::string line = record.ToString();
    for (std::size_t maxBytes = kMaxRecordBytes / 2; line.size() > kMaxRecordBytes && maxBytes >= 64; maxBytes /= 2) {
        line = WithTextsCut(record, maxBytes).ToString();
    }
    if (line.size() > kMaxRecordBytes) {
        Json::Members kept;
        for (const std::string_view name : {"time", "event"}) {
            if (const Json& member = record[name]; !member.isNull() && !member.isArray() && !member.isRecord()) {
                kept.emplace_back(name, WithTextsCut(member, 256));
            }
        }
        kept.emplace_back("cutRecordBytes", record.ToString().size());
        line = Json::Record(std::move(kept)).ToString();
    }
    return line;
}

void Journal::Append(const Json& record) {
    if (_isBroken) {
        return;
    }
    try {
        if (!std::exchange(_isOpen, true)) {
            // An earlier run may have been killed in the middle of a line.
            WriteFile(_file, LastLines(ReadText(), kMaxBytes));
        }
        AppendFile(_file, LineOf(record) + "\n");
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
