// The switches of experiments. Each is set for the whole run.
#pragma once

namespace calverin::ABTest {

/// Whether crystals, and their goal icons, are drawn from the "Element" art.
inline constexpr bool useNewElements = true;

}  // namespace calverin::ABTest
