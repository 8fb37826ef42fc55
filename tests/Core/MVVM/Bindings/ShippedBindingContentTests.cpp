// The bindings of the shipped Level 1: the grill's full pop-up with its burst, the stations'
// squash and the counter's rising pop, and the player's animator parameters (walking, work,
// the carried stack).
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/Navigation/NMWalkComponent.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/RuntimeAnimatorController.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioPlayback.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "support/ShippedCustomers.h"
#include "support/EngineFixture.h"

namespace {

using Modules::Stacking::Core::VMStack;
using Modules::Stacking::Core::VMStackableBatchMulti;

// Each test runs on the real content and its first scene. Objects are found by their names in that
// content, so renaming one there means changing it here too. Most states are reached by stepping
// frames until a condition holds, with a frame limit so that a broken scene cannot hang the run.
class ShippedBindingContentTest : public EngineTest {
protected:
    // The base set-up comes first because engine() is used right after it, and the content is
    // loaded before the scene. The manager may not exist yet in the early frames, so the pointer
    // is tested before Ready is read.
    void SetUp() override {
        EngineTest::SetUp();
        engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
        (void)engine().scenes().LoadSceneAsync(0);
        Step();
        StepUntil([] {
            auto m = Modules::LevelManagement::Manager::ServiceSceneManager::Container.Resolve(true);
            return m.Get() && m->Ready.Value();
        }, 1200);
    }
    // Returns the number of frames stepped, which is 0 when the condition already holds.
    // ADD_FAILURE marks the test as failed but does not end it, so the lines after a timed-out
    // wait still run.
    int StepUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return i;
            Step();
        }
        ADD_FAILURE() << "condition not reached in " << maxFrames << " frames";
        return maxFrames;
    }
    // Looks only at the top-level objects of the active scene and returns the first match. Null
    // means there is none, so callers assert on the result before using it.
    engine::GameObject* Root(const std::string& name) {
        for (engine::GameObject* go : engine().scenes().GetActiveScene().GetRootGameObjects())
            if (go->name() == name) return go;
        return nullptr;
    }
    // Throws instead of returning null, which lets callers chain on the reference; GoogleTest
    // reports the exception as a failure of that test.
    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        engine::Transform* t = parent.transform().Find(name);
        if (!t) throw std::runtime_error("no " + name + " under " + parent.name());
        return t->gameObject();
    }
    // Counts what has been logged up to the call, so it belongs at the end of a test.
    void ExpectACleanLog() {
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
    }
};

TEST_F(ShippedBindingContentTest, TheGrillsFullPopupScalesInWithABurstWhenItFills) {
    engine::GameObject* grillObject = Root("Grill");
    ASSERT_NE(grillObject, nullptr);
    auto& grill = *grillObject->GetComponent<VMStackableBatchMulti>();
    engine::GameObject& popup = Child(*grillObject, "Full popup");
    // The grill has to start with room. Were it already full, the wait below would return at once
    // and the pop-up's change from hidden to shown would go unchecked.
    ASSERT_FALSE(grill.IsFull.Value()) << "the prewarm leaves room";
    EXPECT_FALSE(popup.activeSelf()) << "hidden while the grill has room";

    StepUntil([&] { return grill.IsFull.Value(); }, 60 * 30);
    EXPECT_TRUE(popup.activeSelf());
    // By now the scale-in must have ended at exactly 1, while the burst checked below must still
    // be playing.
    StepSeconds(0.3);
    EXPECT_EQ(popup.transform().localScale(), glm::vec3(1.0f));
    engine::GameObject* pool = Root("PrefabPool<PopBurst>");
    ASSERT_NE(pool, nullptr) << "the show burst came from its pool";
    // One child means that a single burst was made, and the assertion protects the GetChild(0)
    // call that follows.
    ASSERT_EQ(pool->transform().childCount(), 1);
    EXPECT_TRUE(pool->transform().GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>()->isPlaying());
    ExpectACleanLog();
}

