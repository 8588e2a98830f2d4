/*
 * Reads materials from JSON and keeps their uniform values as named lists of floats. The setters
 * end in Set, which puts a new property list in place of the old one, so a list shared with a
 * clone or a recorded draw never changes. The getters read back through FindProperty, and a
 * missing name gives zero or an empty result. SetColor alone treats _Color apart, writing it to a
 * field of its own.
 */
#include "platform/render/material.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/json.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

constexpr std::string_view kColorProperty = "_Color";

// A lone number becomes a list of one, and an array gives one float for each item. An empty result
// is left for the caller to refuse.
std::vector<float> ReadMaterialNumbers(const Json& value) {
    if (value.isNumber()) {
        return {value.AsFloat()};
    }
    std::vector<float> numbers;
    for (const Json& item : value.items()) {
        numbers.push_back(item.AsFloat());
    }
    return numbers;
}

}  // namespace

// The span points into the list, so it is valid only while that list lives; a later Set may
// release it.
std::span<const float> FindProperty(const MaterialProperties* properties, std::string_view name) {
    if (properties) {
        for (const MaterialProperty& property : *properties) {
            if (property.name == name) {
                return property.values;
            }
        }
    }
    return {};
}

Ref<Material> Material::Decode(const AssetFile& file) {
    const Json json = Json::Parse(file.Read());
    const Ref<Material> material = Make<Material>(Shader::Find(json["shader"].StringOr(Shader::Default().name)));
    if (json.Has("color")) {
        ReadValue(json["color"], material->_color);
    }
    if (json.Has("blend")) {
        material->setBlendMode(static_cast<BlendMode>(ReadEnum(json["blend"], EnumTableOf(BlendMode{}))));
    }
    if (json.Has("texture")) {
        material->setMainTexture(file.library().Require<Texture>(json["texture"].AsString()));
    }
    for (const auto& [name, value] : json["properties"].members()) {
        // The material is new, so a name found here can only come from earlier in the same object.
        if (!FindProperty(material->properties().get(), name).empty()) {
            throw FormatException(fmt::format("The property \"{}\" is given twice.", name));
        }
        std::vector<float> numbers = ReadMaterialNumbers(value);
        if (numbers.empty()) {
            throw FormatException(fmt::format("The property \"{}\" has no value.", name));
        }
        material->Set(name, std::move(numbers));
    }
    return material;
}

Ref<Material> Material::Clone() const {
    const Ref<Material> copy = Make<Material>(*_shader);
    copy->setName(name());
    copy->_mainTexture = _mainTexture;
    copy->_color = _color;
    copy->_blendMode = _blendMode;
    // Shared, not copied: a later Set on either material replaces its own pointer and leaves the
    // other's values alone.
    copy->_properties = _properties;
    return copy;
}

void Material::SetFloat(std::string_view name, float value) {
    Set(name, {value});
}

void Material::SetInt(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void Material::SetVector(std::string_view name, const Vec4& value) {
    SetVectorArray(name, {&value, 1});
}

void Material::SetVectorArray(std::string_view name, std::span<const Vec4> values) {
    std::vector<float> numbers;
    for (const Vec4& value : values) {
        numbers.insert(numbers.end(), {value.x, value.y, value.z, value.w});
    }
    Set(name, std::move(numbers));
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (name == kColorProperty) {
        _color = value;
    } else {
        Set(name, {value.r, value.g, value.b, value.a});
    }
}

float Material::GetFloat(std::string_view name) const {
    const std::span<const float> values = FindProperty(_properties.get(), name);
    return values.empty() ? 0 : values.front();
}

int Material::GetInt(std::string_view name) const {
    return static_cast<int>(GetFloat(name));
}

Vec4 Material::GetVector(std::string_view name) const {
    const std::vector<Vec4> vectors = GetVectorArray(name);
    return vectors.empty() ? Vec4(0) : vectors.front();
}

// Takes whole groups of four: 10 floats give 2 vectors and the last 2 are left out, so a property
// set by SetFloat gives none.
std::vector<Vec4> Material::GetVectorArray(std::string_view name) const {
    const std::span<const float> values = FindProperty(_properties.get(), name);
    std::vector<Vec4> vectors;
    for (std::size_t i = 0; i + 4 <= values.size(); i += 4) {
        vectors.emplace_back(values[i], values[i + 1], values[i + 2], values[i + 3]);
    }
    return vectors;
}

// Copies the list, drops the old value of this name and appends the new one, so names stay unique
// but a changed property moves to the end.
void Material::Set(std::string_view name, std::vector<float> values) {
    MaterialProperties changed = _properties ? *_properties : MaterialProperties();
    std::erase_if(changed, [&](const MaterialProperty& property) { return property.name == name; });
    changed.push_back({std::string(name), std::move(values)});
    _properties = std::make_shared<const MaterialProperties>(std::move(changed));
}

}  // namespace platform
