// What the editor's substitutes refuse.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/exceptions.h"
#include "editor/match3_settings.h"

namespace calverin::editor {

/// Runs each operation and expects it to be refused as not implemented, with `message`.
inline void ExpectRefused(const std::vector<std::pair<std::string, std::function<void()>>>& operations,
                          std::string_view message = kNotNeeded) {
    for (const auto& [name, operation] : operations) {
        try {
            operation();
            ADD_FAILURE() << name << " was not refused";
        } catch (const NotImplementedException& refusal) {
            EXPECT_EQ(std::string_view(refusal.what()), message) << name;
        }
    }
}

}  // namespace calverin::editor
