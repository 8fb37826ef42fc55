/*
 * Rotation and position jobs run over arrays of transforms here, and the outcome is held against a
 * plain loop doing the same work on a twin hierarchy, or against a known rotation. A test builds
 * its transforms, hands them to a TransformAccessArray, schedules a job on it and completes the
 * handle before reading the results. The twin lists are built and moved by the same calls in the
 * same order, which is what lets several tests demand exact equality. The last test drives the
 * same path from a behaviour's frame callbacks and looks at the result through physics.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Jobs/TransformAccessArray.h"
#include "engine/MathUtil.h"
#include "engine/Physics/Physics.h"
#include "support/EngineFixture.h"

namespace {

struct RotateJob : engine::IJobParallelForTransform {
    // Comes after the empty base in aggregate order, which is why the tests write RotateJob{{},
    // turned}: the first braces initialise the base, the second value this field.
    glm::quat Rotation;
    void Execute(int, engine::TransformAccess transform) const { transform.SetRotation(Rotation); }
};

// Writes something that depends on the index and on the parent, so order and parents show.
struct TurnByIndexJob : engine::IJobParallelForTransform {
    float degreesPerIndex;
    void Execute(int index, engine::TransformAccess transform) const {
        // Reads the current world rotation before writing, so the result depends on whatever the
        // ancestors hold at that moment. With 3 degrees per index, index 2 puts a 6 degree turn
        // about Y in front of the rotation it finds.
        transform.SetRotation(engine::Mathf::Euler(0, degreesPerIndex * static_cast<float>(index), 0) *
                              transform.rotation());
        transform.SetPosition(transform.position() + glm::vec3(0, 1, 0));
    }
};

}  // namespace

class JobsTest : public EngineTest {
protected:
    // `count` objects, in groups of ten under turned and scaled parents: no member of the list
    // is an ancestor of another.
    std::vector<engine::Transform*> Flat(int count) {
        // Makes one parent for every ten items: a count of 200 gives 20 parents, and items 150 to
        // 159 hang under the one at x = 150. The parents are left out of the returned list, so
        // callers reach them through parent().
        std::vector<engine::Transform*> out;
        engine::Transform* parent = nullptr;
        for (int i = 0; i < count; ++i) {
            if (i % 10 == 0) {
                parent = &Create("group").transform();
                parent->SetPosition({static_cast<float>(i), 0, 0});
                parent->SetRotation(engine::Mathf::Euler(0, static_cast<float>(i % 360), 10));
                // With Y scaled by 2, an item at local Y 3 sits 6 units from its parent's origin
                // along the parent's tilted up axis, so a world position computed without the
                // scale would differ.
                parent->SetLocalScale({1, 2, 1});
            }
            auto& t = Create("item").transform();
            t.SetParent(parent, false);
            t.SetLocalPosition({0, static_cast<float>(i % 10), 0});
            out.push_back(&t);
        }
        return out;
    }
};

TEST_F(JobsTest, TenThousandFlatTransformsMatchTheSequentialLoop) {
    const auto jobbed = Flat(10000);
    const auto looped = Flat(10000);
    // Same 0.7 degrees per index as in the loop below; the two must be changed together.
    const TurnByIndexJob job{{}, 0.7f};
    engine::TransformAccessArray array(jobbed);
    engine::JobHandle handle = engine::Schedule(job, array);
    // Runs between Schedule and Complete, while the job may still be at work. That is allowed
    // because the two lists share neither items nor parents.
    for (int i = 0; i < static_cast<int>(looped.size()); ++i) {
        engine::Transform& t = *looped[static_cast<size_t>(i)];
        t.SetRotation(engine::Mathf::Euler(0, 0.7f * static_cast<float>(i), 0) * t.rotation());
        t.SetPosition(t.position() + glm::vec3(0, 1, 0));
    }
    // Must come before the comparison, since until then the jobbed transforms may be half written.
    handle.Complete();
    EXPECT_TRUE(handle.IsCompleted());
    for (size_t i = 0; i < jobbed.size(); ++i) {
        // Exact comparison without a tolerance: the job has to perform the same float operations
        // in the same order as the loop. The index is printed on failure to show which item went
        // wrong.
        ASSERT_EQ(jobbed[i]->localRotation(), looped[i]->localRotation()) << i;
        ASSERT_EQ(jobbed[i]->localPosition(), looped[i]->localPosition()) << i;
        ASSERT_EQ(jobbed[i]->rotation(), looped[i]->rotation()) << i;
    }
}

TEST_F(JobsTest, ANestedSetGivesTheSequentialResult) {
    // A chain of 100: each transform is the parent of the next, all of them in the list.
    auto chain = [this] {
        std::vector<engine::Transform*> out;
        engine::Transform* parent = nullptr;
        for (int i = 0; i < 100; ++i) {
            auto& t = Create("link").transform();
            t.SetParent(parent, false);
            t.SetLocalPosition({0, 1, 0});
            out.push_back(&t);
            parent = &t;
        }
        return out;
    };
    const auto jobbed = chain();
    const auto looped = chain();
    engine::TransformAccessArray array(jobbed);
    // Every link but the first reads a world rotation that its parent in the list has just
    // changed. Link 1 turns by 3 degrees; link 2 inherits these, adds its own 6 and ends at 9 in
    // the world while its local rotation is 6.
    auto handle = engine::Schedule(TurnByIndexJob{{}, 3.0f}, array);
    EXPECT_TRUE(handle.IsCompleted());  // run in order at once
    for (int i = 0; i < 100; ++i) {
        engine::Transform& t = *looped[static_cast<size_t>(i)];
        t.SetRotation(engine::Mathf::Euler(0, 3.0f * static_cast<float>(i), 0) * t.rotation());
        t.SetPosition(t.position() + glm::vec3(0, 1, 0));
    }
    handle.Complete();
    for (size_t i = 0; i < jobbed.size(); ++i) {
        ASSERT_EQ(jobbed[i]->localRotation(), looped[i]->localRotation()) << i;
        ASSERT_EQ(jobbed[i]->localPosition(), looped[i]->localPosition()) << i;
    }
}

// The workers leave their transforms clean (a write, then a read of the world) under parents that
// had just moved; the parents' next moves still reach them.
TEST_F(JobsTest, ParentsMovedBeforeAndAfterAJobMoveTheirListedChildren) {
    struct TurnThenReadJob : engine::IJobParallelForTransform {
        void Execute(int index, engine::TransformAccess transform) const {
            transform.SetLocalRotation(engine::Mathf::Euler(0, 1.3f * static_cast<float>(index), 0));
            (void)transform.position();
        }
    };
    const auto jobbed = Flat(200);
    const auto looped = Flat(200);
    auto moveParents = [](const std::vector<engine::Transform*>& list) {
        // Steps by ten to take the first item of each group, so each parent is moved once; going
        // through all items would move it ten times.
        for (size_t i = 0; i < list.size(); i += 10) list[i]->parent()->Translate({0, 0, 1}, true);
    };
    moveParents(jobbed);
    moveParents(looped);
    engine::TransformAccessArray array(jobbed);
    // Completed in the same statement, because the parents are moved again below and the job must
    // be done with their children by then.
    engine::Schedule(TurnThenReadJob{}, array).Complete();
    for (int i = 0; i < static_cast<int>(looped.size()); ++i) {
        looped[static_cast<size_t>(i)]->SetLocalRotation(engine::Mathf::Euler(0, 1.3f * static_cast<float>(i), 0));
        (void)looped[static_cast<size_t>(i)]->position();
    }
    moveParents(jobbed);
    moveParents(looped);
    // The world matrix combines the item's own turn with both parent moves, so an item still
    // holding a world matrix from before the second move would differ here.
    for (size_t i = 0; i < jobbed.size(); ++i)
        ASSERT_EQ(jobbed[i]->localToWorldMatrix(), looped[i]->localToWorldMatrix()) << i;
}

TEST_F(JobsTest, AssignRefillsTheListAfterCompletingItsRunningJob) {
    auto loose = [this](int count) {
        std::vector<engine::Transform*> out;
        for (int i = 0; i < count; ++i) out.push_back(&Create("item").transform());
        return out;
    };
    // A quaternion and its negative describe the same rotation, hence the absolute value. For unit
    // quaternions the dot product is the cosine of half the angle between them, so this limit lets
    // about 0.16 degrees through.
    auto same = [](glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; };
    const auto first = loose(200);
    const auto second = loose(150);
    engine::TransformAccessArray array(first);
    const glm::quat turned = engine::Mathf::Euler(0, 90, 0);
    engine::JobHandle running = engine::Schedule(RotateJob{{}, turned}, array);
    // Complete() is not called on the running handle before this; Assign itself has to finish the
    // job, or the workers would lose the list they are walking.
    array.Assign(second);
    EXPECT_TRUE(running.IsCompleted()) << "the running job was completed first";
    for (engine::Transform* t : first) ASSERT_TRUE(same(t->rotation(), turned));
    ASSERT_EQ(array.length(), 150);
    EXPECT_EQ(array[149], second[149]);
    const glm::quat back = engine::Mathf::Euler(0, -45, 0);
    // The second job gets another angle, so the two lists can be told apart: second ends at -45
    // degrees while first must stay at the 90 of the earlier job.
    engine::Schedule(RotateJob{{}, back}, array).Complete();
    for (engine::Transform* t : second) ASSERT_TRUE(same(t->rotation(), back));
    for (engine::Transform* t : first) ASSERT_TRUE(same(t->rotation(), turned)) << "no longer listed";

    // An array made without a list becomes a created one through Assign, so no separate creation
    // step is needed.
    engine::TransformAccessArray unmade;
    unmade.Assign(first);
    EXPECT_TRUE(unmade.isCreated());
    EXPECT_EQ(unmade.length(), 200);
}

TEST_F(JobsTest, ScheduledInUpdateCompletedInLateUpdateSkippingDestroyedAndMovingColliders) {
    struct Billboards : engine::Behaviour {
        // Not owned: the array is a local of the test and has to stay alive while frames are
        // stepped.
        engine::TransformAccessArray* list = nullptr;
        engine::JobHandle handle;
        glm::quat rotation = engine::Mathf::Euler(0, 90, 0);
        // Overwrites last frame's handle, which LateUpdate has already completed by then.
        void Update() override { handle = engine::Schedule(RotateJob{{}, rotation}, *list); }
        void LateUpdate() override { handle.Complete(); }
    };
    auto items = Flat(200);
    // One of them is a box 4 m long along its local X, so its turn shows in a ray.
    auto& box = items[150]->gameObject().AddComponent<engine::BoxCollider>();
    box.size = {4, 0.2f, 0.2f};
    // Taken before the frames run; it stays valid for the rays because the job changes rotations
    // and item 150 sits at its parent's origin.
    const glm::vec3 centre = items[150]->position();
    engine::TransformAccessArray list(items);
    // The array was built with this transform, so the job meets an entry whose object is gone. The
    // pointer items[7] dangles from here on, which is why the loop below skips 7.
    engine().DestroyImmediate(&items[7]->gameObject());
    auto& system = Create("system").AddComponent<Billboards>();
    system.list = &list;
    Step(2);
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == 7) continue;
        const glm::quat q = items[i]->rotation();
        EXPECT_NEAR(std::fabs(glm::dot(q, system.rotation)), 1.0f, 1e-5f) << i;
    }
    // The job's writes reached the physics world when it completed: the box now lies along Z.
    engine::RaycastHit hit;
    // The box's half extents are 2 along its long axis and 0.1 across. A ray 1.5 off the centre
    // along Z therefore hits once the box has turned, and one 1.5 off along X passes beside it;
    // unturned it would be the other way round.
    EXPECT_TRUE(engine::Physics::Raycast(centre + glm::vec3(0, 5, 1.5f), {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_FALSE(engine::Physics::Raycast(centre + glm::vec3(1.5f, 5, 0), {0, -1, 0}, 10.0f));
    list.Dispose();
    EXPECT_FALSE(list.isCreated());
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}
