// Reading and taking from lists without failing on what is not there, and their text form for the log.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "base/format.h"

namespace calverin {

/// A value-initialised element (empty, zero) when the index is outside the list.
template <class List>
typename List::value_type ElementAt(const List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : typename List::value_type{};
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

/// Removes and returns the last element; a value-initialised one from an empty list.
template <class List>
typename List::value_type Pop(List& list) {
    if (list.empty()) {
        return {};
    }
    auto last = std::move(list.back());
    list.pop_back();
    return last;
}

/// Removes and returns the first element; a value-initialised one from an empty list.
template <class List>
typename List::value_type Shift(List& list) {
    if (list.empty()) {
        return {};
    }
    auto first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

/// The first object of the list that is a `T`, or empty.
template <class T, class List>
Ref<T> GetElementOfChildType(const List& list) {
    for (const auto& element : list) {
        if (Ref<T> match = TryAs<T>(element)) {
            return match;
        }
    }
    return nullptr;
}

/// "[a, b, c]"
template <class List>
std::string GetStringRepresentation(const List& list) {
    return "[" + Join(list, ", ") + "]";
}

/// The type and number of the elements: "IMission[3]".
template <class T>
std::string GetShortStringRepresentation(const std::vector<Ref<T>>& list) {
    return Concat(ShortName<T>(), "[", list.size(), "]");
}

}  // namespace calverin
