/*
 * Checks that joystick input, nav mesh agents and look areas move and turn objects as set up. The
 * fixture bakes a flat floor and builds a walker whose definitions it owns; a test sends commands
 * straight to the walker or through a joystick's listener stack, steps the engine and reads the
 * transform. Agents are driven by a view model through a binding, or by a wrapper with observable
 * values. Later tests cover the listener stack, the joystick lock and the player's level, carried
 * stack and avatar height. Walkers, players and bound objects are wired while inactive, so their
 * components start with their references set.
 */
#include <memory>
#include <string>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/Joystick/BindJoystickLocker.h"
#include "Modules/Joystick/JoystickDefinition.h"
#include "Modules/Navigation/BindNavMeshAgent.h"
#include "Modules/Navigation/LookOverrideArea.h"
#include "Modules/Navigation/NMWalkComponent.h"
#include "Modules/Navigation/NavMeshAgentExtended.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/Player/PlayerAvatarOffset.h"
#include "Modules/Progression/EconomyFixture.h"
#include "Modules/SkinSelector/SkinDefinition.h"
#include "Modules/SkinSelector/SkinItemSetting.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Core/MVVM/ViewModelUtil.h"
#include "engine/BoxCollider.h"
#include "engine/MathUtil.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Navigation/NavigationSettings.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using namespace Modules;
using Joystick::CommandJoystick;
using Joystick::JoystickState;

namespace {

class WalkTest : public EconomyTest {
protected:
    ~WalkTest() override {
        // Objects go first because their components still point at the boosters, skins and slot,
        // which are freed right after.
        engine().DestroyAll();
        boosters.clear();
        skins.clear();
        slot.reset();
    }
    void Floor() {
        auto& go = Create("Floor");
        // The box is 1 high and centred at -0.5, so its top is the plane y = 0 and walkers can
        // stand at the origin. It is marked static before the bake.
        go.transform().SetPosition({0, -0.5f, 0});
        go.AddComponent<engine::BoxCollider>().size = {20, 1, 20};
        go.navigationStatic = true;
        engine::NavigationSettings settings;
        engine().Facility<engine::Navigation>().Bake(engine().scenes().GetActiveScene(), settings);
    }
    // A walker at the origin: table speed 2, booster 1 (2 while active), skin x1.5.
    Navigation::NMWalkComponent& Walker(bool boosted = false) {
        auto& node = MakeNode("speed");
        auto booster = std::make_unique<Boosters::BoosterDefinition>();
        booster->guid = "booster_speed";
        booster->Enable();
        if (boosted) booster->AddSeconds(100);
        // A second call frees the previous slot, so a walker made earlier has to be destroyed
        // first, as the loop over both booster states does.
        slot = std::make_unique<SkinItemSetting>();
        slot->SetId("outfit");
        slot->guid = "outfit";
        slot->Enable();
        auto skin = std::make_unique<SkinDefinition>();
        skin->guid = "chef";
        skin->bonus = 1.5f;
        skin->setting = slot.get();
        skin->purchaseNode = &MakeNode("skin_chef");
        skin->Enable();
        slot->Skin.SetValue(engine::Ref<SkinDefinition>(skin.get()));

        auto& go = Create("Player");
        go.SetActive(false);
        go.AddComponent<engine::NavMeshAgent>();
        auto& body = Create("Body");
        body.transform().SetParent(&go.transform(), false);
        auto& walk = go.AddComponent<Navigation::NMWalkComponent>();
        walk.body.Reset(&body.transform());
        walk.channelWalkSpeed.node.Reset(&node);
        walk.channelWalkSpeed.levels = {2.0f};
        walk.booster.definition.Reset(booster.get());
        walk.booster.commonValue = 1.0f;
        walk.booster.boostedValue = 2.0f;
        walk.skinSetting.Reset(slot.get());
        go.SetActive(true);
        // Moving a unique_ptr changes the owner, not the address, so the references taken above
        // stay valid.
        boosters.push_back(std::move(booster));
        skins.push_back(std::move(skin));
        return walk;
    }
    static CommandJoystick Move(float x, float y) { return {JoystickState::Move, {x, y}}; }

