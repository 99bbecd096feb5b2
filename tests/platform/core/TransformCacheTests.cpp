// The world pose and the active-in-hierarchy flag are kept between reads; every change that moves
// or hides an object must reach what is cached below it.
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cstring>
#include <map>
#include <random>
#include <set>

using namespace Engine;

namespace {
// The pose worked out from the local values up to the root, with the same formulas.
glm::mat4 FreshLocalMatrix(const Transform& t) {
    // Translation times rotation times scale, so a point is scaled first and moved last. The tests
    // compare with ==, so these operations must stay the same, and in the same order, as those
    // behind LocalMatrix; a mathematically equal rewrite could differ in the last bit.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), t.LocalPosition());
    m *= glm::mat4_cast(t.LocalRotation());
    return glm::scale(m, t.LocalScale());
}
glm::mat4 WalkedMatrix(const Transform& t) {
    // Multiplies from the root down with the parent on the left and caches nothing, which makes it
    // a reference that cannot go stale.
    return t.Parent() ? WalkedMatrix(*t.Parent()) * FreshLocalMatrix(t) : FreshLocalMatrix(t);
}
glm::vec3 WalkedPosition(const Transform& t) {
    // Takes the local position through the parent's matrix, with w = 1 so that the translation
    // applies, instead of reading the last column of the object's own matrix. A root's position is
    // its local one, with no arithmetic at all.
    return t.Parent() ? glm::vec3(WalkedMatrix(*t.Parent()) * glm::vec4(t.LocalPosition(), 1.0f)) : t.LocalPosition();
}
glm::quat WalkedRotation(const Transform& t) {
    // The parent's rotation stands on the left because quaternion products do not commute;
    // swapping them turns a child about the wrong axes.
    return t.Parent() ? WalkedRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}
glm::vec3 WalkedScale(const Transform& t) {
    // A plain product per component. It ignores the rotations in between, so under a turned parent
    // with uneven scale it is not the full stretch held in the matrix.
    return t.Parent() ? WalkedScale(*t.Parent()) * t.LocalScale() : t.LocalScale();
}
bool WalkedActive(const GameObject& g) {
    // Starts at the object itself, so its own flag counts as much as those of its ancestors.
    for (const Transform* t = &g.transform(); t; t = t->Parent())
        if (!t->gameObject().ActiveSelf()) return false;
    return true;
}

// Enables minus disables is 1 while the component is enabled and 0 while it is not. Any other
// difference means a callback was lost or came twice.
struct Toggle : Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class TransformCache : public testing::Test {
protected:
    void SetUp() override { SceneManager::SetActiveScene(&SceneManager::CreateScene("Cache")); }
    void TearDown() override { SceneManager::UnloadAll(); }
};
}  // namespace

