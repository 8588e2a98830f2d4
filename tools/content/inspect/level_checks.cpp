/*
 * Decodes levels and has the game's `FindLevelFaults` judge them; faults of catalogue levels
 * become separate reports, while those of a single file are joined into one thrown `ContentError`.
 */
#include "content/inspect/level_checks.h"

#include "base/format.h"
#include "match3/level/file/level_file.h"
#include "match3/level/file/level_text.h"
#include "match3/level/level_check.h"

namespace calverin::content {

void CheckLevels(Inspection& inspection) {
    inspection.ForEach(".data", [&](const SourceAsset& asset) {
        for (std::string& fault : FindLevelFaults(SimpleBinaryFormatter::Deserialize(asset.bytes))) {
            inspection.Report(asset.origin, std::move(fault));
        }
    });
}

void CheckLevelFile(const Path& file) {
    const std::string bytes = ReadNamedFile(file, SimpleBinaryFormatter::kMaxFileBytes);
    try {
        const std::vector<std::string> faults = FindLevelFaults(
            file.extension() == ".level" ? ParseLevelText(bytes) : SimpleBinaryFormatter::Deserialize(bytes));
        if (!faults.empty()) {
            // Thrown only to reach the handler below, which puts the file's name before the
            // message. An error in a level's text has a handler of its own, since it can name the
            // line as well.
            throw FormatException(Join(faults, "; "));
        }
    } catch (const LevelTextException& error) {
        throw ContentError(Concat(file.string(), ":", error.line(), ": ", error.message()));
    } catch (const FormatException& error) {
        throw ContentError(Concat(file.string(), ": ", error.message()));
    }
}

}  // namespace calverin::content
