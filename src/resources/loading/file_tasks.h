// Bringing a remote file onto the device, and deleting a local one.
#pragma once

#include "core/injection/container.h"
#include "resources/resource_task.h"

namespace calverin {

class IFileManager;
class IWebRequestManager;

/// The target appears only whole. An interrupted task leaves its request running.
class DownloadFileTask final : public ResourceTask {
public:
    using Inject = Deps<IWebRequestManager>;
    explicit DownloadFileTask(IWebRequestManager& webRequestManager) : _webRequestManager(webRequestManager) {}

    void Setup(std::string resourcePath, std::string downloadPath);

private:
    void DoExecuteIfSetup() override;
    void OnDownloaded(const Result& result);

    IWebRequestManager& _webRequestManager;
    std::string _resourcePath;
    std::string _downloadPath;
};

class DeleteLocalFileTask final : public ResourceTask {
public:
    using Inject = Deps<IFileManager>;
    explicit DeleteLocalFileTask(IFileManager& fileManager) : _fileManager(fileManager) {}

    void Setup(std::string filePath);

private:
    void DoExecuteIfSetup() override;

    IFileManager& _fileManager;
    std::string _filePath;
};

}  // namespace calverin
