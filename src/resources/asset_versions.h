// The versions of what is downloaded. Raising one makes every client fetch those files anew.
#pragma once

namespace calverin {

/// Part of every bundle's address, and the version under which bundles are cached.
struct AssetBundlesVersion {
    static constexpr int NUM = 62;
};

/// The query of every single remote file's address.
struct RemoteAssetsVersion {
    static constexpr int NUM = 1;
};

}  // namespace calverin
