#include <cmath>

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/MathUtil.h"
#include "engine/Physics/Physics.h"
#include "engine/SphereCollider.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x
                                                         << "," << b.y << "," << b.z;
}

struct IMarker {
    virtual ~IMarker() = default;
};
struct Marked : Behaviour, IMarker {};
struct Other : Behaviour {};
}  // namespace

class TransformTest : public EngineTest {};

TEST_F(TransformTest, WorldPoseFollowsTheHierarchy) {
    auto& p = Create("p");
    auto& c = Create("c");
    p.transform().SetLocalPosition({10, 0, 0});
    p.transform().SetLocalRotation(Mathf::Euler({0, 90, 0}));
    p.transform().SetLocalScale({2, 2, 2});
    c.transform().SetParent(&p.transform(), false);
    c.transform().SetLocalPosition({0, 0, 1});
    // +Z of the parent points along world +X after a 90 degree turn about Y.
    ExpectNear(c.transform().position(), {12, 0, 0});
    ExpectNear(c.transform().forward(), {1, 0, 0});
    ExpectNear(p.transform().InverseTransformPoint(c.transform().position()), {0, 0, 1});
    // The cache follows a change above.
    p.transform().SetPosition({0, 5, 0});
    ExpectNear(c.transform().position(), {2, 5, 0});
    c.transform().SetPosition({0, 0, 0});
    ExpectNear(c.transform().localPosition(), {0, -2.5f, 0});
}

// A write of the value already held is skipped; the caches below a real change still follow it,
// the children's and the physics world's alike, and a zero of the other sign is a change.
TEST_F(TransformTest, WritingTheHeldValueKeepsTheCachesAndAChangeStillReachesThem) {
    auto& p = Create("p");
    auto& c = Create("c");
    c.transform().SetParent(&p.transform(), false);
    c.AddComponent<SphereCollider>().radius = 0.5f;
    const glm::vec3 down(0, -1, 0);
    const glm::quat turn = Mathf::Euler({0, 30, 0});
    p.transform().SetLocalPositionAndRotation({3, 1, 0}, turn);
    ExpectNear(c.transform().position(), {3, 1, 0});
    EXPECT_TRUE(Physics::Raycast({3, 5, 0}, down));

    for (int i = 0; i < 3; ++i) {
        p.transform().SetLocalPosition({3, 1, 0});
        p.transform().SetLocalRotation(turn);
        p.transform().SetLocalPositionAndRotation({3, 1, 0}, turn);
        p.transform().SetLocalScale({1, 1, 1});
        ExpectNear(c.transform().position(), {3, 1, 0});
        EXPECT_TRUE(Physics::Raycast({3, 5, 0}, down));
    }
    p.transform().SetLocalPosition({-3, 1, 0});
    ExpectNear(c.transform().position(), {-3, 1, 0});
    EXPECT_FALSE(Physics::Raycast({3, 5, 0}, down));
    EXPECT_TRUE(Physics::Raycast({-3, 5, 0}, down));
    p.transform().SetLocalScale({2, 2, 2});
    c.transform().SetLocalPosition({1, 0, 0});
    ExpectNear(c.transform().position(), glm::vec3(-3, 1, 0) + turn * glm::vec3(2, 0, 0));

    c.transform().SetLocalPosition({0, 0, 0});
    c.transform().SetLocalPosition({-0.0f, 0, 0});
    EXPECT_TRUE(std::signbit(c.transform().localPosition().x));
}

// World values and inverses are computed when read, once per change: after any mix of moves above
// and reads between them they equal, bit for bit, those of a copy of the tree built afresh.
TEST_F(TransformTest, CachedWorldsAndInversesMatchAFreshTreeAfterMovesAndReadsInAnyOrder) {
    struct Tree {
        Transform *top, *mid, *a, *b;
    };
    auto build = [this]() {
        Tree t{&Create("top").transform(), &Create("mid").transform(), &Create("a").transform(),
               &Create("b").transform()};
        t.mid->SetParent(t.top, false);
        t.a->SetParent(t.mid, false);
        t.b->SetParent(t.mid, false);
        t.mid->SetLocalScale({1, 2, 0.5f});
        t.a->SetLocalPosition({0, 0, 1});
        t.b->SetLocalPosition({1, 0, 0});
        return t;
    };
    auto expectSame = [](const Transform& x, const Transform& y, int step) {
        EXPECT_EQ(x.localToWorldMatrix(), y.localToWorldMatrix()) << step;
        EXPECT_EQ(x.rotation(), y.rotation()) << step;
        EXPECT_EQ(x.worldToLocalMatrix(), glm::inverse(x.localToWorldMatrix())) << step;
        EXPECT_EQ(x.InverseTransformPoint({1, 2, 3}), y.InverseTransformPoint({1, 2, 3})) << step;
    };
    const Tree cached = build();
    // The last inputs, given again to each fresh tree (a rotation is stored normalised).
    glm::vec3 topAt(0.0f);
    glm::quat topTurn(1, 0, 0, 0), midTurn(1, 0, 0, 0);
    for (int step = 0; step < 6; ++step) {
        const glm::vec3 at(static_cast<float>(step), 1, -2);
        const glm::quat turn = Mathf::Euler({0, 25.0f * static_cast<float>(step), 5});
        // Reads in between: one child (which alone is clean again), the middle's inverse.
        if (step % 2 == 0) (void)cached.a->position();
        if (step % 3 == 0) (void)cached.mid->worldToLocalMatrix();
        if (step % 2 == 0) {
            cached.top->SetLocalPositionAndRotation(at, turn);
            topAt = at;
            topTurn = turn;
        } else {
            cached.mid->SetLocalRotation(turn);
            midTurn = turn;
        }
        // A world write under a moved parent goes through the parent's inverse.
        cached.b->SetPosition(at + glm::vec3(0, 0, 1));
        const Tree fresh = build();
        fresh.top->SetLocalPositionAndRotation(topAt, topTurn);
        fresh.mid->SetLocalRotation(midTurn);
        fresh.b->SetLocalPosition(cached.b->localPosition());
        expectSame(*cached.mid, *fresh.mid, step);
        expectSame(*cached.a, *fresh.a, step);
        expectSame(*cached.b, *fresh.b, step);
        ExpectNear(cached.b->position(), at + glm::vec3(0, 0, 1));
    }
    // A child joined under a parent whose children are all dirty follows the parent's next move.
    auto& late = Create("late").transform();
    cached.top->SetLocalPosition({9, 9, 9});
    late.SetParent(cached.mid, false);
    ExpectNear(late.position(), cached.mid->position());
    cached.top->SetLocalPosition({-9, 0, 0});
    ExpectNear(late.position(), cached.mid->position());
    ExpectNear(cached.a->position(), cached.mid->TransformPoint({0, 0, 1}));
}

