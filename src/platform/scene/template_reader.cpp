/*
 * Turns the JSON of a template or scene into objects in two passes. ReadObject walks the tree,
 * makes objects and behaviours through the builder and queues each behaviour with its JSON; Read
 * then works through the queue and sets the fields. Fields call back into the reader to resolve
 * nested records and references, which start from the current `_behaviour`. Attempt confines a
 * failure to one piece and reports it under `_place`, so both members must be up to date before
 * any field is read.
 */
#include "platform/scene/template_reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/console.h"
#include "platform/host/engine.h"
#include "platform/scene/subtree_builder.h"

namespace platform {

namespace {

// Unless there are exactly three items, z becomes 1: [2, 3] gives (2, 3, 1), not a scale that is
// flat in z.
Vec3 ReadScale(const Json& json) {
    if (json.isNumber()) {
        return Vec3(json.AsFloat());
    }
    Vec3 scale{};
    ReadValue(json, scale);
    return {scale.x, scale.y, json.items().size() == 3 ? scale.z : 1};
}

// A number is passed on as it is; only a name is looked up, and a negative result means that there
// is none.
int ReadLayer(const Json& json) {
    if (!json.isString()) {
        return json.AsInt();
    }
    const int layer = LayerByName(json.AsString());
    return layer >= 0 ? layer : throw FormatException("Unknown layer " + json.ToString() + ".");
}

// Tests the object itself too, and goes on after a match, so that FindNearest can notice a second
// one.
void CollectNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
    if (object.name() == name) {
        found.push_back(&object);
    }
    for (const Ref<SceneObject>& child : object.children()) {
        CollectNamed(*child, name, found);
    }
}

/// Null when no object has the name.
SceneObject* FindNearest(SceneObject& from, std::string_view name) {
    // The search widens from `from` to its parent and onwards, and ends at the first scope that
    // holds the name. A match below `from` thus wins over one elsewhere in the tree, while two in
    // the same scope are ambiguous and throw.
    std::vector<SceneObject*> found;
    for (SceneObject* scope = &from; scope && found.empty(); scope = scope->parent()) {
        CollectNamed(*scope, name, found);
    }
    if (found.size() > 1) {
        throw FormatException(fmt::format("\"#{}\" could be {} or {}.", name, found[0]->path(), found[1]->path()));
    }
    return found.empty() ? nullptr : found.front();
}

/// Makes all objects and behaviours first, so that the fields can then refer to any of them.
class TemplateReader final : private FieldReader {
public:
    // Needs a current engine for its registry. Inspector and builder are held by reference and
    // must outlive the reader.
    TemplateReader(const TemplateInspector& inspector, SubtreeBuilder& builder)
        : _registry(Engine::Current().behaviours()), _inspector(inspector), _builder(builder) {}

    void Read(const Json& json) {
        ReadObject(json, nullptr);
        for (const auto& [behaviour, type, values] : _unread) {
            _behaviour = behaviour;
            _place = behaviour->object().path() + ": " + type->name;
            // AddBehaviour has dealt with these two members in the first pass; they are no fields.
            ReadFields(*values, type->fields, behaviour, {"behaviour", "enabled"});
        }
        // Stays empty when there is no `onName`, so the call needs no test.
        for (const auto& [place, kind, name, owner] : _names) {
            _inspector.onName(place, kind, name, *owner);
        }
    }

private:
    // Points into the JSON, which has to stay in place until Read returns.
    struct UnreadBehaviour {
        Behaviour* behaviour;
        const BehaviourType* type;
        const Json* values;
    };
    struct NameUse {
        std::string place;
        std::string_view kind;
        std::string name;
        Behaviour* owner;
    };

    /// Reads one piece, at `step` from the current place; if that fails, reports it and goes on.
    template <class Piece>
    void Attempt(std::string_view step, Piece read) {
        // At "Door: Hinge", the step ".speed" makes the place "Door: Hinge.speed" until the piece
        // is done.
        const std::string outerPlace = std::exchange(_place, _place + std::string(step));
        try {
            read();
        } catch (const std::exception& problem) {
            // `onProblem` is called without a test, so every inspector has to set it.
            _inspector.onProblem(_place, problem.what());
        }
        _place = outerPlace;
    }

    void ReadObject(const Json& json, SceneObject* parent) {
        // Comes before AddObject, so a value that is no record leaves no object behind. For the
        // root the exception leaves Read; for a child the Attempt around it reports it.
        const Json::Members& members = json.members();
        SceneObject& object = _builder.AddObject(json["name"].StringOr("Object"), parent, json["active"].BoolOr(true));
        _place = object.path();
        for (const auto& member : members) {
            Attempt(": " + member.first, [&] { ReadMember(member.first, member.second, object); });
        }
        // Last, since the children take over the layer.
        Attempt(": children", [&] {
            for (const Json& child : json["children"].items()) {
                Attempt("", [&] { ReadObject(child, &object); });
            }
        });
    }

    void ReadMember(std::string_view name, const Json& json, SceneObject& object) {
        // ReadObject handles the first three itself, and null leaves the default in place.
        if (name == "name" || name == "active" || name == "children" || json.isNull()) {
            return;
        }
        if (name == "layer") {
            object.setLayer(ReadLayer(json));
        } else if (name == "position") {
            object.setLocalPosition(Parsed<Vec3>(json));
        } else if (name == "rotation") {
            object.setLocalRotation(Parsed<Quat>(json));
        } else if (name == "scale") {
            object.setLocalScale(ReadScale(json));
        } else if (name == "behaviours") {
            for (const Json& behaviour : json.items()) {
                // The empty step keeps the place but confines the failure: after an unknown
                // behaviour, the rest of the list is still read.
                Attempt("", [&] { AddBehaviour(behaviour, object); });
            }
        } else {
            throw FormatException("An object has no such member.");
        }
    }

