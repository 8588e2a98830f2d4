#include "platform/storage/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/format.h"
#include "platform/storage/local_fault.h"

namespace platform {
namespace {

std::string TemporaryFilesVariable() {
    const char* value = std::getenv("TMPDIR");
    return value ? value : "";
}

/// The system's folder for temporary files: the one that TMPDIR names, from the working folder if it is relative, and
/// /tmp where it names none. Without a trailing separator.
Path TemporaryFilesFolder() {
    const std::string named = TemporaryFilesVariable();
    return named.empty() ? Path("/tmp") : (std::filesystem::absolute(named) / "").lexically_normal().parent_path();
}

}  // namespace

Path MakeTemporaryFolder(std::string_view prefix) {
    const Path within = TemporaryFilesFolder();
    std::string folder = within / Concat(prefix, "XXXXXX");
    if (mkdtemp(folder.data())) {
        return folder;
    }
    // Taken first: what finds the fault looks at the disk, which may change errno before it is read again.
    const int reason = errno;
    LocalFault fault = LocalFault::OfFolderPlace(within);
    if (!fault && reason != ENOENT) {
        fault = LocalFault::Of(reason, folder, LocalFault::Use::Write);
    }
    const std::string cause = fault              ? fault.description()
                              : reason == ENOENT ? std::string("there is no such folder")
                                                 : std::string(std::strerror(reason));
    const std::string_view naming = TemporaryFilesVariable().empty() ? "" : ", which TMPDIR names";
    throw LocalFaultException(Concat("Can't make a temporary folder in ", within.string(), naming, ": ", cause), fault);
}

}  // namespace platform