    std::vector<std::unique_ptr<Boosters::BoosterDefinition>> boosters;
    std::vector<std::unique_ptr<SkinDefinition>> skins;
    std::unique_ptr<SkinItemSetting> slot;
};

TEST_F(WalkTest, AnyDeflectionWalksAtTableTimesBoosterTimesSkin) {
    Floor();
    for (bool boosted : {false, true}) {
        SCOPED_TRACE(boosted);
        // A fresh world for each pass, in the order of the destructor: objects before the
        // definitions they point at. The nodes go too, since Walker makes them again under the
        // same names.
        engine().DestroyAll();
        nodes.clear();
        boosters.clear();
        skins.clear();
        Floor();
        Navigation::NMWalkComponent& walk = Walker(boosted);
        Step();
        // At 60 frames a second this is 2 x 1 x 1.5 / 60 = 0.05 units, or 0.1 with the booster.
        const float perFrame = 2.0f * (boosted ? 2.0f : 1.0f) * 1.5f / 60.0f;
        for (float length : {0.2f, 1.0f}) {
            const glm::vec3 before = walk.transform().position();
            walk.OnJoystick(Move(0, length));
            Step();
            EXPECT_NEAR(walk.transform().position().z - before.z, perFrame, 1e-3f) << length;
            EXPECT_NEAR(walk.transform().position().x, 0.0f, 1e-4f);
        }
        // MoveSpeed is not the speed in the world, which is 3 or 6 units a second here; with the
        // stick fully pushed it reads the booster factor.
        EXPECT_FLOAT_EQ(walk.MoveSpeed.Value(), boosted ? 2.0f : 1.0f);
        EXPECT_EQ(walk.BoosterActive.Value(), boosted);
        walk.OnJoystick({JoystickState::Release, {0, 0}});
        EXPECT_FLOAT_EQ(walk.MoveSpeed.Value(), 0.0f);
    }
}

TEST_F(WalkTest, MaxSpeedCapsTheFrameAndTimeScaleZeroFreezes) {
    Floor();
    Navigation::NMWalkComponent& walk = Walker(true);
    Step();
    // The limit is a distance for one frame. The boosted walker would cover 0.1, so 0.05 cuts its
    // step in half.
    walk.MaxSpeed.SetValue(0.05f);
    walk.OnJoystick(Move(1, 0));
    glm::vec3 before = walk.transform().position();
    Step();
    EXPECT_NEAR(walk.transform().position().x - before.x, 0.05f, 1e-3f);

    // The cap is lifted so that only the time scale can hold the walker. The new push points the
    // other way, so both a step and a turn would show.
    walk.MaxSpeed.SetValue(std::numeric_limits<float>::max());
    const glm::quat turned = walk.body->rotation();
    walk.OnJoystick(Move(-1, 0));
    engine::Time::SetTimeScale(0.0f);
    before = walk.transform().position();
    Step(3);
    EXPECT_EQ(walk.transform().position(), before);
    EXPECT_EQ(walk.body->rotation(), turned);
}

TEST_F(WalkTest, OffTheMeshNothingMoves) {
    // No floor is baked here, so the walker has no mesh under it and the push has no effect.
    Navigation::NMWalkComponent& walk = Walker();
    walk.OnJoystick(Move(0, 1));
    Step(5);
    EXPECT_EQ(walk.transform().position(), glm::vec3(0.0f));
}

TEST_F(WalkTest, NewestLookAreaTurnsTheBody) {
    Floor();
    Navigation::NMWalkComponent& walk = Walker();
    auto area = [&](glm::vec3 lookAt) -> Navigation::LookOverrideArea& {
        auto& target = Create("target");
        target.transform().SetPosition(lookAt);
        auto& go = Create("look");
        // Both boxes reach 3 units each way from the origin, where the walker stands, so it is
        // inside the two at once and only the order of registration decides.
        go.AddComponent<engine::BoxCollider>().size = glm::vec3(6.0f);
        auto& a = go.AddComponent<Navigation::LookOverrideArea>();
        a.lookTarget.Reset(&target.transform());
        return a;
    };
    area({0, 0, -10});
    area({10, 0, 0});
    Create("shapeless").AddComponent<Navigation::LookOverrideArea>();  // newest, but no collider
    // Half a second of frames for the body to turn, over all of which the skipped area may warn
    // only once.
    Step(30);
    EXPECT_NEAR(walk.body->forward().x, 1.0f, 1e-3f) << "the area registered last wins";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the shapeless area is passed over, with one warning";
}

// A small view model for the agent binding. Values are found by the strings given in Properties,
// so these must match the names the tests put in `property`.
class ModelWalker : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<Navigation::NavMeshTarget> NavigationTarget;
    Core::MVVM::ObservableData<float> MoveSpeed{0.0f};
    void Properties(Core::MVVM::PropertyVisitor& v) override {
        v.Property("NavigationTarget", NavigationTarget);
        v.Property("MoveSpeed", MoveSpeed);
    }
};

