// A headless screen with the UI's camera and root canvas, on which the game's components can be built and clicked.
#pragma once

#include "harness/engine_fixture.h"
#include "harness/test_fonts.h"
#include "platform/scene/behaviour_registry.h"
#include "presentation/view_bindings.h"
#include "ui/animation/ui_animation_bindings.h"
#include "ui/framework/components/ui_sounds.h"
#include "ui/framework/ui_component_bindings.h"

namespace calverin {

class HeardSounds final : public Behaviour, public IUISounds {
public:
    void Play(SoundEffect effect) override { effects.push_back(effect); }

    std::vector<SoundEffect> effects;
};

class CanvasFixture : public EngineFixture {
protected:
    static constexpr Vec2 kScreenCenter{960, 540};

    CanvasFixture() {
        AddDefaultFont();
        RegisterViewBehaviours(engine().behaviours());
        RegisterUIComponentBehaviours(engine().behaviours());
        RegisterUIAnimationBehaviours(engine().behaviours());
        cameraObject = Build(R"({"name": "UICamera", "behaviours": [{"behaviour": "Camera", "layers": ["UI"]}]})");
        root = Build(R"({"layer": "UI", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "Canvas"}]})");
        sounds = root->AddComponent<HeardSounds>();
        Step();
    }

    /// A box of 100 units in the middle of the screen, with the behaviours and children given as lists without
    /// brackets.
    template <class T>
    Ref<T> Add(const std::string& behaviours, const std::string& children = "") {
        return Build(R"({"behaviours": [{"behaviour": "RectTransform"}, )" + behaviours + R"(], "children": [)" +
                         children + "]}",
                     root.get())
            ->GetComponent<T>();
    }

    Ref<SceneObject> cameraObject;
    Ref<SceneObject> root;
    Ref<HeardSounds> sounds;
};

}  // namespace calverin
