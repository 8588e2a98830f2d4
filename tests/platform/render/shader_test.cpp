/*
 * Draws the custom shaders over the whole screen or on a sloping mesh and compares chosen pixels
 * with the shape that the material's properties describe. Cover and AddMesh build the objects, and
 * the tests then set the properties by name and shoot.
 */
#include "platform/render/render_fixture.h"
#include "platform/render/renderers/mesh_renderer.h"

namespace platform {
namespace {

class Shaders : public RenderFixture {
protected:
    /// Covers the screen.
    Material& Cover(std::string_view shader, const Color& color = {}) {
        // The colour goes to the box and to its material alike, which lets a test notice a shader
        // that multiplies the alpha twice. The returned material belongs to this box, so
        // properties set on it reach no other box.
        Material& material = AddBox({0, 0, kWidth, kHeight}, color)->material();
        material.setShader(Shader::Find(shader));
        material.setColor(color);
        return material;
    }

    Ref<MeshRenderer> AddMesh(std::vector<Vec3> vertices, std::vector<Vec2> uv) {
        const Ref<SceneObject> object = scene().Create();
        // Two triangles share the edge from vertex 1 to 2, so four vertices are needed, in the
        // order top left, top right, bottom left, bottom right.
        object->AddComponent<MeshFilter>()->setMesh(Make<Mesh>(vertices, uv, std::vector{0, 1, 2, 3, 2, 1}));
        return object->AddComponent<MeshRenderer>();
    }
};

TEST_F(Shaders, HolesAreRoundedWhereFlaggedAndJoinWithoutASeam) {
    Material& cover = Cover("Calverin/UI/SpriteWithHoles", {1, 1, 1, 0.5f});
    // A narrow hole stands on a wide one; an inverse corner rounds the bend on its left.
    cover.SetVectorArray("_Holes", std::vector<Vec4>{{20, 10, 160, 40.5f}, {80, 50.5f, 40, 40}, {48, 50.5f, 32, 32}});
    // The flags run bottom left, bottom right, top left, top right, as the cases show: the wide
    // hole stays square only at its top right, by (178, 48).
    cover.SetVectorArray("_Corners", std::vector<Vec4>{{1, 1, 1, 0}, {0, 0, 1, 1}, {0, 1, 0, 0}});
    cover.SetVectorArray("_InverseAndRadius", std::vector<Vec4>{{0, 16, 0, 0}, {0, 16, 0, 0}, {1, 16, 0, 0}});
    cover.SetInt("_HolesCount", 3);

    // The holes meet at y = 50.5, the centre of pixel row 50, where (100, 50) would show a seam.
    // In the inverse square the circle of radius 16 has its centre at (64, 66.5): (78, 52) lies
    // outside it and is cut, (70, 60) inside and stays covered.
    constexpr Color32 kCovered{128, 128, 128};
    const struct {
        int x, y;
        Color32 expected;
    } cases[] = {
        {5, 5, kCovered},  {100, 30, kBlack},  {21, 11, kCovered}, {21, 48, kCovered},
        {178, 48, kBlack}, {100, 50, kBlack},  {81, 52, kBlack},   {81, 89, kCovered},
        {78, 52, kBlack},  {70, 60, kCovered}, {49, 81, kCovered}, {121, 52, kCovered},
    };
    Shoot();
    for (const auto& [x, y, expected] : cases) {
        EXPECT_THAT(Pixel(x, y), LooksLike(expected)) << x << ", " << y;
    }

    // The box was created last, so it is the last root. A fresh material has no holes, and the
    // box's own half alpha remains.
    scene().roots().back()->GetComponent<Renderer>()->setMaterial(Make<Material>(cover.shader()));
    EXPECT_THAT(ShootPixel(100, 30), LooksLike(kCovered));
}

TEST_F(Shaders, CirclesAreRoundAndShowedFillsEverything) {
    Material& circles = Cover("Calverin/UI/CirclesEffect");
    EXPECT_EQ(ShootPixel(50, 50), kBlack);

    // The centre is a share of the screen, here (50, 50). The edge falls between 17 and 22 pixels
    // both across and up, although the screen is twice as wide as high. The second circle has no
    // size and must not show.
    circles.SetVectorArray("_Circles", std::vector<Vec4>{{0.25f, 0.5f, 0.2f, 0.3f}, {0.75f, 0.5f, 0, 0}});
    circles.SetInt("_CirclesCount", 2);
    Shoot();
    EXPECT_EQ(Pixel(67, 50), kWhite);
    EXPECT_EQ(Pixel(50, 67), kWhite);
    EXPECT_EQ(Pixel(72, 50), kBlack);
    EXPECT_EQ(Pixel(50, 72), kBlack);
    EXPECT_EQ(Pixel(150, 50), kBlack);

    circles.SetInt("_Showed", 1);
    EXPECT_EQ(ShootPixel(199, 0), kWhite);
}

TEST_F(Shaders, TheFadeCountsItsAlphaOnce) {
    Cover("Calverin/UI/AlphaEffect", {1, 1, 1, 0.5f});
    // Alpha counted twice would give 64 instead of 128.
    EXPECT_THAT(ShootPixel(5, 5), LooksLike({128, 128, 128}));
    EXPECT_THROW(Shader::Find("Calverin/None"), ArgumentException);
}

TEST_F(Shaders, AWallRepeatsItsSpriteAlongTheSlopeAroundAHole) {
    // The sprite is the right two thirds of the texture, 40 by 60, and climbs 20 pixels across its width.
    const Ref<Texture> texture = Make<Texture>(PaintedBitmap("WRG/WRG/WBB", 20));
    const std::vector<Vec2> uv{{0, 2.f / 3}, {3, 2.f / 3}, {0, 0}, {3, 0}};
    for (const bool isForward : {false, true}) {
        const float left = isForward ? 60 : 0;
        const float right = 60 - left;
        const Ref<MeshRenderer> wall =
            AddMesh({{0, left + 40, 0}, {120, right + 40, 0}, {0, left, 0}, {120, right, 0}}, uv);
        Material& material = wall->material();
        material.setShader(Shader::Find("Calverin/TileWall"));
        material.setMainTexture(texture);
        material.SetVector("_Fragment", {2.f / 3, 1, 1.f / 3, 0});
        material.SetFloat("_IsForward", isForward ? 1 : 0);
        material.SetFloat("_OffsetY", isForward ? 1.f / 3 : -1.f / 3);
        material.SetVector("_Hole", {45, 0, 30, 20});
        Shoot();

        // The height is measured from the wall's lower edge, which moves 1 pixel for every 2
        // across.
        const auto onWall = [&](int x, int height) { return Pixel(x, (isForward ? 60 - x / 2 : x / 2) + height); };
        EXPECT_THAT(onWall(80, 30), LooksLike(kRed));
        EXPECT_THAT(onWall(70, 30), LooksLike(kGreen));
        // Four pixels into a tile the rising wall has climbed 2, so height 10 is row 12 of the
        // sprite, in the blue. The falling one still has 18 to go, so it is row 28, in the red.
        EXPECT_THAT(onWall(84, 10), LooksLike(isForward ? kRed : kBlue));
        EXPECT_THAT(onWall(116, 10), LooksLike(isForward ? kBlue : kGreen));
        EXPECT_EQ(onWall(60, 10), kBlack);
        EXPECT_EQ(wall->bounds(), (Rect{0, 0, 120, 100}));
        // The next wall takes the same place and must be shot alone.
        wall->object().DestroyImmediate();
    }
}

TEST_F(Shaders, AMeshWithStrayIndicesIsRefused) {
    // AddMesh uses the indices 0 to 3: three vertices leave index 3 without one, and the second
    // mesh lacks its texture coordinates.
    EXPECT_THROW(AddMesh(std::vector(3, Vec3(0)), std::vector(3, Vec2(0))), ArgumentException);
    EXPECT_THROW(AddMesh(std::vector(4, Vec3(0)), {}), ArgumentException);
}

}  // namespace
}  // namespace platform
