// The links to the game's community pages, which the settings window lists.
#pragma once

#include <string>

#include "app/options/community.h"
#include "core/feature/factory.h"
#include "core/models/model.h"
#include "platform/render/sprite.h"
#include "resources/resource.h"

namespace calverin {

class ILocalizationManager;

// One community entry. Its id, texts and link are set in the constructor and have no setters; only
// the icon can change afterwards.
class Community final : public Model, public ICommunity {
public:
    /// No text may be empty.
    Community(int communityId, std::string localizedTitle, std::string localizedDesc, std::string url);

    int communityId() const override { return _communityId; }
    const std::string& localizedTitle() const override { return _localizedTitle; }
    const std::string& localizedDesc() const override { return _localizedDesc; }
    const std::string& url() const override { return _url; }

    // Null until setIconRes is called, and null again after disposal, so callers must check it
    // before use.
    const Ref<IResource<Sprite>>& iconRes() const override { return _iconRes; }
    void setIconRes(Ref<IResource<Sprite>> icon) override { _iconRes = std::move(icon); }

    std::string ToString() const override { return "Community{}"; }

private:
    // Lets go of this object's hold on the icon. The texts stay readable.
    void DoManagedDispose() override { _iconRes = nullptr; }

    int _communityId;
    std::string _localizedTitle;
    std::string _localizedDesc;
    std::string _url;
    Ref<IResource<Sprite>> _iconRes;
};

class CommunityFactory final : public Factory, public ICommunityFactory {
public:
    using Inject = Deps<ILocalizationManager>;
    explicit CommunityFactory(ILocalizationManager& localizationManager) : _texts(localizationManager) {}

    Ref<ICommunity> CreateCommunity(const CommunityData& communityData) override;

private:
    // Held by reference and not owned, so the localization manager must outlive the factory.
    // Communities already made keep their own strings and don't need it.
    ILocalizationManager& _texts;
};

}  // namespace calverin