TEST_F(WalkTest, WarpAndDisableThenGlideStraight) {
    Floor();
    auto& go = Create("Customer");
    go.SetActive(false);
    auto& model = go.AddComponent<ModelWalker>();
    auto& agent = go.AddComponent<engine::NavMeshAgent>();
    auto& bind = go.AddComponent<Navigation::BindNavMeshAgent>();
    bind.property = "NavigationTarget";
    bind.moveSpeedReference.property = "MoveSpeed";
    go.SetActive(true);
    Step();

    // The first flag puts the object on its goal at once, the second switches the agent off. Both
    // act inside SetValue, so no frame is stepped before the checks.
    model.NavigationTarget.SetValue(Navigation::NavMeshTarget({3, 0, 3}, {0, 0, 1}, true, true));
    EXPECT_FALSE(agent.enabled());
    EXPECT_NEAR(glm::distance(go.transform().position(), glm::vec3(3, 0, 3)), 0.0f, 0.05f);

    go.transform().SetPosition({0, 0, 0});
    // With the first flag off and the agent disabled, the object glides: one frame covers a
    // sixtieth of the 6 units, 0.1. MoveSpeed reads 0 all the same.
    model.NavigationTarget.SetValue(Navigation::NavMeshTarget({6, 0, 0}, {0, 0, 1}, false, true));
    Step();
    EXPECT_NEAR(go.transform().position().x, 6.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(go.transform().position().z, 0.0f, 1e-6f) << "straight, not about the origin";
    EXPECT_FLOAT_EQ(model.MoveSpeed.Value(), 0.0f);
}

// The binding keeps the agent it found: one added after the binding started is still found, and
// one destroyed reads as none (the binding then leaves the object alone).
TEST_F(WalkTest, TheBindingFindsALateAgentAndLetsADestroyedOneGo) {
    Floor();
    auto& go = Create("Customer");
    go.SetActive(false);
    auto& model = go.AddComponent<ModelWalker>();
    auto& bind = go.AddComponent<Navigation::BindNavMeshAgent>();
    bind.property = "NavigationTarget";
    go.SetActive(true);
    model.NavigationTarget.SetValue(Navigation::NavMeshTarget({3, 0, 0}, {0, 0, 1}, false, false));
    Step(3);
    EXPECT_EQ(bind.Agent(), nullptr);
    EXPECT_EQ(go.transform().position(), glm::vec3(0.0f)) << "no agent, nothing moves";

    auto& agent = go.AddComponent<engine::NavMeshAgent>();
    EXPECT_EQ(bind.Agent(), &agent);
    // The goal is given again now that there is an agent, and reaches it at once, before the next
    // frame.
    model.NavigationTarget.SetValue(Navigation::NavMeshTarget({4, 0, 0}, {0, 0, 1}, false, false));
    EXPECT_TRUE(agent.hasDestination());
    EXPECT_EQ(agent.destination(), glm::vec3(4, 0, 0));
    Step(30);
    EXPECT_GT(go.transform().position().x, 0.1f);

    engine().DestroyImmediate(&agent);
    EXPECT_EQ(bind.Agent(), nullptr);
    // Position and facing are taken after the agent is gone. The goal that follows has both flags
    // set, which would move the object on the spot if the binding still acted on it.
    const glm::vec3 stopped = go.transform().position();
    const glm::quat facing = go.transform().rotation();
    model.NavigationTarget.SetValue(Navigation::NavMeshTarget({-4, 0, 0}, {0, 0, 1}, true, true));
    Step(3);
    EXPECT_EQ(go.transform().position(), stopped);
    EXPECT_EQ(go.transform().rotation(), facing);
    auto& second = go.AddComponent<engine::NavMeshAgent>();
    EXPECT_EQ(bind.Agent(), nullptr) << "as every resolved component: a destroyed one is not looked up again";
    EXPECT_FALSE(second.hasDestination());
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(WalkTest, AFacingGoalShorterThanTheLimitKeepsTheFacing) {
    Floor();
    auto& go = Create("Customer");
    go.SetActive(false);
    auto& model = go.AddComponent<ModelWalker>();
    go.AddComponent<engine::NavMeshAgent>();
    auto& bind = go.AddComponent<Navigation::BindNavMeshAgent>();
    bind.property = "NavigationTarget";
    go.SetActive(true);
    const glm::quat facing = engine::Mathf::Euler(0, 40, 0);
    go.transform().SetRotation(facing);
    // The goal's facing is only 5e-6 long, too short to take a direction from, so the object must
    // keep its 40 degrees instead of turning to +z.
    model.NavigationTarget.SetValue(Navigation::NavMeshTarget({0.5f, 0, 0}, {0, 0, 5e-6f}, false, true));
    Step(3);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(go.transform().rotation(), facing)), 1.0f, 1e-6f);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(WalkTest, AgentWrapperAppliesChangesAndMeasuresToItsDestination) {
    Floor();
    auto& go = Create("Cleaner");
    // Chosen for a 3-4-5 triangle, so the distance to the origin is 5.
    go.transform().SetPosition({3, 0, 4});
    auto& agent = go.AddComponent<engine::NavMeshAgent>();
    Navigation::NavMeshAgentExtended wrapper(agent, 1.0f);
    EXPECT_FALSE(agent.hasDestination());
    EXPECT_NEAR(wrapper.DistanceToTarget(), 5.0f, 0.05f) << "never set: the distance to the origin";
    wrapper.Speed.SetValue(7.0f);
    wrapper.IsEnabled.SetValue(false);
    EXPECT_FLOAT_EQ(agent.speed, 7.0f);
    EXPECT_FALSE(agent.enabled());
    // Disposing cuts the link: the later speed of 1 stays in the wrapper and the agent keeps 7.
    wrapper.Dispose();
    wrapper.Speed.SetValue(1.0f);
    EXPECT_FLOAT_EQ(agent.speed, 7.0f);
}

TEST_F(WalkTest, AgentWrapperGivesTheDestinationBackWhenEnabledAgain) {
    Floor();
    auto& go = Create("Cleaner");
    auto& agent = go.AddComponent<engine::NavMeshAgent>();
    Navigation::NavMeshAgentExtended wrapper(agent, 0.5f);
    wrapper.Destination.SetValue({4, 0, 0});
    StepSeconds(3);
    ASSERT_TRUE(wrapper.IsDestinationReached());
    wrapper.IsEnabled.SetValue(false);  // carried away: the agent drops its path
    wrapper.Destination.SetValue({4, 0, 0});  // unchanged, so no change is raised
    go.transform().SetPosition({-4, 0, 0});
    // Enabling has to hand the destination over by itself, since the repeated SetValue raised
    // nothing. From -4 the way is 8 units, twice the first one, hence the longer wait.
    wrapper.IsEnabled.SetValue(true);
    StepSeconds(8);
    EXPECT_TRUE(wrapper.IsDestinationReached()) << "walked back to the destination it had";
}

// The joystick's listener stack, with receivers that record what they hear.
class Listener : public engine::Behaviour {
public:
    std::vector<JoystickState> heard;
    void Hear(const CommandJoystick& c) { heard.push_back(c.state); }
    Joystick::JoystickDefinition::JoystickListener Of() {
        // Each call makes a new handle, yet Release finds the entry made with an earlier one:
        // handles are matched by object and method.
        return Joystick::JoystickDefinition::JoystickListener::Of<&Listener::Hear>(this);
    }
};

TEST_F(WalkTest, JoystickStackSendsReleaseToTheOldTopAndSkipsTheDead) {
    Joystick::JoystickDefinition joystick;
    auto& a = Create("a").AddComponent<Listener>();
    auto& b = Create("b").AddComponent<Listener>();
    joystick.Register(a.Of());
    EXPECT_TRUE(a.heard.empty()) << "an empty stack hears nothing";
    joystick.Register(b.Of());
    EXPECT_EQ(a.heard, std::vector<JoystickState>{JoystickState::Release});
    joystick.Release(a.Of());
    EXPECT_EQ(b.heard, std::vector<JoystickState>{JoystickState::Release}) << "the top hears the release of another";
    EXPECT_EQ(joystick.Listeners.Count(), 1);

    // One listener may be in the stack twice. It now holds b, a, a; Release takes out one entry of
    // a, and the other still gets the Press.
    joystick.Register(a.Of());
    joystick.Register(a.Of());
    a.heard.clear();
    joystick.Release(a.Of());
    joystick.PointerDown();
    EXPECT_EQ(a.heard, (std::vector<JoystickState>{JoystickState::Release, JoystickState::Press}))
        << "its upper entry still hears";

    // After the next event the dead entry is gone, and b, which was below it, hears the Press.
    engine().DestroyImmediate(&a.gameObject());
    b.heard.clear();
    joystick.PointerDown();
    EXPECT_EQ(b.heard, std::vector<JoystickState>{JoystickState::Press});
    EXPECT_EQ(joystick.Listeners.Count(), 1);
}

class ModelLock : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<bool> Locked{false};
    void Properties(Core::MVVM::PropertyVisitor& v) override { v.Property("Locked", Locked); }
};

