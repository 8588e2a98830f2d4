/*
 * Brings a remote file to a local path, and deletes a local file. Both tasks get their paths in
 * `Setup`, which refuses empty ones, and both report failures as resource errors with a code and a
 * localized message. The download ends later, in its callback, while the deletion ends within its
 * own run.
 */
#include "resources/loading/file_tasks.h"

#include "app/engine/device_error.h"
#include "app/engine/file_managers.h"
#include "app/engine/web_request_manager.h"
#include "localization/lang.h"
#include "platform/net/url.h"

namespace calverin {
namespace {

// Hands the path back so that a check and a store fit in one expression. When it throws,
// `SetupComplete` is not reached and the task stays without a valid setup.
std::string RequirePath(std::string path, std::string_view paramName, const char* message) {
    if (path.empty()) {
        throw ArgumentNullOrEmptyException(paramName, message);
    }
    return path;
}

}  // namespace

void DownloadFileTask::Setup(std::string resourcePath, std::string downloadPath) {
    _resourcePath = RequirePath(std::move(resourcePath), "resourcePath", "Resource path should not be null or empty.");
    _downloadPath = RequirePath(std::move(downloadPath), "downloadPath", "Download path should not be null or empty.");
    SetupComplete();
}

void DownloadFileTask::DoExecuteIfSetup() {
    std::string uri;
    try {
        // Only the conversion stands inside the `try`, so an `ArgumentException` thrown by the
        // download call below is not reported as a bad path.
        uri = _webRequestManager.PathToAbsoluteUri(_resourcePath);
    } catch (const ArgumentException&) {
        FailWithException(ResourceErrorCode::GET_PATH_FAILED,
                          "Error by get absolute uri from path " + platform::ShownUrl(_resourcePath),
                          Lang::resourceErrorGetPathFailedMsg);
        return;
    }
    // The task stays open after this call; `OnDownloaded` ends it.
    _webRequestManager.DownloadFile(std::move(uri), _downloadPath, Bind<&DownloadFileTask::OnDownloaded>(this));
}

void DownloadFileTask::OnDownloaded(const Result& result) {
    // On an error the check itself fails the task, so only a good result goes on to `Succeed`.
    if (CheckResultOrFail(result, ResourceErrorCode::ENGINE_WEB_REQUEST_ERROR,
                          "Failed to download by " + platform::ShownUrl(_resourcePath),
                          Lang::resourceErrorLoadFailedMsg)) {
        Succeed();
    }
}

void DeleteLocalFileTask::Setup(std::string filePath) {
    _filePath = RequirePath(std::move(filePath), "filePath", "File path for delete should be not null or empty");
    SetupComplete();
}

void DeleteLocalFileTask::DoExecuteIfSetup() {
    // A device fault is looked for before the file is called missing: a folder that cannot be read
    // gives `DELETE_FILE_FAILED`, and `FILE_NOT_EXIST` is left for a file that is really not
    // there.
    if (!_fileManager.Exists(_filePath)) {
        // Only a file that nothing keeps from being looked at, and that is not there, is gone.
        if (const platform::LocalFault fault = platform::LocalFault::OfFilePlace(_filePath)) {
            FailWith(ResourceErrorCode::DELETE_FILE_FAILED, "Cannot delete <" + _filePath + ">: " + fault.description(),
                     Lang::resourceErrorDeleteFileFailedMsg, DeviceError(fault));
            return;
        }
        FailWith(ResourceErrorCode::FILE_NOT_EXIST, "File <" + _filePath + "> does not exist.",
                 Lang::resourceErrorFileNotExistMsg);
        return;
    }
    try {
        // The earlier check does not guarantee success, as the file can vanish or be locked in
        // between. Exceptions other than `IoException` are not turned into a task error here.
        _fileManager.Delete(_filePath);
    } catch (const IoException&) {
        // Taking a file away writes its folder.
        if (const auto fault = platform::LocalFault::Of(std::current_exception(), platform::LocalFault::Use::Write)) {
            // `std::current_exception` gives the caught exception only inside this handler, so the
            // error has to be built before leaving it.
            FailWith(ResourceErrorCode::DELETE_FILE_FAILED, "Cannot delete <" + _filePath + ">: " + fault.description(),
                     Lang::resourceErrorDeleteFileFailedMsg, DeviceError(fault, std::current_exception()));
            return;
        }
        // Reached when the exception cannot be traced to a fault of the device.
        FailWithException(ResourceErrorCode::DELETE_FILE_FAILED, "Exception due delete file <" + _filePath + ">",
                          Lang::resourceErrorDeleteFileFailedMsg);
        return;
    }
    Succeed();
}

}  // namespace calverin
