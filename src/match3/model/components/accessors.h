// Expands a component table into ids and accessors. For a record `Portal` and a flag `Crystal` an entity gets
//
//   portal()  hasPortal()  AddPortal(type, target)  ReplacePortal(type, target)  RemovePortal()
//   isCrystal()  setCrystal(value)
//
// and, only where the row is marked `ecs::kWrittenInPlace`, `portalInPlace()` for a change that no group or collector
// sees. `Add` and `Replace` take every field in order, or a braced record. For a unique record `Field` and a unique
// flag `Shuffle` the context also gets
//
//   fieldEntity()  field()  hasField()  SetField(width, height)  ReplaceField(width, height)  RemoveField()
//   shuffleEntity()  isShuffle()  setShuffle(value)
//
// where removing or clearing destroys the whole entity that carries the component.
#pragma once

#include <utility>

#include "platform/ecs/component.h"

#define CALVERIN_COMPONENT_ID(Name, ...) Name,
#define CALVERIN_COMPONENT_IDS(TABLE) \
    TABLE(CALVERIN_COMPONENT_ID, CALVERIN_COMPONENT_ID, CALVERIN_COMPONENT_ID, CALVERIN_COMPONENT_ID)

#define CALVERIN_FROM_FIELDS(Operation, Name)                                           \
    template <class... Fields>                                                          \
    auto Operation##Name(Fields&&... fields)                                            \
        ->decltype(Operation##Name(Name##Component{std::forward<Fields>(fields)...})) { \
        return Operation##Name(Name##Component{std::forward<Fields>(fields)...});       \
    }

#define CALVERIN_ENTITY_FLAG(Name, ...)    \
    bool is##Name() const {                \
        return Has(ComponentId::Name);     \
    }                                      \
    void set##Name(bool value) {           \
        SetFlag(ComponentId::Name, value); \
    }

#define CALVERIN_ENTITY_RECORD(Name, name)                                      \
    ecs::RecordView<Name##Component> name() const {                             \
        return *static_cast<const Name##Component*>(Stored(ComponentId::Name)); \
    }                                                                           \
    bool has##Name() const {                                                    \
        return Has(ComponentId::Name);                                          \
    }                                                                           \
    void Add##Name(Name##Component record) {                                    \
        Add(ComponentId::Name, &record);                                        \
    }                                                                           \
    void Replace##Name(Name##Component record) {                                \
        Replace(ComponentId::Name, &record);                                    \
    }                                                                           \
    void Remove##Name() {                                                       \
        Remove(ComponentId::Name);                                              \
    }                                                                           \
    CALVERIN_FROM_FIELDS(Add, Name)                                             \
    CALVERIN_FROM_FIELDS(Replace, Name)

// Only a row marked `ecs::kWrittenInPlace` gets `nameInPlace()`, and the runtime refuses to index such a component.
#define CALVERIN_ENTITY_DATA(Name, name, ...)                                          \
    CALVERIN_ENTITY_RECORD(Name, name)                                                 \
    template <bool kInPlace = (ecs::Markers{__VA_ARGS__} & ecs::kWrittenInPlace) != 0> \
    requires kInPlace Name##Component& name##InPlace() {                               \
        return *static_cast<Name##Component*>(Stored(ComponentId::Name));              \
    }

#define CALVERIN_ENTITY_UNIQUE_DATA(Name, name, ...) CALVERIN_ENTITY_RECORD(Name, name)

#define CALVERIN_ENTITY_ACCESSORS(TABLE) \
    TABLE(CALVERIN_ENTITY_FLAG, CALVERIN_ENTITY_DATA, CALVERIN_ENTITY_FLAG, CALVERIN_ENTITY_UNIQUE_DATA)

#define CALVERIN_CONTEXT_NOTHING(...)

#define CALVERIN_CONTEXT_FLAG(Name, name, ...)   \
    EntityType* name##Entity() const {           \
        return FindUnique(ComponentId::Name);    \
    }                                            \
    bool is##Name() const {                      \
        return name##Entity() != nullptr;        \
    }                                            \
    void set##Name(bool value) {                 \
        SetUniqueFlag(ComponentId::Name, value); \
    }

#define CALVERIN_CONTEXT_DATA(Name, name, ...)        \
    EntityType* name##Entity() const {                \
        return FindUnique(ComponentId::Name);         \
    }                                                 \
    ecs::RecordView<Name##Component> name() const {   \
        return GetUnique(ComponentId::Name).name();   \
    }                                                 \
    bool has##Name() const {                          \
        return name##Entity() != nullptr;             \
    }                                                 \
    EntityType& Set##Name(Name##Component record) {   \
        return SetUnique(ComponentId::Name, &record); \
    }                                                 \
    void Replace##Name(Name##Component record) {      \
        ReplaceUnique(ComponentId::Name, &record);    \
    }                                                 \
    void Remove##Name() {                             \
        GetUnique(ComponentId::Name).Destroy();       \
    }                                                 \
    CALVERIN_FROM_FIELDS(Set, Name)                   \
    CALVERIN_FROM_FIELDS(Replace, Name)

#define CALVERIN_CONTEXT_ACCESSORS(TABLE) \
    TABLE(CALVERIN_CONTEXT_NOTHING, CALVERIN_CONTEXT_NOTHING, CALVERIN_CONTEXT_FLAG, CALVERIN_CONTEXT_DATA)
