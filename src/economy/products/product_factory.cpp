/*
 * Builds product models from catalogue records. `CreateProductByData` makes the purchase item
 * first; its type picks the product class and, through `GetData`, the kind of data the record must
 * carry. Speed-ups need a target, so they go through `CreateProductWithTargetByData`, which leaves
 * the making to a separate factory. `ProductUtil::GetType` stands apart and works from the uid's
 * words alone.
 */
#include "economy/products/product_factory.h"

#include "base/text.h"
#include "economy/player/player_controller.h"
#include "economy/products/product_base.h"
#include "economy/products/purchase_item.h"
#include "localization/lang_util.h"
#include "support/collections/lists.h"

namespace calverin {
namespace {

// The icon is empty until someone sets it, since products are created before their pictures are
// attached.
class IconProduct : public Product, public virtual IIconProduct {
public:
    Ref<IResource<Sprite>> iconRes() const override { return _iconRes; }
    void setIconRes(Ref<IResource<Sprite>> resource) override { _iconRes = std::move(resource); }

protected:
    using Product::Product;

private:
    Ref<IResource<Sprite>> _iconRes;
};

/// A product that a window presents with a picture and a few words.
class DescribedProduct : public IconProduct, public virtual IDescProduct, public virtual IImageProduct {
public:
    const std::string& localizedDesc() const override { return _localizedDesc; }
    Ref<IResource<Sprite>> imageRes() const override { return _imageRes; }
    void setImageRes(Ref<IResource<Sprite>> resource) override { _imageRes = std::move(resource); }

protected:
    // The text is resolved once, here, and has no setter, so a product keeps the wording it was
    // built with. An empty text is refused.
    DescribedProduct(Ref<IPurchaseItem> item, std::string localizedDesc)
        : IconProduct(std::move(item)), _localizedDesc(RequireNotEmpty(std::move(localizedDesc), "localizedDesc")) {}

private:
    std::string _localizedDesc;
    Ref<IResource<Sprite>> _imageRes;
};

class CoinPackProduct final : public IconProduct, public ICoinPackProduct {
public:
    CoinPackProduct(Ref<IPurchaseItem> item, CoinPackData data) : IconProduct(std::move(item)), _data(data) {}

    ProductBadge badge() const override { return _data.badge; }
    std::uint32_t amountCoins() const override { return _data.amountCoins; }

    std::string ToString() const override {
        return Concat("CoinPackProduct{purchaseItem=", purchaseItem(), ", amountCoins=", amountCoins(), "}");
    }

private:
    CoinPackData _data;
};

class RestoreLivesProduct final : public Product, public IRestoreLivesProduct {
public:
    explicit RestoreLivesProduct(Ref<IPurchaseItem> item) : Product(std::move(item)) {}

    std::string ToString() const override { return Concat("RestoreLivesProduct{purchaseItem=", purchaseItem(), "}"); }
};

class UnlimitedLivesProduct final : public IconProduct, public IUnlimitedLivesProduct {
public:
    UnlimitedLivesProduct(Ref<IPurchaseItem> item, std::uint32_t timeSeconds)
        : IconProduct(std::move(item)), _timeSeconds(timeSeconds) {
        // Zero is refused here, so `timeSeconds` is positive for every finished product.
        if (timeSeconds == 0) {
            throw ArgumentOutOfRangeException("timeSeconds");
        }
    }

    std::uint32_t timeSeconds() const override { return _timeSeconds; }

    std::string ToString() const override {
        return Concat("UnlimitedLivesProduct{purchaseItem=", purchaseItem(), ", timeSeconds=", _timeSeconds, "}");
    }

private:
    std::uint32_t _timeSeconds;
};

// Availability is worked out from the player's level on each call and not stored, so it follows
// the player without any update of the product. No change is announced for it here.
class BoosterProduct final : public DescribedProduct, public IBoosterProduct {
public:
    // The description comes from the booster's type, as its record carries no text. The player is
    // required at construction although it is held weakly afterwards.
    BoosterProduct(Ref<IPurchaseItem> item, const Ref<IPlayer>& player, BoosterData data, int count)
        : DescribedProduct(std::move(item), LangUtil::GetBoosterDesc(data.type).ToString()),
          _player(Require(player, "player")),
          _data(data),
          _count(count) {}

    int count() const override { return _count; }
    BoosterType type() const override { return _data.type; }
    int availabilityLevel() const override { return _data.availabilityLevel; }
    // With an availability level of 5, a player at level 4 has a next level of 5 and may use the
    // booster; a player at level 3 may not.
    bool isAvailable() const override { return nextLevel() >= availabilityLevel(); }
    // True at exactly one player level: for 5 that is level 4. At level 5 the booster is still
    // available, but this is false.
    bool IsUnlockAvailable() const override { return nextLevel() == availabilityLevel(); }

    std::string ToString() const override {
        return Concat("BoosterProduct{purchaseItem=", purchaseItem(), ", type=", type(), ", count=", _count,
                      ", availabilityLevel=", availabilityLevel(), "}");
    }

private:
    // Reads through the weak reference, so the player must still be alive whenever availability is
    // asked for.
    int nextLevel() const { return _player->level() + 1; }

    /// Weak, since the player's inventory holds this product.
    Weak<IPlayer> _player;
    BoosterData _data;
    int _count;
};

class KitOfMovesExtendedProduct final : public DescribedProduct, public IKitOfMovesExtendedProduct {
public:
    KitOfMovesExtendedProduct(Ref<IPurchaseItem> item, const KitOfMovesExtendedData& data, int numMoves)
        : DescribedProduct(std::move(item), LocalizedString(data.localizedDescKey).ToString()),
          _data(data),
          _numMoves(numMoves) {
        // A kit without moves is refused, so `numMoves` is at least 1 for every finished product.
        if (numMoves < 1) {
            throw ArgumentOutOfRangeException("numMoves", "numMoves less than one");
        }
    }

