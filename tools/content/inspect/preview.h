// A picture of a template, scene or skeleton as the game draws it, or a strip of frames of its animations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "content/sources/catalogue.h"

namespace calverin::content {

struct PreviewRequest {
    /// The end of the asset's path, with or without its extension.
    std::string name;
    /// Of skeletons or states of animators. For a skeleton asset, none means all.
    std::vector<std::string> animations;
    std::string skin;
    /// By default one, or six of an animation.
    std::optional<int> frames;
    /// By default the animation's length, or a second.
    std::optional<float> seconds;
    /// Of the screen.
    int width = 1920;
    int height = 1080;
    /// For what stands in the world; at 1 a pixel of art is a pixel of the picture.
    float zoom = 1;
    std::string language = "en";
    std::string background = "#4a4270";
};

/// The bytes of a PNG file. The pack must be up to date with the catalogue.
std::string RenderPreview(const Catalogue& catalogue, const Path& pack, const PreviewRequest& request);

}  // namespace calverin::content