// Random edits of a small forest, with reads in between so that parts of the cache are fresh and
// parts stale; after every edit each object must read exactly what a walk to the root gives.
TEST_F(TransformCache, PoseAndActiveFlagMatchAWalkToTheRootAfterAnyEdit) {
    // A fixed seed, so that a failure reported at some step can be reached again with the same
    // build.
    std::mt19937 rng(7);
    // The bounds are inclusive, hence n - 1. n must be at least 1, since 0 would wrap to a huge
    // upper bound.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto vec = [&](float lo, float hi) { return glm::vec3(real(lo, hi), real(lo, hi), real(lo, hi)); };

    std::vector<GameObject*> objects;
    for (int i = 0; i < 24; ++i) {
        // The first object is a root, and about a quarter of the later ones are too. The others
        // hang under an object made earlier, so no cycle can arise while the forest is built.
        Transform* parent = objects.empty() || pick(4) == 0 ? nullptr : &objects[pick(objects.size())]->transform();
        auto& g = GameObject::Create("O" + std::to_string(i), parent);
        g.transform().SetLocalPosition(vec(-5, 5));
        g.transform().SetLocalEulerAngles(vec(0, 360));
        g.AddComponent<Toggle>();
        objects.push_back(&g);
    }

    // What each object read at a world version: while the version stays, so must the pose.
    std::map<const GameObject*, std::pair<uint64_t, glm::mat4>> kept;
    for (int step = 0; step < 3000; ++step) {
        GameObject& g = *objects[pick(objects.size())];
        Transform& t = g.transform();
        // Draws 0 to 11. The value without a case of its own, 9, falls to the default and changes
        // the sibling order, which must leave poses alone.
        switch (pick(12)) {
            // w is at least 0.1, so the random quaternion is never zero and always has a direction
            // to normalise to.
            case 10: t.SetPositionAndRotation(vec(-20, 20), glm::quat(real(-1, 1), real(-1, 1), real(-1, 1), real(0.1f, 1))); break;
            case 11:  // the same pose set again
                t.SetLocalPosition(t.LocalPosition());
                t.SetLocalRotation(t.LocalRotation());
                t.SetLocalScale(t.LocalScale());
                // Unlike the three local writes, this one goes through world space and back, where
                // rounding may change the local values slightly. The checks below accept either
                // outcome, as long as the pose and its version agree.
                t.SetPositionAndRotation(t.Position(), t.Rotation());
                break;
            case 0: t.SetLocalPosition(vec(-5, 5)); break;
            case 1: t.SetLocalRotation(glm::quat(real(-1, 1), real(-1, 1), real(-1, 1), real(0.1f, 1))); break;
            // Scales stay between 0.5 and 2, away from zero, so the matrices can be inverted for
            // the WorldToLocalMatrix check.
            case 2: t.SetLocalScale(vec(0.5f, 2.0f)); break;
            case 3: t.SetPosition(vec(-20, 20)); break;
            case 4: t.SetEulerAngles(vec(0, 360)); break;
            case 5: t.Translate(vec(-1, 1), pick(2) ? Space::Self : Space::World); break;
            case 6: t.Rotate(vec(-30, 30), pick(2) ? Space::Self : Space::World); break;
            case 7: {
                // The new parent may be the object itself or one of its descendants, which is how
                // the refusal of cycles gets exercised.
                Transform* parent = pick(5) == 0 ? nullptr : &objects[pick(objects.size())]->transform();
                t.SetParent(parent, pick(2) == 0);  // a cycle is refused and changes nothing
                break;
            }
            case 8: g.SetActive(!g.ActiveSelf()); break;
            default: t.SetSiblingIndex(static_cast<int>(pick(4))); break;
        }
        // Read a few, which freshens their part of the cache and their parents'.
        for (int r = 0; r < 3; ++r) {
            Transform& read = objects[pick(objects.size())]->transform();
            switch (pick(5)) {
                case 4: (void)read.LossyScale(); break;
                case 0: (void)read.Position(); break;
                case 1: (void)read.Rotation(); break;
                case 2: (void)read.LocalMatrix(); break;
                default: (void)read.WorldToLocalMatrix(); break;
            }
        }
        // This pass reads all objects, so the next edit starts from poses that were just read. The
        // three random reads above then refresh only some of what that edit made stale, before
        // everything is compared.
        for (GameObject* o : objects) {
            const Transform& ot = o->transform();
            ASSERT_EQ(ot.LocalMatrix(), FreshLocalMatrix(ot)) << o->Name() << " after step " << step;
            // Exact equality on purpose: both sides do the same arithmetic, so even a tiny
            // difference means that a cached value was not renewed.
            ASSERT_EQ(ot.LocalToWorldMatrix(), WalkedMatrix(ot)) << o->Name() << " after step " << step;
            ASSERT_EQ(ot.WorldToLocalMatrix(), glm::inverse(WalkedMatrix(ot))) << o->Name() << " after step " << step;
            ASSERT_EQ(ot.Position(), WalkedPosition(ot)) << o->Name() << " after step " << step;
            ASSERT_EQ(ot.Rotation(), WalkedRotation(ot)) << o->Name() << " after step " << step;
            ASSERT_EQ(ot.LossyScale(), WalkedScale(ot)) << o->Name() << " after step " << step;
            ASSERT_EQ(o->ActiveInHierarchy(), WalkedActive(*o)) << o->Name() << " after step " << step;
            // Checked in one direction only: an unchanged version promises an unchanged matrix,
            // while a new version may come with an equal one. On the first step there is nothing
            // to compare with yet.
            if (auto it = kept.find(o); it != kept.end() && it->second.first == ot.WorldVersion()) {
                ASSERT_EQ(it->second.second, ot.LocalToWorldMatrix()) << o->Name() << " moved, version kept, step " << step;
            }
            // Stored after the comparison, so each step is held against the one just before it.
            kept[o] = {ot.WorldVersion(), ot.LocalToWorldMatrix()};
            // OnEnable and OnDisable alternate and leave the component enabled exactly while active.
            const auto* toggle = o->GetComponent<Toggle>();
            ASSERT_EQ(toggle->enables - toggle->disables, o->ActiveInHierarchy() ? 1 : 0) << o->Name();
        }
    }
}

