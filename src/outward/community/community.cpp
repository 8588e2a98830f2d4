/*
 * Turns a community's data record into an object for display, looking up its title and description
 * by key as it is created.
 */
#include "outward/community/community.h"

#include "app/options/options_data.h"
#include "localization/localization_manager.h"

namespace calverin {

Community::Community(int communityId, std::string localizedTitle, std::string localizedDesc, std::string url)
    : _communityId(communityId),
      _localizedTitle(RequireNotEmpty(std::move(localizedTitle), "localizedTitle")),
      _localizedDesc(RequireNotEmpty(std::move(localizedDesc), "localizedDesc")),
      _url(RequireNotEmpty(std::move(url), "url")) {}

Ref<ICommunity> CommunityFactory::CreateCommunity(const CommunityData& communityData) {
    // The looked-up text is stored in the object, so a later change of language doesn't reach
    // communities that already exist; they have to be created again.
    std::string title = _texts.GetString(communityData.localizedTitleKey);
    std::string description = _texts.GetString(communityData.localizedDescKey);
    return Make<Community>(communityData.communityId, std::move(title), std::move(description), communityData.url);
}

}  // namespace calverin
