// The switches of experiments. Each is set for the whole run.
#pragma once

namespace calverin {

struct ABTest {
    /// Whether crystals, and their goal icons, are drawn from the "Element" art.
    static constexpr bool useNewElements = true;
};

}  // namespace calverin
