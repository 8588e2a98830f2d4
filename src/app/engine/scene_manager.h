// Loading scenes, and the resources that are built into the application.
#pragma once

#include <string>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/scene/scene.h"

namespace calverin {

class ISceneManager : public virtual Object {
public:
    virtual int sceneCount() const = 0;
    /// Empty before a scene is loaded.
    virtual std::string GetActiveSceneName() const = 0;

    /// The first one on an active object.
    template <class T>
    Ref<T> FindObjectOfType() const {
        return scene().template FindComponent<T>();
    }

    /// Empty when there is no such scene.
    virtual Ref<SceneLoad> AsyncLoadScene(std::string_view sceneName, LoadSceneMode mode) = 0;

private:
    virtual Scene& scene() const = 0;
};

class IResourceManager : public virtual Object {
public:
    /// Both are empty when there is none.
    template <class T>
    Ref<T> Load(std::string_view path) {
        return library().template Load<T>(path);
    }
    Ref<TextAsset> LoadTextAsset(std::string_view path) { return Load<TextAsset>(RequireNotEmpty(path, "path")); }

    virtual void UnloadUnusedAssets() = 0;

private:
    virtual AssetLibrary& library() const = 0;
};

class EngineSceneManager final : public ISceneManager {
public:
    int sceneCount() const override { return static_cast<int>(scene().loadedScenes().size()); }
    std::string GetActiveSceneName() const override;
    Ref<SceneLoad> AsyncLoadScene(std::string_view sceneName, LoadSceneMode mode) override;

private:
    Scene& scene() const override;
};

class EngineResourceManager final : public IResourceManager {
public:
    void UnloadUnusedAssets() override { library().UnloadUnusedAssets(); }

private:
    AssetLibrary& library() const override { return Assets(); }
};

}  // namespace calverin
