// Any bytes must give a level or a `FormatException`, and a level must survive being written and read again.
#include "base/exceptions.h"
#include "match3/level/file/level_file.h"

using calverin::SimpleBinaryFormatter;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    calverin::LevelData level;
    try {
        level = SimpleBinaryFormatter::Deserialize({data, size});
    } catch (const calverin::FormatException&) {
        return 0;
    }
    SimpleBinaryFormatter::Deserialize(SimpleBinaryFormatter::Serialize(level));
    return 0;
}
