#include "platform/render/shader.h"

#include <fmt/format.h>

#include "base/exceptions.h"

namespace platform {
namespace {

constexpr std::string_view kTintedSource = R"(
vec4 Shade() {
    return SampleMain(vUv) * vColor;
})";

constexpr std::string_view kGreySource = R"(
vec4 Shade() {
    vec4 color = SampleMain(vUv) * vColor;
    return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

// vUv.x counts sprite widths from the wall's left end and vUv.y rises from its foot. The sprite (_Fragment: size, then
// corner) is painted already slanted, so _OffsetY follows the slope within each repeat. _Hole is in sprite pixels from
// the foot of the left end.
constexpr std::string_view kTileWallSource = R"(
uniform vec4 _Fragment;
uniform vec4 _Hole;
uniform float _IsForward;
uniform float _OffsetY;

vec4 Shade() {
    vec2 texels = vec2(textureSize(_MainTex, 0));
    vec2 onWall = vUv * _Fragment.xy * texels;
    float along = fract(vUv.x);
    vec2 uv = _Fragment.zw + vec2(along, vUv.y) * _Fragment.xy + vec2(0.0, _OffsetY * (_IsForward - along));
    uv = clamp(uv, _Fragment.zw + 0.5 / texels, _Fragment.zw + _Fragment.xy - 0.5 / texels);

    // The jump of uv between repeats must not choose the level of detail.
    float level = log2(abs(dFdx(onWall.x))) + DETAIL_BIAS;
    vec2 inHole = step(_Hole.xy, onWall) - step(_Hole.xy + _Hole.zw, onWall);
    return textureLod(_MainTex, uv, level) * vColor * (1.0 - inHole.x * inHole.y);
})";

// Coverage is summed, so that two holes meeting inside a pixel leave no seam. An inverse corner is what its square
// loses when the flagged corner is rounded.
constexpr std::string_view kHolesSource = R"(
uniform vec4 _Holes[20];
uniform vec4 _Corners[20];
uniform vec4 _InverseAndRadius[20];
uniform int _HolesCount;

vec4 Shade() {
    float open = 0.0;
    for (int i = 0; i < min(_HolesCount, 20); ++i) {
        vec2 halfSize = 0.5 * _Holes[i].zw;
        vec2 fromCentre = gl_FragCoord.xy - _Holes[i].xy - halfSize;
        vec2 beyondEdge = abs(fromCentre) - halfSize;
        vec2 inside = clamp(0.5 - beyondEdge, 0.0, 1.0);
        float square = inside.x * inside.y;

        vec2 flags = fromCentre.y < 0.0 ? _Corners[i].xy : _Corners[i].zw;
        float radius = _InverseAndRadius[i].y * (fromCentre.x < 0.0 ? flags.x : flags.y);
        float inArc = clamp(0.5 + radius - length(max(beyondEdge + radius, 0.0)), 0.0, 1.0);
        float rounded = radius > 0.5 ? min(square, inArc) : square;
        open += mix(rounded, square - rounded, _InverseAndRadius[i].x);
    }
    return SampleMain(vUv) * vColor * (1.0 - min(open, 1.0));
})";

// The graphic must span its whole texture, so that vUv is the fraction of its rectangle. Radii are fractions of its
// height, and the circles stay round at any aspect.
constexpr std::string_view kCirclesSource = R"(
uniform vec4 _Circles[24];
uniform int _CirclesCount;
uniform int _Showed;

vec4 Shade() {
    vec2 pixel = fwidth(vUv);
    vec2 toRound = vec2(pixel.y / pixel.x, 1.0);
    int count = _Showed == 1 ? 0 : min(_CirclesCount, 24);
    float depth = float(_Showed);
    for (int i = 0; i < count; ++i) {
        depth = max(depth, _Circles[i].z - length((vUv - _Circles[i].xy) * toRound));
    }
    return SampleMain(vUv) * vColor * min(depth / pixel.y, 1.0);
})";

constexpr Shader kBuiltInShaders[] = {
    {.name = "Sprites/Default", .source = kTintedSource, .keepsOpacity = true},
    {.name = "UI/Default", .source = kTintedSource, .keepsOpacity = true},
    {.name = "UI/Render", .source = kTintedSource, .keepsOpacity = true},
    {.name = "UI/Grey", .source = kGreySource, .keepsOpacity = true},
    {.name = "Calverin/TileWall", .source = kTileWallSource},
    {.name = "Calverin/UI/SpriteWithHoles", .source = kHolesSource, .usesMaterialColor = false},
    {.name = "Calverin/UI/CirclesEffect", .source = kCirclesSource, .usesMaterialColor = false},
    {.name = "Calverin/UI/AlphaEffect", .source = kTintedSource, .usesMaterialColor = false, .keepsOpacity = true},
};

}  // namespace

const Shader& Shader::Find(std::string_view name) {
    for (const Shader& shader : kBuiltInShaders) {
        if (shader.name == name) {
            return shader;
        }
    }
    throw ArgumentException(fmt::format("Unknown shader \"{}\"", name), "name");
}

const Shader& Shader::Default() {
    return kBuiltInShaders[0];
}

}  // namespace platform
