/*
 * Compares the shop's products and the prize tables with fixed values. Products are requested from
 * the info service by type, while prizes are read straight from the generated tables. Several
 * fields are joined into one text, so that a mismatch shows the whole row at once.
 */
#include "service/catalogue/catalogue.h"
#include "service/requests_fixture.h"

namespace calverin {
namespace {

class Catalogue : public RequestsFixture {
protected:
    // Returns the list by value, so it outlives the response it was read from.
    std::vector<ProductData> Products(PurchaseItemType type) {
        return Ask(info(), &IInfoService::LoadProducts, type).data().As<ListResponseData<ProductData>>().list;
    }
};

TEST_F(Catalogue, TheShopOffersWhatTheCatalogueLists) {
    // None does not narrow the request: it yields the products of all types together.
    EXPECT_EQ(Products(PurchaseItemType::None).size(), 17u);

    std::vector<std::string> packs;
    for (const ProductData& pack : Products(PurchaseItemType::CoinPack)) {
        // std::get throws if the product holds another kind of data, so the kind is checked along
        // with the values.
        const auto& coins = std::get<CoinPackData>(pack.data);
        packs.push_back(Concat(pack.purchaseItem.uid, " ", coins.amountCoins, " ", coins.badge, " ",
                               pack.purchaseItem.price.value, " ", pack.purchaseItem.price.currency.code));
    }
    EXPECT_EQ(packs, (std::vector<std::string>{
                         "calverin.coins.pack_1 1000 None 0 RUB", "calverin.coins.pack_2 5500 None 0 RUB",
                         "calverin.coins.pack_3 12000 Bestseller 0 RUB", "calverin.coins.pack_4 25000 BestDeal 0 RUB",
                         "calverin.coins.pack_5 53000 None 0 RUB", "calverin.coins.pack_6 150000 None 0 RUB"}));

    // Kept in a variable because the iterators below must all belong to one list, and each request
    // returns another.
    const std::vector<ProductData> boosters = Products(PurchaseItemType::Booster);
    const auto hammer = std::find_if(boosters.begin(), boosters.end(), [](const ProductData& product) {
        return product.purchaseItem.uid == "calverin.booster.hammer";
    });
    ASSERT_NE(hammer, boosters.end());
    EXPECT_EQ(
        Concat(hammer->count, " ", hammer->purchaseItem.price.value, " ", hammer->purchaseItem.price.currency.type, " ",
               std::get<BoosterData>(hammer->data).type, " ", std::get<BoosterData>(hammer->data).availabilityLevel),
        "3 1500 Coins Hammer 8");

    const ProductData speedUp = Products(PurchaseItemType::SpeedUpAction).at(0);
    EXPECT_EQ(Concat(speedUp.purchaseItem.price.value, " ", speedUp.purchaseItem.price.shiftStep), "1000 100");
    // The duration is in seconds: 24 * 3600 = 86400, one day.
    EXPECT_EQ(std::get<std::uint32_t>(Products(PurchaseItemType::UnlimitedLives).at(0).data), 24u * 3600);
}

TEST_F(Catalogue, PrizesFollowTheChapterAndTheDayOfTheSeries) {
    const auto& season = SQLitePrizesGeneratedData::investigationCompleted();
    // Has to hold before season[0] is read below.
    ASSERT_EQ(season.size(), 1u);
    EXPECT_EQ(season[0].at(3), (std::vector{PrizeData::Coins(1500), PrizeData::Booster(BoosterType::Moves, 3),
                                            PrizeData::Booster(BoosterType::Explosive, 1)}));
    EXPECT_EQ(SQLitePrizesGeneratedData::dailyBonus().size(), 5u);
    // Index 3 is the fourth of the five days.
    EXPECT_EQ(SQLitePrizesGeneratedData::dailyBonus()[3], PrizeData::UnlimitedLives(60));
}

}  // namespace
}  // namespace calverin
