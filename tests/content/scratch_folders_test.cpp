#include <gtest/gtest.h>

#include <functional>

#include "content/media/process.h"
#include "content/pack/cache.h"
#include "harness/temporary_folders.h"

namespace calverin::content {
namespace {

/// The folder that each of the tool's temporary folders was made in: the workspace of a conversion, and the cache of a
/// build that has no cache folder of its own.
const struct {
    const char* what;
    std::function<Path()> make;
} kTemporaryFolders[] = {
    {"a workspace", [] { return Path(Workspace().File("file")).parent_path().parent_path(); }},
    {"a private cache", [] { return PrivateCacheFolder().path().parent_path(); }},
};

// The tool makes its temporary folders where TMPDIR says, and tells where they cannot be made there.
TEST(ContentTemporaryFolders, AreMadeWhereTMPDIRSaysOrToldWhyNot) {
    for (const auto& [what, make] : kTemporaryFolders) {
        SCOPED_TRACE(what);
        platform::ExpectMadeWhereTMPDIRSays(make);
    }
}

}  // namespace
}  // namespace calverin::content