    template <class T>
    static T Parsed(const Json& json) {
        T value{};
        ReadValue(json, value);
        return value;
    }

    void AddBehaviour(const Json& json, SceneObject& object) {
        const BehaviourType& type = TypeNamed(json["behaviour"].StringOr(""));
        Behaviour& behaviour = _builder.AddBehaviour(object, type);
        // Queued before `enabled` is read, so that a failure there does not cost the behaviour its
        // fields.
        _unread.push_back({&behaviour, &type, &json});
        behaviour.setEnabled(json["enabled"].BoolOr(behaviour.enabled()));
    }

    const BehaviourType& TypeNamed(std::string_view name) const {
        const BehaviourType* type = _registry.Find(name);
        return type ? *type : throw FormatException(fmt::format("Unknown behaviour \"{}\".", name));
    }

    // Serves behaviours and, through ReadRecord, the records nested in their fields; `owner` is
    // whichever of the two holds the fields.
    void ReadFields(const Json& json, const FieldList& fields, void* owner,
                    std::initializer_list<std::string_view> reserved) {
        for (const auto& member : json.members()) {
            if (std::find(reserved.begin(), reserved.end(), member.first) != reserved.end()) {
                continue;
            }
            Attempt("." + member.first, [&] {
                const Field* field = fields.Find(member.first);
                if (!field) {
                    throw FormatException("Unknown field.");
                }
                field->Read(member.second, owner, *this);
                // Reached only if the field took the value, so names in a rejected value are not
                // noted.
                NoteNames(*field, member.second);
            });
        }
        for (const Field& field : fields.all()) {
            // Asks for the key alone. A key with a faulty value has been reported above and gets
            // no second report.
            if (field.isRequired() && !json.Has(field.name())) {
                _inspector.onProblem(_place + "." + field.name(), "The field must be set.");
            }
        }
    }

    // Goes into lists to any depth: ["a", ["b"]] notes "a" and "b", both at the place of the
    // field.
    void NoteNames(const Field& field, const Json& value) {
        if (!_inspector.onName || field.namedKind().empty()) {
            return;
        }
        if (value.isString() && !value.AsString().empty()) {
            _names.push_back({_place, field.namedKind(), value.AsString(), _behaviour});
        } else if (value.isArray()) {
            for (const Json& item : value.items()) {
                NoteNames(field, item);
            }
        }
    }

    AssetLibrary& assets() const override { return Assets(); }

    void ReadRecord(const Json& json, const FieldList& fields, void* record) override {
        ReadFields(json, fields, record, {});
    }

    Ref<SceneObject> FindObject(std::string_view reference) const override {
        SceneObject* start = &_behaviour->object();
        std::string_view path = reference;
        if (reference.starts_with('/')) {
            start = &start->root();
        } else if (reference.starts_with('#')) {
            // For "#Door/Handle", `end` is 5: "Door" is searched for and "/Handle" remains as the
            // path. Without a slash, `end` is the size and no path remains.
            const std::size_t end = std::min(reference.find('/'), reference.size());
            start = FindNearest(*start, reference.substr(1, end - 1));
            path.remove_prefix(end);
        }
        // A name that was not found leaves `start` null and ends in the same message as a path
        // that leads nowhere.
        const Ref<SceneObject> found = start ? start->Find(path) : nullptr;
        return found ? found : throw FormatException(fmt::format("There is no object \"{}\".", reference));
    }

    Ref<Object> FindBehaviour(std::string_view reference, const std::type_info& wanted,
                              bool (*fits)(const Ref<Behaviour>&)) const override {
        // What follows the last colon names the type: "Door:Hinge" wants a Hinge on "Door".
        // Without a colon the whole text is the path, and the first behaviour that fits is taken.
        const std::size_t colon = reference.rfind(':');
        const BehaviourType* type = colon == reference.npos ? nullptr : &TypeNamed(reference.substr(colon + 1));
        for (const Ref<Behaviour>& behaviour : FindObject(reference.substr(0, colon))->behaviours()) {
            if (fits(behaviour) && (!type || _registry.TypeOf(*behaviour) == type)) {
                return behaviour;
            }
        }
        throw FormatException(fmt::format("There is no {} at \"{}\".", ShortName(wanted), reference));
    }

    const BehaviourRegistry& _registry;
    const TemplateInspector& _inspector;
    SubtreeBuilder& _builder;
    std::vector<UnreadBehaviour> _unread;
    std::vector<NameUse> _names;
    Behaviour* _behaviour = nullptr;
    std::string _place;
};

}  // namespace

void ReadObjects(const Json& json, const TemplateInspector& inspector, SubtreeBuilder& builder) {
    TemplateReader(inspector, builder).Read(json);
}

TemplateInspector LogProblemsOf(std::string_view source) {
    // The lambda owns a copy of the text, since the view may end before the inspector does.
    // `onName` stays empty.
    return {.onProblem = [source = std::string(source)](const std::string& place, const std::string& problem) {
        Console::Error(fmt::format("{}: {}: {}", source, place, problem));
    }};
}

}  // namespace platform
