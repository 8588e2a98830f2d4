// The front page that closes a chapter.
#pragma once

#include <string>

#include "core/models/model.h"
#include "resources/icon_model.h"

namespace calverin {

// Joins four texts that have getters alone with two pictures that can be replaced during the
// paper's life.
class INewspaper : public virtual IModel {
public:
    /// Names the paper, and so its logo.
    virtual const std::string& uid() const = 0;
    virtual const std::string& localizedTitle() const = 0;
    virtual const std::string& localizedArticle() const = 0;
    virtual const std::string& localizedAuthorName() const = 0;

    /// Both pictures are loaded only while the paper is on show.
    virtual const Ref<IResource<Sprite>>& logoImageRes() const = 0;
    // The new value is stored unchecked, so null is accepted and leaves the paper without a logo.
    virtual void setLogoImageRes(Ref<IResource<Sprite>> resource) = 0;
    virtual const Ref<IResource<Sprite>>& articleImageRes() const = 0;
    virtual void setArticleImageRes(Ref<IResource<Sprite>> resource) = 0;
};

class Newspaper final : public Model, public INewspaper {
public:
    /// Refuses an empty text.
    Newspaper(std::string uid, std::string localizedTitle, std::string localizedArticle,
              std::string localizedAuthorName);

    // The getters return references into this model: they must not outlive it, and after disposal
    // they show empty texts.
    const std::string& uid() const override { return _uid; }
    const std::string& localizedTitle() const override { return _localizedTitle; }
    const std::string& localizedArticle() const override { return _localizedArticle; }
    const std::string& localizedAuthorName() const override { return _localizedAuthorName; }
    const Ref<IResource<Sprite>>& logoImageRes() const override { return _logoImageRes; }
    void setLogoImageRes(Ref<IResource<Sprite>> resource) override { _logoImageRes = std::move(resource); }
    const Ref<IResource<Sprite>>& articleImageRes() const override { return _articleImageRes; }
    void setArticleImageRes(Ref<IResource<Sprite>> resource) override { _articleImageRes = std::move(resource); }

    std::string ToString() const override;

private:
    void DoManagedDispose() override;

    // Filled by the constructor, which allows no empty one, and changed after that only by
    // disposal. C++ initialises fields in the order of declaration, so this order is also that of
    // the checks.
    std::string _uid;
    std::string _localizedTitle;
    std::string _localizedArticle;
    std::string _localizedAuthorName;
    // Null until its setter is called, as the constructor takes no pictures, and null again after
    // disposal.
    Ref<IResource<Sprite>> _logoImageRes;
    Ref<IResource<Sprite>> _articleImageRes;
};

}  // namespace calverin
