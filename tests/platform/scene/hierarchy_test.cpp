/*
 * Checks how scene objects combine transforms through their parents, change parents, order their
 * siblings and search the tree, along with the Euler angle conversions. Poses are compared through
 * a small distance tolerance, while search results are flattened into a string of names so that
 * one comparison covers both membership and order.
 */
#include "platform/scene/probe.h"
#include "platform/scene/rotation.h"

namespace platform {
namespace {

using Hierarchy = ProbeFixture;

testing::AssertionResult IsNear(const Vec3& actual, const Vec3& expected) {
    if (glm::distance(actual, expected) < 2e-3f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

std::string OwnersOf(const std::vector<Ref<Probe>>& probes) {
    std::string names;
    for (const Ref<Probe>& probe : probes) {
        names += probe->object().name();
    }
    return names;
}

TEST_F(Hierarchy, AChildFollowsItsAncestors) {
    const auto root = Build(R"({"position": [10, 0], "rotation": 90, "scale": 2,
                                "children": [{"name": "a", "children": [{"name": "b", "position": [1, 0]}]}]})");
    // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns to (0, 2) and lands
    // on (10, 2).
    const auto leaf = root->Find("a/b");
    EXPECT_TRUE(IsNear(leaf->position(), {10, 2, 0}));
    EXPECT_TRUE(IsNear(leaf->InverseTransformPoint({10, 4, 0}), {1, 0, 0}));

    // The version must hold through an idle step, yet change when only a grandparent moves.
    const auto version = leaf->worldVersion();
    Step();
    EXPECT_EQ(leaf->worldVersion(), version);
    root->setLocalPosition({0, 0, 0});
    EXPECT_NE(leaf->worldVersion(), version);
    leaf->setPosition({-4, 0, 0});
    EXPECT_TRUE(IsNear(leaf->localPosition(), {0, 2, 0}));
}

TEST_F(Hierarchy, ANewParentKeepsTheWorldPoseOrTheLocalOne) {
    // The x and y sizes match within each scale, so a z rotation beneath them needs no shear and
    // the world pose can be kept, even when mirrored.
    for (const Vec3 scale : {Vec3(2, 2, 2), Vec3(-1, 1, 1), Vec3(-3, -3, 1)}) {
        const auto parent = Build(R"({"position": [5, 1], "rotation": 30})");
        parent->setLocalScale(scale);
        const auto child = Build(R"({"position": [1, 2], "rotation": 45, "scale": [0.5, 2]})");
        const Vec3 corner = child->TransformPoint({1, 1, 0});

        child->SetParent(parent.get());
        EXPECT_TRUE(IsNear(child->TransformPoint({1, 1, 0}), corner));
        EXPECT_TRUE(IsNear(child->eulerAngles(), {0, 0, 45}));
        EXPECT_TRUE(IsNear(child->worldScale(), {0.5f, 2, 1}));

        const Vec3 local = child->localPosition();
        child->SetParent(nullptr, Keep::Local);
        EXPECT_EQ(child->position(), local);
    }
}

TEST_F(Hierarchy, AParentScaledToZeroSpoilsNothing) {
    const auto parent = Build(R"({"scale": 0})");
    const auto child = Build(R"({"position": [1, 2], "scale": 3})");
    // A zero scale has no inverse, so neither this call nor the world position set next may alter
    // the child's local values.
    child->SetParent(parent.get());
    child->setPosition({7, 7, 7});
    parent->setLocalScale(Vec3(1));
    EXPECT_EQ(child->position(), Vec3(1, 2, 0));
    EXPECT_EQ(child->localScale(), Vec3(3));
}

TEST(EulerAngles, TurnAboutZThenXThenYAndReadBackWithinOneTurn) {
    EXPECT_TRUE(IsNear(FromEuler({90, 0, 90}) * Vec3(1, 0, 0), {0, 0, 1}));
    EXPECT_TRUE(IsNear(FromEuler({90, 90, 0}) * Vec3(0, 1, 0), {1, 0, 0}));
    // Angles read back in 0 to 360, so -26.5 becomes 333.5. At x = 90 the y and z turns share an
    // axis, and the whole turn is expected in y.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, -90}, {0, 0, 270}}, {{0, 225, 0}, {0, 225, 0}}, {{-26.5f, 135, 10}, {333.5f, 135, 10}},
        {{0, 0, 360}, {0, 0, 0}},   {{90, 40, 0}, {90, 40, 0}},
    };
    for (const auto& [given, read] : cases) {
        EXPECT_TRUE(IsNear(ToEuler(FromEuler(given)), read));
    }
}

TEST_F(Hierarchy, SearchesGoInHierarchyOrder) {
    SceneObject& a = AddProbe("a")->object();
    SceneObject& b = AddProbe("b", &a)->object();
    SceneObject& d = AddProbe("d", &a)->object();
    // Created after d but nested under b, so creation order would give "abdce" rather than the
    // expected depth-first "abcde".
    SceneObject& c = AddProbe("c", &b)->object();
    AddProbe("e");
    EXPECT_EQ(OwnersOf(scene().FindComponents<Probe>()), "abcde");
    EXPECT_EQ(OwnersOf(c.GetComponentsInParent<Probe>()), "cba");

    // c keeps its own flag but is hidden from searches starting above b. The starting object
    // itself is included even when inactive.
    b.SetActive(false);
    EXPECT_EQ(OwnersOf(a.GetComponentsInChildren<Probe>()), "ad");
    EXPECT_EQ(OwnersOf(b.GetComponentsInChildren<Probe>()), "bc");
    EXPECT_EQ(OwnersOf(c.GetComponentsInParent<Probe>()), "ca");
    EXPECT_FALSE(scene().Find("c"));
    EXPECT_EQ(scene().Find("c", Inactive::Include).get(), &c);

    d.SetAsFirstSibling();
    // An index past the end is clamped, which puts a after e.
    a.setSiblingIndex(99);
    EXPECT_EQ(OwnersOf(scene().FindComponents<Probe>(Inactive::Include)), "eadbc");
    EXPECT_EQ(b.siblingIndex(), 1);
}

TEST_F(Hierarchy, AnImpossibleParentIsRefusedAndChangesNothing) {
    const auto root = scene().Create("root");
    const auto child = root->CreateChild("child");
    const auto gone = scene().Create("gone");
    gone->DestroyImmediate();
    // This would close a cycle, since child already sits below root.
    EXPECT_THROW(root->SetParent(child.get()), ArgumentException);
    EXPECT_THROW(child->SetParent(gone.get()), ArgumentException);
    EXPECT_EQ(child->path(), "root/child");
}

}  // namespace
}  // namespace platform
