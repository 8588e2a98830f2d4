// The programs that colour pixels, found by name.
#pragma once

#include <string_view>

namespace platform {

/// A fragment program. Shaders are constants that live as long as the process.
///
/// `source` is GLSL ES 3.00 that defines `vec4 Shade()` and returns a premultiplied colour. It can read `vUv`,
/// `vColor` (premultiplied), `_MainTex` (best through `SampleMain(uv)`) and uniforms of its own, which a material
/// fills by name. The built-in ones:
///
///   "Sprites/Default", "UI/Default"  the texture times the vertex colour
///   "UI/Render"                      the same; colours are premultiplied throughout, so pictures keep their alpha
///   "UI/Grey"                        the same without saturation
///   "Calverin/TileWall"              a slanted sprite repeated along a wall, with an optional hole
///   "Calverin/UI/SpriteWithHoles"    a fill with rounded holes
///   "Calverin/UI/CirclesEffect"      a picture seen through growing circles
///   "Calverin/UI/AlphaEffect"        a picture that fades
struct Shader {
    std::string_view name;
    std::string_view source;
    /// False where the owner gives one colour to both its vertices and its material, and it must count once.
    bool usesMaterialColor = true;
    /// An opaque texture under opaque vertices stays opaque, so such draws need no blending.
    bool keepsOpacity = false;
    /// False when it reads only the full-size texture, so that no smaller levels are built for it.
    bool usesMipmaps = true;

    /// Throws ArgumentException for an unknown name.
    static const Shader& Find(std::string_view name);
    /// "Sprites/Default".
    static const Shader& Default();
};

}  // namespace platform
