// Any bytes, as the description of a chapter's opening comics, must give its pages or a `FormatException`, and the
// pages must print.
#include "base/exceptions.h"
#include "story/chapter/origin_comics_data.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace calverin;
    try {
        OriginComicsData::Parse({data, size}, {1, 2}).ToString();
    } catch (const FormatException&) {
    }
    return 0;
}
