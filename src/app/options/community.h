// The community links that the options carry, and the factory that turns the options' record of one into a model.
#pragma once

#include <string>

#include "core/models/model.h"

namespace platform {
class Sprite;
}

namespace calverin {

template <class Data>
class IResource;
struct CommunityData;

class ICommunity : public virtual IModel {
public:
    virtual int communityId() const = 0;
    virtual const std::string& localizedTitle() const = 0;
    virtual const std::string& localizedDesc() const = 0;
    virtual const std::string& url() const = 0;

    /// Empty until the icons have been asked for.
    virtual const Ref<IResource<Sprite>>& iconRes() const = 0;
    virtual void setIconRes(Ref<IResource<Sprite>> icon) = 0;
};

/// Implemented where the texts are, which give the models their titles.
class ICommunityFactory : public virtual IDisposable {
public:
    /// With its texts in the language that is current now.
    virtual Ref<ICommunity> CreateCommunity(const CommunityData& communityData) = 0;
};

}  // namespace calverin
