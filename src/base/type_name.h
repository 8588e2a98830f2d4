// The names of classes, as log lines and error texts show them.
#pragma once

#include <string>
#include <typeinfo>

namespace platform {

/// The name without namespaces, enclosing classes or template arguments: "TaskQueue".
const std::string& ShortName(const std::type_info& type);

/// The name as the compiler spells it: "calverin::TaskQueue".
std::string QualifiedName(const std::type_info& type);

template <class T>
const std::string& ShortName() {
    return ShortName(typeid(T));
}

}  // namespace platform
