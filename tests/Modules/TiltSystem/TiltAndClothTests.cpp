// Props leaning away from nearby characters, and cloth colliders following the effector set.
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Modules/ClothEffector/ClothEffector.h"
#include "Modules/ClothEffector/ClothEffectorProvider.h"
#include "Modules/TiltSystem/TiltEffector.h"
#include "Modules/TiltSystem/TiltableObject.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

namespace {

using Modules::ClothEffector::ClothEffector;
using Modules::ClothEffector::ClothEffectorProvider;
using Modules::TiltSystem::TiltableObject;
using Modules::TiltSystem::TiltEffector;

// A rotation's w is the cosine of half its angle, so the angle is twice the arc cosine. The
// absolute value is taken because q and -q are the same rotation, and the cap at 1 because
// rounding just above it would make acos return NaN.
float DegreesFromRest(const engine::Transform& tf) {
    const glm::quat q = tf.localRotation();
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(q.w))));
}

// Sets up plants and characters at given world positions; the order in which a test creates the
// characters is also the order in which they are enabled.
class TiltTest : public EngineTest {
protected:
    TiltableObject& Plant(glm::vec3 at = glm::vec3(0.0f)) {
        engine::GameObject& go = Create("Plant");
        go.transform().SetPosition(at);
        return go.AddComponent<TiltableObject>();
    }
    TiltEffector& Effector(glm::vec3 at) {
        engine::GameObject& go = Create("Character");
        go.transform().SetPosition(at);
        return go.AddComponent<TiltEffector>();
    }
};

