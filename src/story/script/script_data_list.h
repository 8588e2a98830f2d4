// A list as a chapter script wrote it: absent where the script left it out, with an empty entry where it put nil.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/format.h"

namespace calverin {

template <class Data>
using ScriptDataList = std::optional<std::vector<std::optional<Data>>>;

template <class Data>
std::string DataListText(const ScriptDataList<Data>& list) {
    return list ? Join(*list, ", ") : "null";
}

}  // namespace calverin
