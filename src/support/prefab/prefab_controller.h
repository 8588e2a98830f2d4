// The one place where the template of an asset becomes a live object. The template must be in a bundle that is held.
#pragma once

#include "app/engine/object_manager.h"
#include "core/feature/controller.h"
#include "resources/resource_variant.h"

namespace platform {
class Template;
}

namespace calverin {

class IPathResolver;
class IResourceController;

/// A template that is not to be had throws `InvalidOperationException`. No copy is linked to its asset.
class IPrefabController : public virtual IController {
public:
    virtual ResourceVariant resourceVariant() const = 0;
    // The helpers arrive here and not through a constructor, so nothing can be instantiated before
    // this call.
    virtual void Setup(IResourceController& resourceController, IObjectManager& objectManager,
                       IPathResolver& pathResolver) = 0;

    // These give the copy's `T`, and throw when it has none.

    template <class T>
    Ref<T> Instantiate(ObjectArg prefab, ObjectArg parentTransform) {
        return objectManager().template Instantiate<T>(prefab, parentTransform);
    }
    template <class T>
    Ref<T> Instantiate(std::string_view prefabName, const Asset& asset, ObjectArg parentTransform) {
        // The name serves as the path of the look-up, and the asset goes along with it. The name
        // is checked first, so an empty one never reaches the look-up.
        return Instantiate<T>(RequirePrefab(RequireNotEmpty(prefabName, "prefabName"), asset), parentTransform);
    }
    template <class T>
    Ref<T> Instantiate(const Asset& asset, ObjectArg parentTransform) {
        // Goes through the overload above, so a path that resolves to nothing is treated like an
        // empty name.
        return Instantiate<T>(PathOf(asset), asset, parentTransform);
    }
    template <class T>
    Ref<T> Instantiate(const Asset& asset, ObjectArg parentTransform, int siblingIndex) {
        // Stands outside the try block: a template that cannot be found raises its own exception,
        // and ReportFailedCopy logs only failures in making the copy or finding its component.
        const Ref<Template> prefab = RequirePrefab(PathOf(asset), asset);
        try {
            return objectManager().template Instantiate<T>(prefab, parentTransform, siblingIndex);
        } catch (const std::exception&) {
            ReportFailedCopy(asset, ShortName<T>());
            // Throws the same exception on, with its type intact; the log entry only adds the
            // asset and the component.
            throw;
        }
    }

    // Passes the parent on unchecked, unlike the two overloads below.
    Ref<SceneObject> InstantiatePrefab(ObjectArg prefab, ObjectArg parentTransform);
    /// These two need a parent.
    Ref<SceneObject> InstantiatePrefab(std::string_view name, const Asset& asset, ObjectArg parentTransform);
    Ref<SceneObject> InstantiatePrefab(const Asset& asset, ObjectArg parentTransform);

private:
    // Member templates cannot be virtual, so the overloads above are fixed and what an
    // implementation supplies sits in these three functions. They can be overridden although they
    // are private.
    virtual IObjectManager& objectManager() const = 0;
    virtual std::string PathOf(const Asset& asset) const = 0;
    // Null means that there is no such template.
    virtual Ref<Template> FindPrefab(std::string_view path, const Asset& asset) const = 0;

    // The default wording serves the Instantiate templates; InstantiatePrefab passes its own, so
    // the message shows which way the request came.
    Ref<Template> RequirePrefab(std::string_view path, const Asset& asset,
                                std::string_view complaint = "Failed to instantiate prefab ") const;
    void ReportFailedCopy(const Asset& asset, std::string_view component) const;
};

// Supplies the look-ups and inherits the overloads, which callers reach through IPrefabController.
class PrefabController final : public Controller, public IPrefabController {
public:
    ResourceVariant resourceVariant() const override;
    void Setup(IResourceController& resourceController, IObjectManager& objectManager,
               IPathResolver& pathResolver) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Prefab; }

    IObjectManager& objectManager() const override;
    std::string PathOf(const Asset& asset) const override;
    Ref<Template> FindPrefab(std::string_view path, const Asset& asset) const override;

    // Null until Setup, and not owned: the three helpers must outlive this controller.
    IResourceController* _resourceController = nullptr;
    IObjectManager* _objectManager = nullptr;
    IPathResolver* _pathResolver = nullptr;
};

}  // namespace calverin
