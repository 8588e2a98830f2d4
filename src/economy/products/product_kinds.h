// The kinds of products, one interface for each `PurchaseItemType`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/models/model_list.h"
#include "economy/products/product.h"
#include "resources/image_model.h"

namespace calverin {

/// The icon is filled in by whoever shows the product.
class IIconProduct : public virtual IProduct, public virtual IIconModel {};
class IImageProduct : public virtual IProduct, public virtual IImageModel {};

class IDescProduct : public virtual IProduct {
public:
    virtual const std::string& localizedDesc() const = 0;
};

class ICoinPackProduct : public virtual IIconProduct {
public:
    virtual ProductBadge badge() const = 0;
    virtual std::uint32_t amountCoins() const = 0;
};

class IRestoreLivesProduct : public virtual IProduct {};

class IUnlimitedLivesProduct : public virtual IIconProduct {
public:
    virtual std::uint32_t timeSeconds() const = 0;
};

class IBoosterProduct : public virtual IIconProduct, public virtual IDescProduct, public virtual IImageProduct {
public:
    virtual int count() const = 0;
    virtual BoosterType type() const = 0;
    virtual int availabilityLevel() const = 0;
    /// The player's next level is the availability level or a later one.
    virtual bool isAvailable() const = 0;
    /// The player's next level is the availability level.
    virtual bool IsUnlockAvailable() const = 0;
};

class IKitOfMovesExtendedProduct : public virtual IIconProduct,
                                   public virtual IDescProduct,
                                   public virtual IImageProduct {
public:
    using Icons = IModelList<Ref<IResource<Sprite>>>;

    virtual int numMoves() const = 0;
    virtual const std::vector<BoosterType>& listBoosterTypes() const = 0;
    virtual const std::vector<ComboType>& listBonusTypes() const = 0;
    /// Of the boosters and then the bonuses; absent until they have been loaded.
    virtual const Ref<Icons>& icons() const = 0;
    virtual void setIcons(Ref<Icons> icons) = 0;
};

/// An object for which a product is made and sold on its own: a mission action, whose timer can be sped up.
class IProductTarget : public virtual Object {
public:
    virtual std::string targetUid() const = 0;
    virtual void SetProduct(const Ref<IProduct>& product) = 0;
    /// Whether buying the product would still do anything: false once the timer has ended.
    virtual bool isProductNeeded() const = 0;
};

class IProductWithTarget : public virtual IProduct {
public:
    virtual Ref<IProductTarget> GetTarget() const = 0;
};

/// Bound by the investigation, whose product the speed-up is.
class ISpeedUpProductFactory : public virtual Object {
public:
    /// Throws `ArgumentException` for a target that is no mission action.
    virtual Ref<IProductWithTarget> CreateSpeedUpActionTimerProduct(Ref<IPurchaseItem> item,
                                                                    const Ref<IProductTarget>& action) = 0;
};

/// The coins of a coin pack; -1 for any other product.
int GetAmountCoins(const IProduct& product);

}  // namespace calverin
