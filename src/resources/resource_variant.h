// The densities in which images and bundles come, and the marks ("@x2") by which their names tell them apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "base/object.h"

namespace calverin {

/// From the smallest to the largest.
NAMED_ENUM(ResourceVariant, None, X1, X2, X3);

class IResourceVariantController : public virtual Object {
public:
    virtual ResourceVariant resourceVariant() const = 0;
};

namespace ResourceVariantHelper {

/// "@x1" to "@x3"; empty for `None`.
std::string GetSuffixByVariant(ResourceVariant variant);
std::vector<std::string> GetVariantSuffixes();
float GetScale(ResourceVariant variant);

bool IsVariantName(std::string_view name);
/// True for every name when the variant is `None`.
bool IsNameWithVariant(std::string_view name, ResourceVariant variant);

/// The first mark in the name, or an empty text.
std::string GetBundleVariantByFileName(std::string_view fileName);
ResourceVariant GetVariantByFileName(std::string_view fileName);
std::string RemoveVariant(std::string_view text);

ResourceVariant GetResourceVariantByDpi(float dpi);
/// `None` for a number that is no variant's.
ResourceVariant GetValueByEqualInt(int value);
/// One step smaller, where there is one. Refuses `None`.
ResourceVariant Downgrade(ResourceVariant variant);

}  // namespace ResourceVariantHelper
}  // namespace calverin
