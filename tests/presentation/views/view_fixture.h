// A headless engine that knows the views, with the animation factory and a few skeletons without pictures.
#pragma once

#include <gmock/gmock.h>

#include "game_harness/log_capture.h"
#include "game_harness/task_fixtures.h"
#include "harness/engine_fixture.h"
#include "platform/assets/asset.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/view_bindings.h"

namespace calverin {

// Base for the view tests. Derived fixtures add their own registrations to the same engine and
// container once this constructor has finished.
class ViewFixture : public EngineFixture {
protected:
    // Stands for "no error" where a test compares codes, so success and the error codes can share
    // one int.
    static constexpr int kSucceeded = -1;
    static constexpr int kInterrupted = AnimationErrorCode::ANIMATION_INTERRUPTED;

    ViewFixture() {
        RegisterViewBehaviours(engine().behaviours());
        BindAnimations(*container);
        // "Open" gives no duration; its keys run for 1 second, moving the lid 200 pixels while it
        // fades out. "Pose" has neither duration nor keys, which makes it a still.
        Assets().AddFile("Box_SkeletonData.asset", R"({
            "bones": [{"name": "lid"}], "slots": [{"name": "lid", "bone": "lid"}],
            "animations": [
                {"name": "Idle", "duration": 1},
                {"name": "Pose"},
                {"name": "Open", "bones": {"lid": {"x": [[0, 0], [1, 200]]}}, "slots": {"lid": {"alpha": [[0, 1], [1, 0]]}}},
                {"name": "Destroy", "duration": 0.5, "events": [[0.25, "Ready"]]}]})");
    }

    IAnimationFactory& animations() { return container->Shared<IAnimationFactory>(); }

    /// An object with the skeleton "Box" and a view of it. `more` continues the object's JSON.
    template <class T>
    Ref<T> BuildBox(std::string_view renderer = "SkeletonAnimation", std::string_view more = {}) {
        // The manually updated renderer must also be named to the view under its own key, here on
        // the same object.
        const char* manual = renderer == "ManualUpdateAnimation" ? R"(, "manualUpdateAnimation": ".")" : "";
        // `more` is placed after the behaviours array and before the closing brace, so it must
        // begin with a comma when it is not empty.
        return Build(Concat(R"({"name": "Crate", "behaviours": [
            {"behaviour": ")",
                            renderer, R"(", "skeletonData": "Box_SkeletonData.asset"},
            {"behaviour": "SkeletalSkeletonProvider", "skeletons": ["Box_SkeletonData.asset"], "skeletonAnimation": "."},
            {"behaviour": ")",
                            ShortName<T>(), R"(", "skeletonProvider": ".")", manual, "}]", more, "}"))
            ->template GetComponent<T>();
    }

    TestContainer container;
    LogCapture log;
};

}  // namespace calverin