TEST_F(TiltTest, LeansAwayFromTheNearestEffectorWithinOneMetre) {
    TiltableObject& far = Plant();
    Effector(glm::vec3(0, 0, -1));  // exactly 1 m: no effect
    // Ten frames, so that even a slight push at the edge would add up and show.
    Step(10);
    EXPECT_EQ(far.transform().localRotation(), glm::quat(1, 0, 0, 0));

    TiltableObject& plant = Plant(glm::vec3(5, 0, 0));
    Effector(glm::vec3(5, 0, -0.5f));  // the plant stands 0.5 m along +z from it
    Step();
    const glm::vec3 euler = plant.transform().localEulerAngles();
    EXPECT_NEAR(euler.x, 0.25f, 1e-3f);
    // An angle may come back as 0 or as 360 for the same pose; adding 360 and taking the remainder
    // reads both as 0.
    EXPECT_NEAR(std::fmod(euler.z + 360.0f, 360.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(std::fmod(euler.y + 360.0f, 360.0f), 0.0f, 1e-3f);
}

TEST_F(TiltTest, TheLastEnabledEffectorWins) {
    TiltableObject& plant = Plant();
    // Both characters stand 0.5 m away, so distance can't decide between them and only the order
    // of enabling does.
    Effector(glm::vec3(0, 0, -0.5f));
    Effector(glm::vec3(-0.5f, 0, 0));  // pushes about z only
    Step();
    const glm::vec3 euler = plant.transform().localEulerAngles();
    EXPECT_NEAR(std::fmod(euler.x + 360.0f, 360.0f), 0.0f, 1e-3f);
    // The lean is -0.25 degrees about z, which reads as 359.75 in the 0 to 360 range.
    EXPECT_NEAR(euler.z, 360.0f - 0.25f, 1e-3f);
}

TEST_F(TiltTest, TheLeanIsFrameRateIndependentAndCapped) {
    float lean[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        const int fps = run == 0 ? 60 : 30;
        engine().SetFixedDelta(1.0 / fps);
        // The runs share a scene, so they stand 100 m apart, out of reach of each other's
        // character.
        const glm::vec3 at(100.0f * static_cast<float>(run), 0, 0);
        TiltableObject& plant = Plant(at);
        Effector(at + glm::vec3(0, 0, -0.9f));
        // As many frames as there are in a second, so both runs cover the same second of time: 60
        // steps of 1/60 s or 30 of 1/30 s. The later step covers a further minute, to reach the
        // cap.
        Step(fps);
        lean[run] = DegreesFromRest(plant.transform());
        Step(fps * 60);
        EXPECT_NEAR(DegreesFromRest(plant.transform()), TiltableObject::kMaxTiltDegrees, 0.01f) << fps << " fps";
    }
    // The second run leaves the step at 1/30 s, so it is put back.
    engine().SetFixedDelta(1.0 / 60);
    EXPECT_GT(lean[0], 0.5f);
    EXPECT_NEAR(lean[0], lean[1], 0.01f) << "the same lean after 1 s at 60 and 30 fps";
}

TEST_F(TiltTest, ReturnsToRestWithoutOvershootAndThenWritesNothing) {
    TiltableObject& plant = Plant();
    TiltEffector& character = Effector(glm::vec3(0, 0, -0.5f));
    Step(60);
    // The plant must have a clear lean first, or the return to rest would prove nothing.
    ASSERT_GT(DegreesFromRest(plant.transform()), 5.0f);
    character.gameObject().SetActive(false);
    Step();
    const float after = DegreesFromRest(plant.transform());
    EXPECT_LT(after, 20.0f);
    StepSeconds(1);
    EXPECT_EQ(plant.transform().localRotation(), glm::quat(1, 0, 0, 0)) << "back to rest within a second";

    // A long frame (a factor of 2.5 unclamped) lands exactly on rest instead of past it.
    character.gameObject().SetActive(true);
    Step(60);
    character.gameObject().SetActive(false);
    // A frame of 1/60 s times 15 gives the 0.25 s. With a factor of 2.5, an unclamped return would
    // overshoot to 1.5 times the lean on the other side.
    engine::Time::SetTimeScale(15.0f);  // 0.25 s of game time per frame
    Step();
    // The time scale is static engine state, so it is put back before the check, which could end
    // up failing.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(plant.transform().localRotation(), glm::quat(1, 0, 0, 0));
}

// Creates effectors and the curtains that should list their colliders.
class ClothTest : public EngineTest {
protected:
    ClothEffector& Character(const char* name) {
        engine::GameObject& go = Create(name);
        return go.AddComponent<ClothEffector>();
    }
    ClothEffectorProvider& Curtain() {
        engine::GameObject& go = Create("Curtain");
        return go.AddComponent<ClothEffectorProvider>();
    }
    // Copies the provider's list as raw pointers in its own order, so the comparisons below check
    // order as well as membership.
    static std::vector<engine::CapsuleCollider*> Capsules(ClothEffectorProvider& p) {
        std::vector<engine::CapsuleCollider*> out;
        for (const auto& c : p.Component().capsuleColliders()) out.push_back(c.Get());
        return out;
    }
};

TEST_F(ClothTest, ProvidersFollowTheEffectorSet) {
    ClothEffector& a = Character("A");
    ClothEffectorProvider& curtain = Curtain();
    EXPECT_EQ(Capsules(curtain), std::vector<engine::CapsuleCollider*>{&a.Collider()}) << "the list on enable";
    ClothEffector& b = Character("B");
    EXPECT_EQ(Capsules(curtain), (std::vector<engine::CapsuleCollider*>{&a.Collider(), &b.Collider()}));
    ClothEffectorProvider& late = Curtain();
    EXPECT_EQ(Capsules(late), (std::vector<engine::CapsuleCollider*>{&a.Collider(), &b.Collider()}))
        << "a provider enabled after every effector gets the list at once";
    // Disabling takes the collider out of both lists at once, with no frame stepped in between.
    a.SetEnabled(false);
    EXPECT_EQ(Capsules(curtain), std::vector<engine::CapsuleCollider*>{&b.Collider()});
    EXPECT_EQ(Capsules(late), std::vector<engine::CapsuleCollider*>{&b.Collider()});
    curtain.SetEnabled(false);
    // The effector enabled again joins at the end, so the live provider now lists B before A,
    // while the disabled one misses the change.
    a.SetEnabled(true);
    EXPECT_EQ(Capsules(curtain), std::vector<engine::CapsuleCollider*>{&b.Collider()}) << "a disabled provider keeps its list";
    EXPECT_EQ(Capsules(late), (std::vector<engine::CapsuleCollider*>{&b.Collider(), &a.Collider()}));
}

}  // namespace