TEST_F(TransformCache, ActiveFlagFollowsEveryAncestorAndReparenting) {
    auto& top = GameObject::Create("Top");
    auto& mid = GameObject::Create("Mid", &top.transform());
    auto& leaf = GameObject::Create("Leaf", &mid.transform());
    auto& toggle = leaf.AddComponent<Toggle>();
    auto& other = GameObject::Create("Other");

    // The counts are running totals, not the change made by one row.
    struct Case {
        const char* what;
        std::function<void()> edit;
        bool leafActive;
        int enables, disables;
    };
    // The rows build on each other and cannot be reordered. The toggle starts with one enable,
    // from being added to an active leaf, so the first row ends at 1 and 1. Rows that change an
    // ancestor without changing the leaf's final state must leave both counts alone.
    const std::vector<Case> cases = {
        {"top off", [&] { top.SetActive(false); }, false, 1, 1},
        {"mid off under an inactive top", [&] { mid.SetActive(false); }, false, 1, 1},
        {"top on, mid still off", [&] { top.SetActive(true); }, false, 1, 1},
        {"mid on", [&] { mid.SetActive(true); }, true, 2, 1},
        {"other off", [&] { other.SetActive(false); }, true, 2, 1},
        {"leaf moves under the inactive other", [&] { leaf.transform().SetParent(&other.transform()); }, false, 2, 2},
        {"other on", [&] { other.SetActive(true); }, true, 3, 2},
        {"mid moves under the leaf while top is off", [&] {
             // With top off, mid is inactive as well. Moving it under the active leaf must switch
             // it on, which the walk for mid confirms below. The chain is then Other, Leaf, Mid,
             // and this makes the next row a cycle.
             top.SetActive(false);
             mid.transform().SetParent(&leaf.transform());
         }, true, 3, 2},
        {"leaf moves back under mid: a cycle, refused", [&] { leaf.transform().SetParent(&mid.transform()); }, true, 3, 2},
        {"leaf goes to the root", [&] { leaf.transform().SetParent(nullptr); }, true, 3, 2},
    };
    for (auto& c : cases) {
        c.edit();
        EXPECT_EQ(leaf.ActiveInHierarchy(), c.leafActive) << c.what;
        // The table and the walk are independent of each other, so a mistake in an expected value
        // shows up as a disagreement between this check and the one above.
        EXPECT_EQ(leaf.ActiveInHierarchy(), WalkedActive(leaf)) << c.what;
        EXPECT_EQ(mid.ActiveInHierarchy(), WalkedActive(mid)) << c.what;
        EXPECT_EQ(toggle.enables, c.enables) << c.what;
        EXPECT_EQ(toggle.disables, c.disables) << c.what;
    }
    // A child made under an inactive parent starts inactive.
    auto& late = GameObject::Create("Late", &top.transform());
    // top was switched off in the row that moved mid and has not been switched on since.
    EXPECT_FALSE(late.ActiveInHierarchy());
}

