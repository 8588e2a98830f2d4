// Any bytes must give a level or a `FormatException`, and a level must survive being written and read again. The
// check of `calverin-content` must judge any level, and its dump print it or refuse it.
#include "base/exceptions.h"
#include "match3/level/file/level_file.h"
#include "match3/level/file/level_text.h"
#include "match3/level/level_check.h"

using calverin::SimpleBinaryFormatter;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    calverin::LevelData level;
    try {
        level = SimpleBinaryFormatter::Deserialize({data, size});
    } catch (const calverin::FormatException&) {
        return 0;
    }
    SimpleBinaryFormatter::Deserialize(SimpleBinaryFormatter::Serialize(level));
    calverin::FindLevelFaults(level);
    try {
        calverin::PrintLevelText(level);
    } catch (const calverin::FormatException&) {
    }
    return 0;
}