TEST_F(WalkTest, LockStopsThePlayerUntilTheFirstMoveAfterIt) {
    Floor();
    Joystick::JoystickDefinition joystick;
    Navigation::NMWalkComponent& walk = Walker();
    walk.gameObject().SetActive(false);
    auto& player = walk.gameObject().AddComponent<Player::ModelPlayer>();
    player.joystick.Reset(&joystick);
    walk.gameObject().SetActive(true);
    Step();
    joystick.PointerMove(Move(0, 1));
    EXPECT_GT(walk.MoveSpeed.Value(), 0.0f);

    auto& lockObject = Create("window");
    lockObject.SetActive(false);
    auto& lockModel = lockObject.AddComponent<ModelLock>();
    auto& locker = lockObject.AddComponent<Joystick::BindJoystickLocker>();
    locker.property = "Locked";
    locker.joystick.Reset(&joystick);
    lockObject.SetActive(true);
    // Locking puts the locker on top of the stack, and the player, as the old top, hears Release
    // and stops.
    lockModel.Locked.SetValue(true);
    EXPECT_FLOAT_EQ(walk.MoveSpeed.Value(), 0.0f);
    joystick.PointerMove(Move(0, 1));
    EXPECT_FLOAT_EQ(walk.MoveSpeed.Value(), 0.0f) << "the lock hears it instead";
    engine().DestroyImmediate(&lockObject);
    EXPECT_EQ(joystick.Listeners.Count(), 1) << "a locker destroyed while locked releases";
    // The player is the top again but has had no new move yet, so it stands until one comes.
    EXPECT_FLOAT_EQ(walk.MoveSpeed.Value(), 0.0f);
    joystick.PointerMove(Move(0, 1));
    EXPECT_GT(walk.MoveSpeed.Value(), 0.0f);
}

