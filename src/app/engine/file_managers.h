// Files and folders. What the file system refuses is thrown as a `FileException`, with the system's reason.
#pragma once

#include <string>
#include <vector>

#include "base/files.h"
#include "base/object.h"

namespace calverin {

class IFileManager : public virtual Object {
public:
    /// False for a folder.
    virtual bool Exists(const Path& path) const = 0;
    /// A file that is not there is no error.
    virtual void Delete(const Path& path) = 0;
    /// Refuses to replace a file.
    virtual void Move(const Path& sourcePath, const Path& targetPath) = 0;
};

class IDirectoryManager : public virtual Object {
public:
    virtual bool Exists(const Path& path) const = 0;
    /// With its missing parents. A folder that exists is no error.
    virtual void CreateDirectory(const Path& path) = 0;

    /// Both give the whole paths of what lies directly in the folder, sorted: files also where a link leads to one,
    /// folders only where no link leads there.
    virtual std::vector<std::string> GetDirectories(const Path& path) const = 0;
    virtual std::vector<std::string> GetFiles(const Path& path) const = 0;
};

/// Where `path` lies in the data folder, replaces each link among the folders between the data folder and `path` by a
/// folder of its own, so that what is written or deleted there stays in the data folder. Throws `FileException`.
void KeepInDataFolder(const Path& path);

class FileManager final : public IFileManager {
public:
    bool Exists(const Path& path) const override;
    void Delete(const Path& path) override;
    void Move(const Path& sourcePath, const Path& targetPath) override;
};

class DirectoryManager final : public IDirectoryManager {
public:
    bool Exists(const Path& path) const override;
    void CreateDirectory(const Path& path) override;
    std::vector<std::string> GetDirectories(const Path& path) const override;
    std::vector<std::string> GetFiles(const Path& path) const override;
};

}  // namespace calverin
