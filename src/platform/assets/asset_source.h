// A place where the asset library looks for files.
#pragma once

#include <string>
#include <string_view>

#include "base/object.h"
#include "platform/assets/bundle_format.h"

namespace platform {

class AssetSource : public virtual Object {
public:
    /// Its name, scenes and aliases.
    virtual const BundleIndex& index() const = 0;
    /// Whether the file itself is here, and not just an alias of that name.
    virtual bool Stores(std::string_view path) const = 0;
    /// The bytes of a stored file. Throws when they are damaged.
    virtual std::string Read(std::string_view path) const = 0;
};

}  // namespace platform