    int numMoves() const override { return _numMoves; }
    const std::vector<BoosterType>& listBoosterTypes() const override { return _data.listBoosterTypes; }
    const std::vector<ComboType>& listBonusTypes() const override { return _data.listBonusTypes; }
    // Returns a reference to the field itself, empty until `setIcons`. Copy the `Ref` to keep the
    // icons past a later `setIcons`.
    const Ref<Icons>& icons() const override { return _icons; }
    void setIcons(Ref<Icons> icons) override { _icons = std::move(icons); }

    std::string ToString() const override {
        return Concat("KitOfMovesExtendedProduct{purchaseItem=", purchaseItem(), ", numMoves=", _numMoves,
                      ", listBoosterTypes=", GetStringRepresentation(listBoosterTypes()),
                      ", listBonusTypes=", GetStringRepresentation(listBonusTypes()),
                      ", localizedDesc=", localizedDesc(), "}");
    }

private:
    KitOfMovesExtendedData _data;
    int _numMoves;
    Ref<Icons> _icons;
};

// Returns a reference into `data`, so it lives no longer than the record; the products copy what
// they keep. Without this check a record whose type and data disagree would reach a constructor.
template <class TData>
const TData& GetData(const ProductData& data) {
    if (const TData* kindData = std::get_if<TData>(&data.data)) {
        return *kindData;
    }
    // The lambda is instantiated for the alternative actually held, which lets the error name both
    // the expected and the found type.
    const std::string got = std::visit([]<class T>(const T&) { return ShortName<T>(); }, data.data);
    throw ArgumentException(Concat("Invalid data type. Expected: ", ShortName<TData>(), ", got: ", got), "data");
}

}  // namespace

int GetAmountCoins(const IProduct& product) {
    const auto* pack = dynamic_cast<const ICoinPackProduct*>(&product);
    // -1 marks a product that is not a coin pack, which keeps it apart from a pack of 0 coins.
    return pack ? static_cast<int>(pack->amountCoins()) : -1;
}

PurchaseItemType ProductUtil::GetType(std::string_view uid) {
    const auto words = Split(uid, '.');
    // Exactly three words are needed: "calverin.coins" throws, while "calverin.coins.x" passes and
    // yields `CoinPack`.
    if (words.size() != 3 || words[0] != "calverin") {
        throw ArgumentException("Invalid uid format. Should be calverin.{type}.{item_id}", "uid");
    }
    // The "lives" word stands for two types, so those rows also name the item word; the others
    // accept any item.
    constexpr struct {
        std::string_view typeWord;
        /// Empty for any.
        std::string_view itemWord;
        PurchaseItemType type;
    } kTypes[] = {
        {"coins", "", PurchaseItemType::CoinPack},
        {"booster", "", PurchaseItemType::Booster},
        {"add_moves", "", PurchaseItemType::KitOfMovesExtended},
        {"lives", "unlimited", PurchaseItemType::UnlimitedLives},
        {"lives", "restore", PurchaseItemType::RestoreLives},
    };
    for (const auto& [typeWord, itemWord, type] : kTypes) {
        // "calverin.lives.restore" fails the "unlimited" row and matches the next.
        // "calverin.lives.other" matches neither and ends as `None`.
        if (words[1] == typeWord && (itemWord.empty() || words[2] == itemWord)) {
            return type;
        }
    }
    return PurchaseItemType::None;
}

Ref<IProduct> ProductFactory::CreateProductByData(const ProductData& data) const {
    const Ref<IPurchaseItem> item = Make<PurchaseItem>(data.purchaseItem);
    switch (item->type()) {
        case PurchaseItemType::CoinPack:
            return Make<CoinPackProduct>(item, GetData<CoinPackData>(data));
        case PurchaseItemType::UnlimitedLives:
            return Make<UnlimitedLivesProduct>(item, GetData<std::uint32_t>(data));
        case PurchaseItemType::RestoreLives:
            return Make<RestoreLivesProduct>(item);
        case PurchaseItemType::Booster:
            // Binds the product to the player who is current now; a later change of the current
            // player does not reach it. `count` is the size of the pack here.
            return Make<BoosterProduct>(item, _players.current(), GetData<BoosterData>(data), data.count);
        case PurchaseItemType::KitOfMovesExtended:
            // The same `count` field means moves for a kit. The cases above the booster ignore it.
            return Make<KitOfMovesExtendedProduct>(item, GetData<KitOfMovesExtendedData>(data), data.count);
        // `SpeedUpAction` ends here too, because it cannot be built without a target.
        default:
            throw ArgumentException(Concat("Not defined model creation for type: ", item->type()), "data");
    }
}

Ref<IProductWithTarget> ProductFactory::CreateProductWithTargetByData(const ProductData& data,
                                                                      const Ref<IProductTarget>& target) const {
    const Ref<IPurchaseItem> item = Make<PurchaseItem>(data.purchaseItem);
    // Checked before anything is made, so a record of another type leaves the target untouched.
    if (item->type() != PurchaseItemType::SpeedUpAction) {
        throw ArgumentException(Concat("Not compatible target for type: ", item->type()), "type");
    }
    Ref<IProductWithTarget> product =
        Resolve<ISpeedUpProductFactory>()->CreateSpeedUpActionTimerProduct(item, Require(target, "target"));
    // Comes after the product is made, so a failure in the factory leaves the target with what it
    // had. The target and the caller receive the same object.
    target->SetProduct(product);
    return product;
}

}  // namespace calverin
