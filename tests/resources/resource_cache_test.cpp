/*
 * Drives a resource controller's cache directly, through get, capture, release and clear calls.
 * The fixture gives each test a new controller, set up with shared factories and with a clean-up
 * controller that only counts. No loader is run: Fill puts data into a resource by hand, so a
 * state changes only where a test makes it change. The tests compare handles as well as states,
 * since some clears keep the cached object and others replace it.
 */
#include "game_harness/resource_fixture.h"
#include "resources/cleanup_controller.h"
#include "resources/loader_factories.h"
#include "resources/loading/resource_task_factory.h"
#include "resources/path_resolver.h"
#include "resources/resource_controller_impl.h"

namespace calverin {
namespace {

/// Counts the wishes for a clean-up, and frees nothing.
class CountingCleanup final : public Controller, public ICleanupController {
public:
    void Setup(IResourceManager& /*resourceManager*/, IUpdateManager& /*updateManager*/) override {}
    void ScheduleCleanup() override {}
    // Counting without freeing lets a test tell a release that asks for a clean-up from one that
    // does not, while the data stays there to be read.
    void RequestCleanup() override { ++requests; }
    void CleanupIfRequested() override {}

    int requests = 0;

private:
    LogSection defaultLogSection() const override { return LogSection::Resources; }
};

class ResourceCache : public ResourceFixture {
protected:
    // The member initialisers below run before this body, so both controllers exist by the time
    // they are used here.
    ResourceCache() {
        cache->Setup({
            .cleanupController = *cleanup,
            .player = *prologue,
            .taskFactory = Shared<IResourceTaskFactory>(),
            .iconLoaderFactory = Shared<IIconLoaderFactory>(),
            .imageLoaderFactory = Shared<IImageLoaderFactory>(),
            .pathResolver = Shared<IPathResolver>(),
        });
    }

    // Passes through Loading before it finishes, and leaves the resource holding "text" with no
    // task or file involved.
    static void Fill(const Ref<IResource<std::string>>& resource) {
        resource->setState(RemoteModelLoadState::Loading);
        resource->LoadFinished(Result::Success(std::string("text")));
    }

    const Ref<CountingCleanup> cleanup = Make<CountingCleanup>();
    const Ref<ResourceController> cache = Make<ResourceController>();
    const Asset script = Asset::Script("intro", {1, 2});
};

TEST_F(ResourceCache, OneDescriptorHasOneResourceOfOneKind) {
    // Built anew rather than taken from the fixture: the lookups with `script` must find this
    // entry by the descriptor's value.
    const auto resource = cache->GetResource<std::string>(Asset::Script("intro", {1, 2}));
    EXPECT_EQ(cache->GetResource<std::string>(script), resource);
    EXPECT_EQ(cache->GetResourceIfExists<std::string>(script), resource);
    EXPECT_EQ(resource->state(), RemoteModelLoadState::None);
    EXPECT_FALSE(cache->GetResourceIfExists<std::string>(Asset::Script("intro", {1, 3})));
    // The first request fixed the entry's kind as text. Another kind is refused even by the lookup
    // that otherwise answers with an empty handle.
    EXPECT_THROW(cache->GetResource<Sprite>(script), ArgumentException);
    EXPECT_THROW(cache->GetResourceIfExists<Sprite>(script), ArgumentException);

    cache->ClearCachedResource(script);
    const auto renewed = cache->GetResource<std::string>(script);
    // The old handle is still held, so the two objects cannot share an address, and a difference
    // proves that a new entry was made.
    EXPECT_NE(renewed, resource);
    EXPECT_EQ(renewed->state(), RemoteModelLoadState::None);
}

TEST_F(ResourceCache, OnlyTheLastReleaseOfTheLastOwnerAsksForACleanUp) {
    const auto resource = cache->CaptureResource<std::string>(script, "a");
    cache->CaptureResource(resource, "a");
    // The captures now stand at two for "a" and one for "b", so three matching releases are
    // needed.
    cache->CaptureResource(resource, "b");
    Fill(resource);

    EXPECT_THROW(cache->ReleaseResource(resource, "stranger"), InvalidOperationException);
    cache->ReleaseResource(resource, "a");
    cache->ReleaseResource(resource, "a");
    EXPECT_THROW(cache->ReleaseResource(resource, "a"), InvalidOperationException);
    // "a" has nothing left to release, but "b" still holds the resource, so this call leaves the
    // data alone.
    cache->ClearIfNotCaptured(resource);
    EXPECT_TRUE(cache->IsResourceLoaded<std::string>(script));
    EXPECT_EQ(cleanup->requests, 0);

    cache->ReleaseResource(resource, "b");
    EXPECT_EQ(cleanup->requests, 1);
    // The release only asks for the clean-up; the data goes with the next call, once nobody holds
    // the resource.
    EXPECT_EQ(resource->data(), "text");
    cache->ClearIfNotCaptured(resource);
    EXPECT_EQ(resource->state(), RemoteModelLoadState::None);
    EXPECT_FALSE(cache->IsResourceLoaded<std::string>(script));
    // Unlike ClearCachedResource, this clear empties the entry and keeps the object, so handles
    // already given out stay those of the cache.
    EXPECT_EQ(cache->GetResource<std::string>(script), resource);
}

TEST_F(ResourceCache, AResourceIsLoadedOnlyWithItsData) {
    const auto icon = cache->GetResource<Sprite>(Asset::CoinPackIcon(2));
    // Only the state is set here, with no data behind it, so the icon still counts as not loaded
    // and still gets a loader.
    icon->setState(RemoteModelLoadState::Loaded);
    EXPECT_FALSE(IsResourceLoaded(icon));
    EXPECT_NE(cache->CreateResourceLoader(icon), nullptr);

    const auto resource = cache->GetResource<std::string>(script);
    EXPECT_NE(cache->CreateResourceLoader(resource), nullptr);
    Fill(resource);
    EXPECT_TRUE(IsResourceLoaded(resource));
    // A null loader tells the caller that there is nothing left to load.
    EXPECT_EQ(cache->CreateResourceLoader(resource), nullptr);
}

TEST_F(ResourceCache, TheVariantIsNeverNone) {
    EXPECT_EQ(cache->resourceVariant(), ResourceVariant::X3);
    cache->SetResourceVariant(ResourceVariant::X1);
    EXPECT_THROW(cache->SetResourceVariant(ResourceVariant::None), ArgumentException);
    // The refused None leaves the X1 set before it in force.
    EXPECT_EQ(cache->resourceVariant(), ResourceVariant::X1);
}

TEST_F(ResourceCache, ASoundClearedBeforeItWasAskedForIsAnEmptyEntry) {
    // Nothing has asked for this sound yet, so the clear itself brings the entry into being, and
    // the lookup below finds it without creating it.
    cache->ClearSoundEffect(SoundEffect::ButtonClick);
    const auto sound = cache->GetResourceIfExists<AudioClip>(Asset::SoundEffect(SoundEffect::ButtonClick));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->state(), RemoteModelLoadState::None);
    EXPECT_THROW(cache->ClearSoundEffect(SoundEffect::None), ArgumentException);
}

}  // namespace
}  // namespace calverin
