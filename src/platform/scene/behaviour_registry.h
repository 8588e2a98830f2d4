// Maps the behaviour and field names of templates and scenes to code.
//
// A class lists its fields, one line each (the kinds of field and their JSON are in fields.h):
//
//   static void DescribeFields(FieldList& fields);  // public; leave it out when there is no field to add
//
//   void Lantern::DescribeFields(FieldList& fields) {
//       View::DescribeFields(fields);
//       fields.Add("brightness", &Lantern::_brightness);
//       fields.Add("flame", &Lantern::_flame).Required();
//       fields.Add("hint", &Lantern::_hint).Names("text");
//   }
//
// and its subsystem registers it: `registry.Add<Lantern>("Lantern");`
//
// A template (".prefab") is the JSON of one object. Every member may be left out:
//
//   { "name": "Lantern", "active": true, "layer": "UI",   // a layer's name or number; by default the parent's
//     "position": [x, y, z],                              // local; z may be left out
//     "rotation": [x, y, z],                              // Euler degrees, or one number for z
//     "scale": [x, y, z],                                 // z may be left out, or one number for all three
//     "behaviours": [{"behaviour": "Lantern", "enabled": true, "brightness": 0.5, "flame": "Glass/Flame"}],
//     "children": [{"name": "Glass", "children": [{"name": "Flame"}]}] }
//
// A scene (".scene") has the same form. Its children become roots, and it has no behaviours of its own.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/behaviour.h"
#include "platform/scene/fields.h"

namespace platform {

struct BehaviourType {
    std::string name;
    Ref<Behaviour> (*make)();
    FieldList fields;
};

class BehaviourRegistry {
public:
    /// Throws when the name or the class is registered already, unless together.
    template <class T>
    void Add(std::string name) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        Add(
            std::move(name), typeid(T), []() -> Ref<Behaviour> { return Make<T>(); }, &T::DescribeFields);
    }

    /// Null when there is none.
    const BehaviourType* Find(std::string_view name) const;
    const BehaviourType* TypeOf(const Behaviour& behaviour) const;

    const std::map<std::string, BehaviourType, std::less<>>& types() const { return _byName; }

private:
    void Add(std::string name, std::type_index type, Ref<Behaviour> (*make)(), void (*describe)(FieldList&));

    std::map<std::string, BehaviourType, std::less<>> _byName;
    std::unordered_map<std::type_index, const BehaviourType*> _byClass;
};

}  // namespace platform