TEST_F(TransformCache, AMovedParentCarriesItsChildrenAndTheirInverse) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent.transform());
    auto& grandchild = GameObject::Create("Grandchild", &child.transform());
    child.transform().SetLocalPosition({0, 0, 2});
    grandchild.transform().SetLocalPosition({1, 0, 0});
    // An arbitrary point away from the origin and off the axes, so that an error in any component
    // shows.
    const glm::vec3 probe(3, 4, 5);

    struct Case {
        const char* what;
        std::function<void()> edit;
        glm::vec3 grandchildAt;
    };
    // Each row keeps the edits before it. The grandchild sits at (1, 0, 2) from the parent. A
    // quarter turn takes +Z to +X and +X to -Z, giving (2, 0, -1), and with the parent at x = 10
    // that is (12, 0, -1). Doubling gives (4, 0, -2), so (14, 0, -2). With the child's offset
    // gone, (1, 0, 0) doubles and turns into (0, 0, -2), so (10, 0, -2).
    const std::vector<Case> cases = {
        {"at rest", [] {}, {1, 0, 2}},
        {"parent moves", [&] { parent.transform().SetPosition({10, 0, 0}); }, {11, 0, 2}},
        {"parent turns a quarter", [&] { parent.transform().SetEulerAngles({0, 90, 0}); }, {12, 0, -1}},
        {"parent grows", [&] { parent.transform().SetLocalScale({2, 2, 2}); }, {14, 0, -2}},
        {"child moves", [&] { child.transform().SetLocalPosition({0, 0, 0}); }, {10, 0, -2}},
    };
    for (auto& c : cases) {
        // Read everything first, so that the edit has a fresh cache to make stale.
        (void)grandchild.transform().Position();
        (void)grandchild.transform().WorldToLocalMatrix();
        c.edit();
        EXPECT_TRUE(glm::all(glm::epsilonEqual(grandchild.transform().Position(), c.grandchildAt, 1e-4f))) << c.what;
        // Into local space and back gives the probe only if the matrix and its inverse belong to
        // the same pose. An inverse left over from before the edit would miss it.
        const glm::vec3 local = grandchild.transform().InverseTransformPoint(probe);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(grandchild.transform().TransformPoint(local), probe, 1e-4f))) << c.what;
    }
}

namespace {
struct MoveCounter : ITransformListener {
    int moves = 0;
    glm::vec3 seen{0.0f};
    void OnTransformMoved(Transform& t) override {
        ++moves;
        // Reads the pose from inside the callback, so a notification sent before the change was
        // complete would record the old position.
        seen = t.Position();
    }
};
}  // namespace

TEST_F(TransformCache, ListenersHearOfMovesFromAboveOnceEachAfterTheChangeIsDone) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent.transform());
    child.transform().SetLocalPosition({0, 1, 0});
    MoveCounter counter;
    // The transform keeps referring to this local counter, while the child lives until TearDown,
    // so the counter has to be removed before the test body ends.
    child.transform().AddListener(counter);
    (void)child.transform().Position();

    parent.transform().SetPosition({5, 0, 0});
    // The listener sits on the child, but the parent was the one set. One change above must arrive
    // as exactly one call.
    EXPECT_EQ(counter.moves, 1);
    EXPECT_EQ(counter.seen, glm::vec3(5, 1, 0));  // read back inside the call: already the new pose
    parent.transform().SetPosition({6, 0, 0});
    EXPECT_EQ(counter.moves, 2);
    child.transform().SetParent(nullptr);
    // Leaving the parent is reported as a move even though SetParent keeps the world pose here.
    EXPECT_EQ(counter.moves, 3);
    child.transform().RemoveListener(counter);
    child.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(counter.moves, 3);
}

