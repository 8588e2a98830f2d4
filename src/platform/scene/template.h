// Templates and scenes as assets. Their JSON is described in behaviour_registry.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/scene/scene_object.h"

namespace platform {

class Json;

/// Lets a checker follow the reading of a template or scene. `place` names the object, the behaviour and the field.
struct TemplateInspector {
    /// An unknown behaviour, field, enumerator or asset, a value of the wrong kind, a reference that is unset or leads
    /// nowhere. Reading goes on without the faulty piece.
    std::function<void(const std::string& place, const std::string& problem)> onProblem;
    /// Optional. Each text in a field marked `Names(kind)`, once all fields are set.
    std::function<void(const std::string& place, std::string_view kind, const std::string& name, Behaviour& owner)>
        onName;
};

/// Objects outside the scene, never awake, from which `Scene::Instantiate` makes copies.
class Template final : public Asset {
public:
    /// Problems are logged as errors, under the name `source`.
    static Ref<Template> FromJson(const Json& json, std::string_view source = "template");
    /// Also takes the JSON of a scene.
    static Ref<Template> FromJson(const Json& json, const TemplateInspector& inspector);
    static Ref<Template> Decode(const AssetFile& file);

    explicit Template(Ref<SceneObject> root) : _root(std::move(root)) {}
    ~Template() override;

    /// Hold the template rather than this: the objects are destroyed with it.
    SceneObject& root() const { return *_root; }

private:
    Ref<SceneObject> _root;
};

}  // namespace platform
