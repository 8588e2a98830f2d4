// The built-in economy: everything that is on sale, and the prizes of chapters and of the daily bonus.
#pragma once

#include <span>
#include <vector>

#include "economy/prizes/prize_data.h"
#include "economy/products/product_data.h"

namespace calverin {

namespace SQLiteProductsGeneratedData {

/// Real-money products cost 0 here: the store gives their prices.
std::span<const ProductData> products();

}  // namespace SQLiteProductsGeneratedData

namespace SQLitePrizesGeneratedData {

using PrizesByChapter = std::vector<std::vector<PrizeData>>;

/// By season, the first at index 0.
std::span<const PrizesByChapter> investigationCompleted();

/// One prize for each day of a series.
std::span<const PrizeData> dailyBonus();

}  // namespace SQLitePrizesGeneratedData
}  // namespace calverin