TEST_F(WalkTest, TwoLevelStepsInAFrameGiveTwoOnLevelAtItsEnd) {
    auto& level = MakeNode("player_level");
    auto& go = Create("Player");
    go.SetActive(false);
    auto& player = go.AddComponent<Player::ModelPlayer>();
    player.nodePlayerLevel.Reset(&level);
    go.SetActive(true);
    int fired = 0;
    player.OnLevel.AddListener(engine::Listener<void()>::Fn([&] { ++fired; }));
    // The two upgrades must not merge: listeners are called once for each, but only when the frame
    // is stepped.
    level.Upgrade(false);
    level.Upgrade(false);
    EXPECT_EQ(fired, 0);
    Step();
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(player.MusicActive.Value());
    EXPECT_EQ(Player::ModelPlayer::Container().Resolve(true).Get(), &player);
}

TEST_F(WalkTest, TheCarriedStackBelowThePlayerAnswersItsStackProperties) {
    auto& go = Create("Player");
    go.SetActive(false);
    auto& player = go.AddComponent<Player::ModelPlayer>();
    auto& carried = Create("CarriedStack");
    // The player finds the stack among its children, so the parent is set before the object is
    // switched on.
    carried.transform().SetParent(&go.transform(), false);
    auto& stack = carried.AddComponent<Stacking::Core::VMStack>();
    stack.channelCapacity.node.Reset(&MakeNode("capacity"));
    go.SetActive(true);
    EXPECT_EQ(player.Stack(), &stack);
    using Core::MVVM::ViewModelUtil;
    // Addresses are compared: the player hands out the stack's own values, not copies, so what
    // binds to the player follows the stack.
    EXPECT_EQ(ViewModelUtil::GetData<bool>(&player, "IsHolding"), &stack.IsHolding);
    EXPECT_EQ(ViewModelUtil::GetData<bool>(&player, "BoosterStackActive"), &stack.BoosterActive);
    EXPECT_EQ(ViewModelUtil::GetCommand(&player, "StackUpgraded"), stack.channelCapacity.OnNodeProgress());
    // Backs up the check above, which would also pass if both sides were null.
    EXPECT_NE(ViewModelUtil::GetCommand(&player, "StackUpgraded"), nullptr);
}

