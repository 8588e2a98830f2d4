// Target: an unchanged canvas does no layout or text work, so its three counters stay at 0.
#include <benchmark/benchmark.h>

#include "harness/test_fonts.h"
#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/scene.h"
#include "platform/text/font.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_system.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/layout/layout_group.h"

namespace platform {
namespace {

/// Ten rows of ten buttons, each with an outlined label.
void FillCanvasWithButtons(Scene& scene) {
    scene.Create()->AddComponent<Camera>();
    const Ref<SceneObject> root = scene.Create();
    root->AddComponent<Canvas>();
    root->AddComponent<VerticalLayoutGroup>();
    for (int y = 0; y < 10; ++y) {
        const Ref<SceneObject> row = root->CreateChild("Row");
        row->AddComponent<HorizontalLayoutGroup>();
        for (int x = 0; x < 10; ++x) {
            const Ref<SceneObject> button = row->CreateChild("Button");
            button->AddComponent<Image>();
            button->AddComponent<Button>();
            const Ref<Label> label = button->CreateChild("Label")->AddComponent<Label>();
            // Numbers run from 0 to 99, row 3 and column 7 giving 37, so no two labels share a
            // text.
            label->setText(fmt::format("Дело {}", y * 10 + x));
            label->setFontMaterial({.outlineWidth = 3});
        }
    }
}

// Measures a frame, step and composition together, in which nothing on the canvas has changed
// since the one before.
void ComposeUnchangedCanvas(benchmark::State& state) {
    Engine engine({});
    AddDefaultFont();
    FillCanvasWithButtons(engine.scene());
    // Sent before the first frame, so that whatever the pointer changes is settled outside the
    // timing.
    engine.input().SendMouseMove({960, 540});
    const auto runFrame = [&engine] {
        engine.Step();
        benchmark::DoNotOptimize(engine.Get<RenderSystem>().Compose());
    };
    // Builds the layouts, texts and meshes once; without it the first timed frame would pay for
    // them and count them.
    runFrame();

    // The assignment clears the counters and yields the system's own object, so `work` is a
    // reference to live counts, not a copy. It must follow the warm-up frame.
    CanvasWork& work = CanvasSystem::Current().work() = {};
    for (auto _ : state) {
        runFrame();
    }
    // Totals over the whole run, not averages, so a single rebuild in any iteration shows.
    state.counters["layouts"] = static_cast<double>(work.layoutRebuilds);
    state.counters["text_layouts"] = static_cast<double>(work.textLayouts);
    state.counters["meshes"] = static_cast<double>(work.geometryBuilds);
}
BENCHMARK(ComposeUnchangedCanvas)->Unit(benchmark::kMillisecond);

/// What the first frame that shows a whole alphabet pays.
void RenderRussianAlphabet(benchmark::State& state) {
    // Loaded once outside the loop, so reading the font is not part of the time.
    const auto face = std::make_shared<const FontFace>(DefaultFontFile());
    for (auto _ : state) {
        // A new atlas each time, or every pass after the first would find its glyphs already
        // there.
        GlyphAtlas atlas(face);
        // Walks 64 consecutive code points, the capitals and then the small letters.
        for (char32_t letter = U'А'; letter <= U'я'; ++letter) {
            benchmark::DoNotOptimize(atlas.Find(face->GlyphFor(letter)));
        }
    }
}
BENCHMARK(RenderRussianAlphabet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
