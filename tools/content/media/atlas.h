// Sprites trimmed and packed onto pages, in the form that platform/render/sprite.h describes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/exceptions.h"
#include "base/json.h"
#include "content/media/picture.h"

namespace calverin::content {

struct AtlasSprite {
    std::string name;
    Picture picture;
    /// From `ReadSpriteSettings`.
    Json settings;
};

struct Atlas {
    std::vector<Picture> pages;
    /// The atlas file's member "sprites".
    Json sprites;
};

/// What the attributes data-pivot, data-border, data-trim and data-pixels-per-unit of an <svg> element say.
Json ReadSpriteSettings(std::string_view svg);

/// A large sprite gets a page to itself, so that it takes memory only while it is shown.
Atlas PackAtlas(const std::vector<AtlasSprite>& sprites);

}  // namespace calverin::content