TEST_F(WalkTest, AvatarGlidesBackWhenTheBoosterEnds) {
    // Frames of 0.25 s with a lerp speed of 2 cover half the remaining way each. The booster lasts
    // 1 s, so the avatar rises for about 4 frames, to about 0.94, and falls for 4, to about 0.06.
    engine().SetFixedDelta(0.25);
    Navigation::NMWalkComponent& walk = Walker(false);
    walk.gameObject().SetActive(false);
    auto& player = walk.gameObject().AddComponent<Player::ModelPlayer>();
    auto& offset = walk.gameObject().AddComponent<Player::PlayerAvatarOffset>();
    offset._modelPlayer.Reset(&player);
    offset._lerpSpeed = 2.0f;
    offset._avatarPositions = {Player::LocalPositionData{0, {0, 1, 0}}};
    walk.gameObject().SetActive(true);
    boosters[0]->AddSeconds(1.0f);
    Step(8);  // two seconds: boosted for one, then gliding back
    const float afterEnd = walk.body->localPosition().y;
    EXPECT_GT(afterEnd, 0.0f);
    EXPECT_LT(afterEnd, 1.0f);
    Step();
    EXPECT_NEAR(walk.body->localPosition().y, afterEnd * 0.5f, 1e-4f) << "back at the same rate";
}

}  // namespace
