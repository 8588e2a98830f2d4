// Remembers, on a copy of a template, which asset it was made from.
#pragma once

#include <optional>

#include "platform/scene/behaviour.h"
#include "resources/asset.h"

namespace calverin {

class PrefabComponent final : public Behaviour {
public:
    /// None until `IObjectManager::LinkPrefabAsset`; a copy of the object does not inherit it.
    const std::optional<Asset>& asset() const { return _asset; }
    void setAsset(Asset asset) { _asset = std::move(asset); }

private:
    std::optional<Asset> _asset;
};

}  // namespace calverin
