/*
 * Runs particle and trail effects for set stretches of time, then checks their live state and the
 * pixels they leave. Each test builds its object from JSON in the fixture's scene and steps the
 * clock. Pixel reads the last shot, so a ShootPixel has to come before it.
 */
#include "platform/render/render_fixture.h"
#include "platform/render/renderers/particle_system.h"
#include "platform/render/renderers/trail_renderer.h"

namespace platform {
namespace {

using Particles = RenderFixture;
using Trails = RenderFixture;

TEST_F(Particles, StoppingLetsTheLivingFinishAlsoInChildren) {
    const Ref<SceneObject> effect =
        Build(R"({"behaviours": [{"behaviour": "ParticleSystem", "rate": 30, "lifetime": [0.5, 0.5]}],
        "children": [{"name": "Dust", "behaviours": [{"behaviour": "ParticleSystem", "rate": 600, "maxParticles": 7}]}]})");
    const Ref<ParticleSystem> sparks = effect->GetComponent<ParticleSystem>();
    const Ref<ParticleSystem> dust = effect->Find("Dust")->GetComponent<ParticleSystem>();
    // At 30 a second and half a second of life about 15 sparks live at once, while Dust is held at
    // its cap of 7.
    StepSeconds(2);
    EXPECT_NEAR(static_cast<double>(sparks->particles().size()), 15, 1);
    EXPECT_EQ(dust->particles().size(), 7U);

    // Stop is called on the parent alone, yet Dust must run dry too.
    sparks->Stop();
    EXPECT_NEAR(sparks->particles().back().remainingLifetime, 0.5, 0.04);
    StepSeconds(0.4);
    EXPECT_FALSE(sparks->particles().empty());
    StepSeconds(0.7);
    EXPECT_TRUE(sparks->particles().empty() && dust->particles().empty());

    effect->SetActive(false);
    effect->SetActive(true);
    Step();
    EXPECT_FALSE(dust->particles().empty());
    sparks->Clear();
    EXPECT_TRUE(dust->particles().empty());
}

TEST_F(Particles, ABurstFliesFadesAndStaysBehindItsEmitter) {
    Assets().AddFile("Spark.png", PaintedBitmap("W", 4).EncodePng());
    const Ref<SceneObject> effect =
        Build(R"({"position": [20, 50], "behaviours": [{"behaviour": "ParticleSystem", "sprites": ["Spark.png"],
        "looping": false, "duration": 0.1, "burst": 1, "speed": [100, 100], "direction": [0, 0], "size": [10, 10],
        "colors": ["#ff0000", "#0000ff"]}]})");
    Step();
    // The spark keeps to its path from (20, 50): at 100 units a second it reaches x = 70 in half a
    // second, midway between red and blue.
    effect->setPosition({0, 0, 0});
    Step(30);
    EXPECT_THAT(ShootPixel(70, 50), LooksLike({128, 0, 128}));
    EXPECT_EQ(Pixel(77, 50), kBlack);
    EXPECT_FALSE(effect->GetComponent<ParticleSystem>()->isEmitting());
}

TEST_F(Trails, CoverTheLastStretchOfTheWayAndThenVanish) {
    const Ref<SceneObject> comet = Build(
        R"({"behaviours": [{"behaviour": "TrailRenderer", "time": 0.5, "widths": [20, 0], "colors": ["#ff0000"]}]})");
    const Ref<TrailRenderer> trail = comet->GetComponent<TrailRenderer>();
    for (int frame = 0; frame <= 60; ++frame) {
        comet->setPosition({frame * 3, 50, 0});
        Step();
    }
    // The comet ends at 180, and 30 frames of 3 units reach back to 90. The width tapers towards
    // there: about 19 at x = 175 but 4.4 at 110, too thin for y = 57.
    EXPECT_NEAR(trail->bounds().x, 90, 0.1);
    EXPECT_EQ(ShootPixel(175, 57), kRed);
    EXPECT_EQ(Pixel(110, 50), kRed);
    EXPECT_EQ(Pixel(110, 57), kBlack);

    trail->material().setColor({1, 1, 1, 0.5f});
    EXPECT_THAT(ShootPixel(175, 50), LooksLike({128, 0, 0}));
    StepSeconds(0.6);
    EXPECT_EQ(ShootPixel(179, 50), kBlack);

    trail->Clear();
    comet->setPosition({0, 0, 0});
    Step();
    EXPECT_EQ(trail->bounds().width, 0);
}

}  // namespace
}  // namespace platform
