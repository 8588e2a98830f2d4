// Where the resource of a descriptor lives: a streaming file, a path inside a bundle, a remote address or a temporary
// file. This is the only place where folder names are put together.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/injection/container.h"

namespace calverin {

class Asset;
class IApplicationManager;
class IOptionsController;
class IPathResolverProvider;
class IResourceVariantController;

class IPathResolver : public virtual Object {
public:
    /// For the variant, the prologue and the base address that are current now.
    virtual std::string GetPath(const Asset& asset) const = 0;
    /// The same for the prologue that `isNewPrologue` names, whatever the player's.
    virtual std::string GetPathForPrologue(const Asset& asset, bool isNewPrologue) const = 0;
    /// The file of the pack that a remote address of `GetPath` names, when what the address brings must be the file
    /// whose digest the local pack publishes: see `RemoteFileToCheck`.
    virtual std::optional<std::string> GetRemoteFileToCheck(std::string_view path) const = 0;
};

class PathResolver final : public IPathResolver {
public:
    using Inject = Deps<IOptionsController, IResourceVariantController, IApplicationManager, IPathResolverProvider>;
    PathResolver(IOptionsController& optionsController, IResourceVariantController& resourceVariantController,
                 IApplicationManager& applicationManager, IPathResolverProvider& provider);

    std::string GetPath(const Asset& asset) const override;
    std::string GetPathForPrologue(const Asset& asset, bool isNewPrologue) const override;
    std::optional<std::string> GetRemoteFileToCheck(std::string_view path) const override;
    std::string ToString() const override { return "PathResolver{}"; }

private:
    std::string GetStreamingPath(std::string_view relativePath) const;
    std::string GetRemoteAssetUrl(std::string_view relativePath) const;

    IOptionsController& _optionsController;
    IResourceVariantController& _resourceVariantController;
    IApplicationManager& _applicationManager;
    IPathResolverProvider& _provider;
};

}  // namespace calverin
