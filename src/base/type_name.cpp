/*
 * Turns run-time type information into readable class names, cached per thread in their short
 * form.
 */
#include "base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {
namespace {

std::string WithoutScopesAndArguments(std::string_view qualified) {
    std::string name;
    int depth = 0;
    // Colons inside angle brackets do not count: `a::Ref<b::C>` gives `Ref`.
    for (const char c : qualified) {
        if (c == '<' || c == '>') {
            depth += c == '<' ? 1 : -1;
        } else if (depth == 0 && c == ':') {
            name.clear();
        } else if (depth == 0) {
            name += c;
        }
    }
    return name;
}

}  // namespace

std::string QualifiedName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`; on failure it returns null and the raw
    // name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

const std::string& ShortName(const std::type_info& type) {
    // Needs no lock. Returned references survive rehashing, but not the end of their thread.
    thread_local std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        entry->second = WithoutScopesAndArguments(QualifiedName(type));
    }
    return entry->second;
}

}  // namespace platform
