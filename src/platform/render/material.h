// A shader together with the values that it reads.
//
// A material loads from a JSON file in which every member is optional:
//
//   {"shader": "UI/Grey", "texture": "<asset path>", "color": [1, 1, 1, 1], "blend": "Additive",
//    "properties": {"_OffsetY": 0.25, "_Hole": [0, 0, 40, 90]}}
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "base/math.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace platform {

/// Additive draws share a batch with normal ones.
NAMED_ENUM(BlendMode, Normal, Additive);

/// The value of one uniform: a number, a vector or an array of vectors. Integers are kept as floats.
struct MaterialProperty {
    std::string name;
    std::vector<float> values;
};
using MaterialProperties = std::vector<MaterialProperty>;

/// Empty when there are no properties or none of this name.
std::span<const float> FindProperty(const MaterialProperties* properties, std::string_view name);

/// "_Color" is multiplied into the vertices, so materials that differ only in colour or texture cost no extra batch.
/// Properties that the shader lacks are kept and ignored; those that were never set read as zero.
class Material final : public Asset {
public:
    explicit Material(const Shader& shader = Shader::Default()) : _shader(&shader) {}
    static Ref<Material> Decode(const AssetFile& file);

    Ref<Material> Clone() const;

    const Shader& shader() const { return *_shader; }
    void setShader(const Shader& shader) { _shader = &shader; }
    /// "_MainTex": for meshes that bring no texture of their own.
    const Ref<Texture>& mainTexture() const { return _mainTexture; }
    void setMainTexture(Ref<Texture> texture) { _mainTexture = std::move(texture); }
    /// "_Color", which every material has.
    const Color& color() const { return _color; }
    void setColor(const Color& color) { _color = color; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetVector(std::string_view name, const Vec4& value);
    void SetVectorArray(std::string_view name, std::span<const Vec4> values);
    void SetColor(std::string_view name, const Color& value);
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    std::vector<Vec4> GetVectorArray(std::string_view name) const;

    /// Replaced and never changed, so that a recorded draw keeps the values that it was made with. May be null.
    const std::shared_ptr<const MaterialProperties>& properties() const { return _properties; }

private:
    void Set(std::string_view name, std::vector<float> values);

    const Shader* _shader;
    Ref<Texture> _mainTexture;
    Color _color{1, 1, 1, 1};
    BlendMode _blendMode = BlendMode::Normal;
    std::shared_ptr<const MaterialProperties> _properties;
};

}  // namespace platform