// Setting position and rotation together leaves the very same local pose as setting them one after
// the other, under parents turned, scaled and moved every way.
TEST_F(TransformCache, PositionAndRotationTogetherMatchOneAfterTheOther) {
    struct Case {
        glm::vec3 parentAt, parentTurn, parentScale;
    };
    const glm::vec3 p(3.7f, -1.2f, 11.9f);
    const glm::quat q = EulerToQuat({17.0f, 203.0f, -41.0f});
    // The rows go from a parent that changes nothing, through a pure turn, to one that is moved,
    // turned about all three axes and scaled unevenly, where rounding would expose a different
    // order of operations.
    for (const Case& c : std::initializer_list<Case>{{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                                                     {{5, 2, -3}, {0, 90, 0}, {1, 1, 1}},
                                                     {{-40.5f, 0.3f, 77.1f}, {12, 250, 7}, {2, 0.5f, 1.5f}}}) {
        auto& parent = GameObject::Create("Parent");
        parent.transform().SetPosition(c.parentAt);
        parent.transform().SetEulerAngles(c.parentTurn);
        parent.transform().SetLocalScale(c.parentScale);
        auto& apart = GameObject::Create("Apart", &parent.transform());
        auto& together = GameObject::Create("Together", &parent.transform());
        // Position first and rotation second is the order the combined call has to reproduce, bit
        // for bit.
        apart.transform().SetPosition(p);
        apart.transform().SetRotation(q);
        together.transform().SetPositionAndRotation(p, q);
        // Copies, because the byte comparison needs an object to point at.
        const glm::vec3 a = apart.transform().LocalPosition(), b = together.transform().LocalPosition();
        const glm::quat ra = apart.transform().LocalRotation(), rb = together.transform().LocalRotation();
        // Compares bytes instead of using ==, which would treat 0.0 and -0.0 as equal.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << c.parentAt.x;
        EXPECT_EQ(std::memcmp(&ra, &rb, sizeof ra), 0) << c.parentAt.x;
        EXPECT_EQ(apart.transform().LocalToWorldMatrix(), together.transform().LocalToWorldMatrix());
    }
}

// A world version is handed out once: setting a pose to what it already is keeps the versions of
// the object and its children, a real change below a read pose gives new ones, and no two
// transforms, even one made where another was destroyed, ever show the same version.
TEST_F(TransformCache, WorldVersionsChangeWithTheWorldPoseOnlyAndAreNeverShared) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent.transform());
    parent.transform().SetPositionAndRotation({1, 2, 3}, EulerToQuat({0, 30, 0}));
    child.transform().SetLocalPosition({0, 0, 2});
    (void)child.transform().Position();
    // Taken after the child's pose was read, so these versions belong to a cached pose and not to
    // one still waiting to be worked out.
    const uint64_t parentVersion = parent.transform().WorldVersion(), childVersion = child.transform().WorldVersion();

    // Writes back what was just read. The parent is a root, so its world and local positions are
    // the same and nothing gets rounded on the way.
    parent.transform().SetPosition(parent.transform().Position());
    parent.transform().SetLocalPosition(parent.transform().LocalPosition());
    parent.transform().SetLocalScale(parent.transform().LocalScale());
    child.transform().SetLocalPosition({0, 0, 2});
    EXPECT_EQ(parent.transform().WorldVersion(), parentVersion) << "set to the same pose";
    EXPECT_EQ(child.transform().WorldVersion(), childVersion) << "set to the same pose";

    // Only z changes, from 3 to 4, and only on the parent; the child's version has to change
    // without the child being touched.
    parent.transform().SetPosition({1, 2, 4});
    EXPECT_NE(child.transform().WorldVersion(), childVersion) << "the parent moved";
    EXPECT_EQ(child.transform().Position(), glm::vec3(parent.transform().LocalToWorldMatrix() * glm::vec4(0, 0, 2, 1)));

    std::set<uint64_t> seen{parentVersion, childVersion, parent.transform().WorldVersion(), child.transform().WorldVersion()};
    // The first round destroys child itself, so that reference must not be used from here on.
    GameObject* last = &child;
    for (int i = 0; i < 20; ++i) {
        // Destroyed at once, not at the end of a frame, so that the next object can be given the
        // same memory. A version kept by address or restarted for each object would then repeat.
        GameObject::DestroyImmediate(last);
        last = &GameObject::Create("Child", &parent.transform());
        last->transform().SetLocalPosition({0, 0, static_cast<float>(i)});
        (void)last->transform().Position();
        // insert gives second = false when the version is already in the set. Each round adds two,
        // one for the new child and one after its parent moves.
        EXPECT_TRUE(seen.insert(last->transform().WorldVersion()).second) << "version shown twice, round " << i;
        // z differs from the parent's previous value in every round: 4 to 0 at first, then up by
        // one. Round 4 returns to {1, 2, 4}, where the parent has been before, and the version
        // must still be a new one.
        parent.transform().SetPosition({1, 2, static_cast<float>(i)});
        EXPECT_TRUE(seen.insert(last->transform().WorldVersion()).second) << "version shown twice, round " << i;
    }
}
