/*
 * Checks and keeps the texts of a newspaper, prints them together with its pictures, and empties
 * it on disposal.
 */
#include "story/chapter/newspaper.h"

#include "base/format.h"

namespace calverin {

// The checks run in the order of the fields, so with both the title and the author empty it is
// "localizedTitle" that gets reported.
Newspaper::Newspaper(std::string uid, std::string localizedTitle, std::string localizedArticle,
                     std::string localizedAuthorName)
    : _uid(RequireNotEmpty(std::move(uid), "uid")),
      _localizedTitle(RequireNotEmpty(std::move(localizedTitle), "localizedTitle")),
      _localizedArticle(RequireNotEmpty(std::move(localizedArticle), "localizedArticle")),
      _localizedAuthorName(RequireNotEmpty(std::move(localizedAuthorName), "localizedAuthorName")) {}

std::string Newspaper::ToString() const {
    return Concat("Newspaper{uid=", _uid, ", localizedTitle=", _localizedTitle,
                  ", localizedArticle=", _localizedArticle, ", localizedAuthorName=", _localizedAuthorName,
                  ", logoImageRes=", _logoImageRes, ", articleImageRes=", _articleImageRes, "}");
}

void Newspaper::DoManagedDispose() {
    _uid.clear();
    _localizedTitle.clear();
    _localizedArticle.clear();
    _localizedAuthorName.clear();
    // Drops this model's references to the pictures; no unload call is made here.
    _logoImageRes = nullptr;
    _articleImageRes = nullptr;
}

}  // namespace calverin