TEST_F(ShippedBindingContentTest, EachBurgerOnTheCounterPopsHigherAndSquashesItsStack) {
    engine::GameObject* counterObject = Root("ServingCounter");
    ASSERT_NE(counterObject, nullptr);
    auto& counter = *counterObject->GetComponent<VMStackableBatchMulti>();
    engine::GameObject* templ = engine().content()->FindTemplate("CarriedStack");
    ASSERT_NE(templ, nullptr);
    HoldShippedCustomers(engine());  // they would buy what the counter shows
    // The counter takes seasoned dishes only: the stack fills at the seasoning line's pass tray.
    engine::GameObject& carrier = engine::Instantiate(*templ, glm::vec3(3.0f, 0, 7.1f), glm::quat(1, 0, 0, 0));
    VMStack& stack = *carrier.GetComponent<VMStack>();
    // Waits for a stack of exactly four, the number that the amounts and pops below are compared
    // with.
    StepUntil([&] { return stack.Count.Value() == 4; }, 60 * 40);

    // Forgets the sounds played so far, so that the list read below starts with the pushes onto
    // the counter.
    engine::AudioPlayback::Clear();
    carrier.transform().SetPosition(glm::vec3(0, 0, 5.3f));
    // Amount alone is not enough to go on: PendingAmount must be back at zero as well before the
    // pops are counted.
    StepUntil([&] { return counter.Amount.Value() == 4 && counter.PendingAmount == 0; }, 240);
    std::vector<float> pitches;
    // Other sounds may be in the list too, so plays are filtered by clip name, after a check that
    // the clip reference is not null.
    for (const engine::AudioPlay& play : engine::AudioPlayback::Recent())
        if (const engine::AudioClip* clip = play.clip.Get(); clip && clip->name() == "sfx_pop") pitches.push_back(play.pitch);
    ASSERT_EQ(pitches.size(), 4u) << "one pop per burger pushed";
    for (size_t i = 1; i < pitches.size(); ++i) EXPECT_GT(pitches[i], pitches[i - 1]) << "quick pushes rise";

    // Longer than the second of silence after which the pitch returns, and long enough for the
    // squash to finish.
    StepSeconds(1.2);
    engine::GameObject& anchor = Child(*counterObject, "Anchor");
    EXPECT_EQ(anchor.transform().localScale(), glm::vec3(1.0f)) << "the squash ends at rest";
    EXPECT_EQ(Child(*counterObject, "Push sound").GetComponent<engine::AudioSource>()->pitch, 1.0f)
        << "the pitch is back after a second of silence";
    ExpectACleanLog();
}

TEST_F(ShippedBindingContentTest, ThePlayersAnimatorFollowsItsWalkingWorkAndStack) {
    engine::GameObject* playerObject = Root("Player");
    ASSERT_NE(playerObject, nullptr);
    auto& player = *playerObject->GetComponent<Modules::Player::ModelPlayer>();
    auto& walk = *playerObject->GetComponent<Modules::Navigation::NMWalkComponent>();
    auto* animator = Child(*playerObject, "Avatar").GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller(), nullptr);
    // Confirms the starting state, so that the later Walk and Work checks show real transitions.
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));

    walk.MoveSpeed.SetValue(1.0f);
    // The parameter is expected to change within SetValue, without a frame. The state needs time
    // to blend over, hence the short wait before it is checked.
    EXPECT_EQ(animator->GetFloat("MoveSpeed"), 1.0f);
    StepSeconds(0.2);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Walk"));

    // Stopping and starting work are set together, so the animator has to get from Walk to Work
    // within the 0.3 seconds.
    walk.MoveSpeed.SetValue(0.0f);
    player.IsWorking.SetValue(true);
    EXPECT_TRUE(animator->GetBool("IsWorking"));
    StepSeconds(0.3);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Work"));
    player.IsWorking.SetValue(false);
    StepSeconds(0.3);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));

    // The carried stack is shown on layer 1, apart from the Idle, Walk and Work states on layer 0,
    // and that layer has to start out as Free.
    EXPECT_TRUE(animator->GetCurrentStateInfo(1).IsName("Free"));
    auto& stack = *playerObject->GetComponentInChildren<VMStack>(true);
    // Asserted because a failed warp would leave the player away from the grill, and the wait for
    // a held item would only run into its limit.
    ASSERT_TRUE(playerObject->GetComponent<engine::NavMeshAgent>()->Warp(glm::vec3(-6, 0, 4.3f)))
        << "into the grill's Extract area";
    StepUntil([&] { return stack.IsHolding.Value(); }, 240);
    EXPECT_TRUE(animator->GetBool("IsHolding"));
    StepSeconds(0.2);
    EXPECT_TRUE(animator->GetCurrentStateInfo(1).IsName("Carry")) << "the arms hold the stack";
    ExpectACleanLog();
}

}  // namespace
