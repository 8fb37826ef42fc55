/*
 * Checks the pool that hands out copies of a template and takes them back for reuse, together with
 * the one-shot particle effects built on it. The fixture writes scenes and templates to a
 * temporary directory, loads them into the engine and steps once, after which the tests spawn,
 * return and reserve copies. They follow a copy through its states (sleeping, active, idle) by the
 * pool's counters, by the coin's own counts of engine callbacks and by the log. One test drives
 * the pointer set alone, without an engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>
#include <string>

#include "Core/Pooling/PoolingExt.h"
#include "Core/Pooling/PrefabPool.h"
#include "engine/Content.h"
#include "engine/FieldVisitor.h"
#include "engine/MathUtil.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "engine/TypeRegistry.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using Core::Pooling::PoolingExt;
using Core::Pooling::PrefabPool;

namespace {

// Test component that counts its callbacks, so a test can tell a copy that was newly woken from
// one that came back from the pool.
struct PoolCoin : engine::Behaviour {
    int32_t value = 0;
    int enables = 0;
    int awakes = 0;
    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("value", value);
    }
    int prepared = 0;
    bool preparedAwake = false;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    // Expected to run on copies made ahead. It records whether the copy had already woken or was
    // active at that moment, since preparation has to come before Awake.
    void PrepareSleeping() {
        ++prepared;
        preparedAwake = awakes > 0 || gameObject().activeInHierarchy();
    }
};

}  // namespace

ENGINE_REGISTER_COMPONENT(PoolCoin, "PrefabPoolTestCoin");

namespace {

// Content with two empty scenes and two templates: a coin and a 2 s particle effect.
class PrefabPoolTest : public EngineTest {
protected:
    PrefabPoolTest() {
        dir.Write("build.json", R"({"scenes": ["scenes/First.json", "scenes/Second.json"]})");
        dir.Write("scenes/First.json", R"({"objects": []})");
        dir.Write("scenes/Second.json", R"({"objects": []})");
        dir.Write("templates/Coin.json",
                  R"({"name": "Coin", "components": [{"type": "PrefabPoolTestCoin", "fields": {"value": 7}}]})");
        dir.Write("templates/Spark.json",
                  R"({"name": "Spark", "components": [{"type": "ParticleSystem", "fields": {"main": {"duration": 2}}}]})");
        // A quarter second per step has an exact binary form, so the 2 s effect ends on the eighth
        // step with no rounding drift.
        engine().SetFixedDelta(0.25);
        engine().LoadContent(dir.path().string());
        (void)engine().scenes().LoadSceneAsync(0);
        // The scene load is asynchronous; this step lets it finish before a test spawns into the
        // active scene.
        Step();
    }
    template <class T>
    T& Template(const char* name) {
        // Returns the component of the template itself, not of a copy. Neither pointer is checked,
        // so the name must be in the content and the template must carry a T.
        return *engine().content()->FindTemplate(name)->GetComponent<T>();
    }
    PoolCoin& coin() { return Template<PoolCoin>("Coin"); }
    engine::ParticleSystem& spark() { return Template<engine::ParticleSystem>("Spark"); }
    PrefabPool<PoolCoin>& coins() { return PrefabPool<PoolCoin>::Instance(coin()); }
    PrefabPool<engine::ParticleSystem>& sparks() { return PrefabPool<engine::ParticleSystem>::Instance(spark()); }
    // Takes the first child of the holder, so it finds the wanted effect only while no other copy
    // sits before it, and an effect must have been spawned first.
    engine::ParticleSystem& OnlySpark() {
        return *sparks().holder()->transform().GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>();
    }

    TempDir dir;
};

TEST_F(PrefabPoolTest, ASpawnedCopyLivesUnderThePoolsHolderAndComesBackActive) {
    EXPECT_EQ(&coins(), &PrefabPool<PoolCoin>::Instance(coin()));
    PoolCoin& a = PoolingExt::SpawnPoolable(coin());
    EXPECT_EQ(a.value, 7);
    engine::GameObject* holder = coins().holder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "PrefabPool<Coin>");
    EXPECT_EQ(holder->scene(), &engine().scenes().GetActiveScene());
    EXPECT_EQ(a.transform().parent(), &holder->transform());

    PoolingExt::RemovePoolable(coin(), &a);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(coins().IdleCount(), 1u);
    PoolCoin& again = coins().Spawn();
    EXPECT_EQ(&again, &a);
    EXPECT_TRUE(a.gameObject().activeInHierarchy());
    // One enable came from the first spawn and one from the second; the return in between disabled
    // the object.
    EXPECT_EQ(a.enables, 2);
}

TEST_F(PrefabPoolTest, TheLastReturnedObjectIsReusedFirst) {
    PoolCoin& a = coins().Spawn();
    PoolCoin& b = coins().Spawn();
    coins().Remove(a);
    coins().Remove(b);
    // Idle objects are handed out last in, first out: a then b went in, so b comes out before a.
    // The third spawn finds nothing idle and makes a new copy.
    EXPECT_EQ(&coins().Spawn(), &b);
    EXPECT_EQ(&coins().Spawn(), &a);
    PoolCoin& fresh = coins().Spawn();
    EXPECT_NE(&fresh, &a);
    EXPECT_NE(&fresh, &b);
}

TEST_F(PrefabPoolTest, ReturnsThatCannotBeTakenBack) {
    PoolCoin& moved = coins().Spawn();
    // Moving the copy out from under the holder is what makes the pool refuse it.
    moved.transform().SetParent(nullptr);
    try {
        coins().Remove(moved);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Couldn't remove reparented objects");
    }
    // The refused return changes nothing: the object stays active and does not count as idle.
    EXPECT_TRUE(moved.gameObject().activeSelf());
    EXPECT_EQ(coins().IdleCount(), 0u);

    PoolCoin& gone = coins().Spawn();
    engine().DestroyImmediate(&gone.gameObject());
    // A copy destroyed outside the pool and a null pointer are both accepted quietly, and neither
    // becomes an idle object.
    coins().Remove(&gone);
    coins().Remove(nullptr);
    EXPECT_EQ(coins().IdleCount(), 0u);
}

TEST_F(PrefabPoolTest, ASecondReturnOfTheSameObjectIsIgnoredWithAWarning) {
    PoolCoin& a = coins().Spawn();
    coins().Remove(a);
    coins().Remove(a);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "already in the pool"), 1);
    // A second entry for the same coin would hand it to both of the callers below.
    EXPECT_EQ(coins().IdleCount(), 1u);
    // Two callers get two objects.
    PoolCoin& first = coins().Spawn();
    PoolCoin& second = coins().Spawn();
    EXPECT_EQ(&first, &a);
    EXPECT_NE(&second, &a);
}

// Many idle objects, some destroyed while idle, taken and returned in turns: every second
// return is caught and no first return is mistaken for one.
TEST_F(PrefabPoolTest, SecondReturnsAreCaughtAmongManyIdleObjects) {
    std::vector<PoolCoin*> out;
    for (int i = 0; i < 300; ++i) out.push_back(&coins().Spawn());
    for (PoolCoin* c : out) coins().Remove(c);
    // Indices 0, 7, up to 294 are destroyed while idle, 43 objects in all, which leaves 257.
    for (int i = 0; i < 300; i += 7) engine().Destroy(&out[static_cast<size_t>(i)]->gameObject());
    Step();
    for (int round = 0; round < 3; ++round) {
        std::vector<PoolCoin*> taken;
        for (int i = 0; i < 120; ++i) taken.push_back(&coins().Spawn());
        for (PoolCoin* c : taken) EXPECT_TRUE(c->gameObject().activeSelf());
        // Of 120 taken coins, the 60 even ones go back first, then every fourth one, 30 in all, is
        // returned again, and the 60 odd ones follow. Each round therefore ends with all its coins
        // returned.
        for (size_t i = 0; i < taken.size(); i += 2) coins().Remove(taken[i]);
        for (size_t i = 0; i < taken.size(); i += 4) coins().Remove(taken[i]);  // again
        for (size_t i = 1; i < taken.size(); i += 2) coins().Remove(taken[i]);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "already in the pool"), 3 * 30);
    // The total equals the count of second-return warnings, so nothing else warned and no first
    // return was refused.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3 * 30);
    std::set<PoolCoin*> distinct;
    // A coin stored twice among the idle ones would come out twice and leave the set smaller than
    // 257.
    for (int i = 0; i < 300 - 43; ++i) distinct.insert(&coins().Spawn());
    EXPECT_EQ(distinct.size(), 300u - 43);
}

// Reserved copies and spares wait asleep under the holder: they wake at their spawn, as a copy
// made then would, and a spawn of one copies nothing.
TEST_F(PrefabPoolTest, ReservedCopiesSleepUntilSpawnedAndADryLargePoolMakesSpares) {
    coins().Reserve(3);
    EXPECT_EQ(coins().MadeCount(), 3u);
    EXPECT_EQ(coins().SleepingCount(), 3u);
    EXPECT_EQ(coins().IdleCount(), 0u);
    // The argument is a total, not an addition: three copies exist, so asking for two makes none.
    coins().Reserve(2);
    EXPECT_EQ(coins().MadeCount(), 3u) << "already made";
    std::vector<PoolCoin*> out;
    for (int i = 0; i < 3; ++i) {
        PoolCoin& c = coins().Spawn();
        // The copy slept through the reservation, so its one Awake and one OnEnable both come from
        // this spawn.
        EXPECT_EQ(c.awakes, 1);
        EXPECT_EQ(c.enables, 1);
        EXPECT_EQ(c.value, 7);
        EXPECT_EQ(c.transform().parent(), &coins().holder()->transform());
        out.push_back(&c);
    }
    EXPECT_EQ(coins().MadeCount(), 3u) << "the spawns took the reserved copies";
    EXPECT_EQ(coins().SleepingCount(), 0u);
    for (PoolCoin* c : out) coins().Remove(c);
    EXPECT_EQ(coins().IdleCount(), 3u);

    // Past 16 copies a dry pool also makes an eighth of its copies as sleeping spares.
    for (int i = 0; i < 16; ++i) out.push_back(&coins().Spawn());
    // The three returned coins went out again first, then 13 new copies were made: 3 + 13 = 16.
    EXPECT_EQ(coins().MadeCount(), 16u);
    EXPECT_EQ(coins().IdleCount(), 0u);
    PoolCoin& seventeenth = coins().Spawn();
    // 16 copies existed, an eighth of that is 2 spares, and with the copy for this spawn the total
    // is 16 + 1 + 2 = 19.
    EXPECT_EQ(coins().MadeCount(), 19u);
    EXPECT_EQ(coins().SleepingCount(), 2u);
    EXPECT_TRUE(seventeenth.gameObject().activeInHierarchy());
    // A returned coin goes out before a sleeping one; a sleeping one wakes last of the children.
    coins().Remove(seventeenth);
    EXPECT_EQ(&coins().Spawn(), &seventeenth);
    PoolCoin& spare = coins().Spawn();
    EXPECT_EQ(spare.transform().GetSiblingIndex(), coins().holder()->transform().childCount() - 1);
    EXPECT_EQ(spare.awakes, 1);
    EXPECT_EQ(spare.enables, 1);
    EXPECT_EQ(coins().MadeCount(), 19u);
    coins().Remove(spare);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// A copy made ahead is prepared once, asleep; one copied at a spawn of a dry pool is not, and a
// copy coming back from the pool is not prepared again.
TEST_F(PrefabPoolTest, ACopyMadeAheadIsPreparedOnceWhileItSleeps) {
    // Two of the three spawns use these copies. The third finds the pool dry and far too small for
    // spares, so its copy is made on the spot and skips the preparation.
    coins().Reserve(2);
    PoolCoin& first = coins().Spawn();
    PoolCoin& second = coins().Spawn();
    PoolCoin& fresh = coins().Spawn();
    for (PoolCoin* c : {&first, &second}) {
        EXPECT_EQ(c->prepared, 1);
        EXPECT_FALSE(c->preparedAwake);
        EXPECT_EQ(c->awakes, 1);
    }
    EXPECT_EQ(fresh.prepared, 0);
    coins().Remove(first);
    EXPECT_EQ(&coins().Spawn(), &first);
    // Still 1 after a return and a new spawn, as preparation belongs to the making of a copy.
    EXPECT_EQ(first.prepared, 1);
}

// The idle set behind the second-return check, under collisions and removals in any order.
TEST(PrefabPoolIdleSet, FindsEveryMemberAfterAnyRemovals) {
    std::vector<int> storage(4000);
    std::vector<const void*> keys;
    // The addresses of neighbouring ints serve as distinct keys; they are never read through.
    for (int& x : storage) keys.push_back(&x);
    std::mt19937 random(7);
    std::shuffle(keys.begin(), keys.end(), random);
    Core::Pooling::detail::PointerSet set;
    std::set<const void*> members;
    for (int step = 0; step < 20000; ++step) {
        const void* key = keys[random() % keys.size()];
        // About a third of the steps erase and the rest insert, with keys picked at random, so
        // absent keys are erased and present ones inserted again as well.
        if (random() % 3 == 0) {
            set.Erase(key);
            members.erase(key);
        } else {
            set.Insert(key);
            members.insert(key);
        }
    }
    // The std::set took the same steps and is the reference; absent keys are checked along with
    // present ones.
    for (const void* key : keys) ASSERT_EQ(set.Contains(key), members.count(key) == 1);
}

TEST_F(PrefabPoolTest, EachSceneGetsANewHolderAndNewCopies) {
    PoolCoin& old = coins().Spawn();
    coins().Remove(old);
    // These references outlive their objects and can be asked whether they are alive, which a
    // plain pointer could not answer after the scene change.
    const engine::Ref<engine::GameObject> oldHolder(coins().holder());
    const engine::Ref<PoolCoin> oldCoin(old);
    (void)engine().scenes().LoadSceneAsync(1);
    Step();
    EXPECT_FALSE(oldHolder.IsAlive());
    EXPECT_FALSE(oldCoin.IsAlive());

    PoolCoin& fresh = coins().Spawn();
    engine::GameObject* holder = coins().holder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "PrefabPool<Coin>");
    EXPECT_EQ(holder->scene()->name(), "Second");
    EXPECT_EQ(fresh.transform().parent(), &holder->transform());
    // The coin left idle in the first scene went with its holder and must not be counted or handed
    // out here.
    EXPECT_EQ(coins().IdleCount(), 0u);
}

TEST_F(PrefabPoolTest, AOneShotEffectReturnsAfterTheTemplatesDurationInGameTime) {
    engine::Time::SetTimeScale(2);  // 0.5 s of game time per frame
    PoolingExt::PlayOneShot(spark(), glm::vec3(1, 2, 3));
    engine::ParticleSystem& effect = OnlySpark();
    EXPECT_EQ(effect.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(effect.isPlaying());
    effect.main().duration = 100;  // the template's duration counts
    Step(3);
    // Three frames make 1.5 s of game time, short of the 2 s duration; the fourth reaches it and
    // returns the effect.
    EXPECT_TRUE(effect.gameObject().activeSelf());
    EXPECT_EQ(sparks().IdleCount(), 0u);
    Step();
    EXPECT_FALSE(effect.gameObject().activeSelf());
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_EQ(sparks().IdleCount(), 1u);
}

TEST_F(PrefabPoolTest, TheLongFormPlacesTheEffectAndCompletesWhenItIsBack) {
    const glm::quat turn = engine::Mathf::Euler(0, 90, 0);
    engine::Task<> task = PoolingExt::PlayOneShot(spark(), glm::vec3(0, 1, 0), turn, glm::vec3(2));
    task.Start();
    engine::ParticleSystem& effect = OnlySpark();
    EXPECT_LT(engine::Mathf::Angle(effect.transform().rotation(), turn), 0.01f);
    EXPECT_EQ(effect.transform().localScale(), glm::vec3(2));
    // Seven steps of 0.25 s; the next one reaches the template's 2 s.
    StepSeconds(1.75);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(effect.isPlaying());
    Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_NO_THROW(task.Result());
    EXPECT_EQ(sparks().IdleCount(), 1u);
}

TEST_F(PrefabPoolTest, AFailedReturnEndsTheEffectsSequenceAndIsReported) {
    engine::Task<> task = PoolingExt::PlayOneShot(spark(), glm::vec3(0), glm::quat(), glm::vec3(1));
    task.Start();
    // Besides provoking the failure, this clears the holder, so the next OnlySpark call finds the
    // second effect as first child.
    OnlySpark().transform().SetParent(nullptr);
    PoolingExt::PlayOneShot(spark(), glm::vec3(0));
    OnlySpark().transform().SetParent(nullptr);
    StepSeconds(2);
    EXPECT_THROW(task.Result(), std::logic_error);
    // The long form keeps its error in the task for the caller. The short form has no task to give
    // back, so its error goes to the log, and that is the one entry counted here.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "Couldn't remove reparented objects"), 1);
    EXPECT_EQ(sparks().IdleCount(), 0u);
}

}  // namespace