// Moving a parent moves its children's colliders, however often the children's worlds were read
// between the moves.
TEST_F(TransformTest, CollidersBelowAParentFollowEachOfItsMoves) {
    auto& p = Create("p");
    auto& a = Create("a");
    auto& b = Create("b");
    a.transform().SetParent(&p.transform(), false);
    b.transform().SetParent(&p.transform(), false);
    a.AddComponent<SphereCollider>().radius = 0.5f;
    b.AddComponent<SphereCollider>().radius = 0.5f;
    b.transform().SetLocalPosition({0, 0, 3});
    const glm::vec3 down(0, -1, 0);
    for (int i = 1; i <= 4; ++i) {
        const glm::vec3 at(2.0f * static_cast<float>(i), 0, 0);
        p.transform().SetPosition(at);
        if (i % 2 == 0) (void)a.transform().position();  // only one child clean before the next move
        EXPECT_TRUE(Physics::Raycast(at + glm::vec3(0, 5, 0), down)) << i;
        EXPECT_TRUE(Physics::Raycast(at + glm::vec3(0, 5, 3), down)) << i;
        EXPECT_FALSE(Physics::Raycast(at + glm::vec3(-2, 5, 0), down)) << i;
        EXPECT_FALSE(Physics::Raycast(at + glm::vec3(-2, 5, 3), down)) << i;
    }
}

TEST_F(TransformTest, SetParentKeepsWorldPoseWhenAsked) {
    auto& p = Create("p");
    auto& c = Create("c");
    p.transform().SetPosition({1, 2, 3});
    p.transform().SetRotation(Mathf::Euler({0, 45, 0}));
    c.transform().SetPosition({5, 5, 5});
    c.transform().SetParent(&p.transform());
    ExpectNear(c.transform().position(), {5, 5, 5});
    c.transform().SetParent(nullptr, false);
    ExpectNear(c.transform().position(), c.transform().localPosition());
    // A cycle is refused.
    c.transform().SetParent(&p.transform());
    p.transform().SetParent(&c.transform());
    EXPECT_EQ(p.transform().parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetParent"));
}

TEST_F(TransformTest, SiblingOrderFindAndRoots) {
    auto& root = Create("root");
    auto& a = Create("a");
    auto& b = Create("b");
    auto& deep = Create("deep");
    a.transform().SetParent(&root.transform());
    b.transform().SetParent(&root.transform());
    deep.transform().SetParent(&b.transform());
    EXPECT_EQ(root.transform().GetChild(0), &a.transform());
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(root.transform().Find("b/deep"), &deep.transform());
    EXPECT_EQ(root.transform().Find("deep"), nullptr);
    EXPECT_EQ(&deep.transform().root(), &root.transform());
    const auto& roots = engine().scenes().GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0], &root);
}

TEST_F(TransformTest, LookAtFacesTheTarget) {
    auto& go = Create();
    go.transform().SetPosition({1, 0, 1});
    go.transform().LookAt(glm::vec3(1, 0, 5));
    ExpectNear(go.transform().forward(), {0, 0, 1});
    go.transform().LookAt(glm::vec3(-3, 0, 1));
    ExpectNear(go.transform().forward(), {-1, 0, 0});
    ExpectNear(go.transform().up(), {0, 1, 0});
}

TEST_F(TransformTest, QueriesStartAtTheObjectAndHonourInactive) {
    auto& top = Create("top");
    auto& mid = Create("mid");
    auto& leaf = Create("leaf");
    mid.transform().SetParent(&top.transform());
    leaf.transform().SetParent(&mid.transform());
    auto& marked = top.AddComponent<Marked>();
    auto& other = leaf.AddComponent<Other>();

    EXPECT_EQ(leaf.GetComponentInParent<IMarker>(), &marked);  // by interface
    EXPECT_EQ(top.GetComponentInChildren<Other>(), &other);
    EXPECT_EQ(leaf.GetComponentInChildren<Other>(), &other);  // itself first
    EXPECT_EQ(top.GetComponent<Other>(), nullptr);

    mid.SetActive(false);
    EXPECT_EQ(top.GetComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(top.GetComponentInChildren<Other>(true), &other);
    EXPECT_EQ(leaf.GetComponentInParent<Marked>(), &marked);  // inactive ones are passed over
    EXPECT_EQ(leaf.GetComponentInParent<Other>(), nullptr);
    EXPECT_EQ(leaf.GetComponentInParent<Other>(true), &other);
    EXPECT_EQ(top.GetComponentsInChildren<Behaviour>(true).size(), 2u);
}
