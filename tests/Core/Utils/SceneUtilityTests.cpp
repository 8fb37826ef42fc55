/*
 * Puts small scene components and helpers on objects in a test engine, advances time by hand and
 * checks what they leave in the scene. Where a component reads its settings on activation, its
 * object is switched off first, then given the component and its settings, and switched on last.
 * Effects that take time are checked after Step or StepSeconds, and an engine::Ref tells whether
 * an object has been destroyed without touching it. Some tests destroy an object at their end
 * because it points at locals that die with the test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/Bindings/BindSpriteFill.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/Utils/AnimatorUtils.h"
#include "Core/Utils/ClampRotation.h"
#include "Core/Utils/DelayExtensions.h"
#include "Core/Utils/DestroyOnAnyKey.h"
#include "Core/Utils/GridCreator.h"
#include "Core/Utils/ImageExtensions.h"
#include "Core/Utils/InjectRandomPrefab.h"
#include "Core/Utils/Knockable.h"
#include "Core/Utils/PlatformConditionalObject.h"
#include "Core/Utils/RandomizeMeshColorFromGradientPalette.h"
#include "Core/Utils/SetRandomMaterialsOnEnable.h"
#include "Core/Utils/SetRandomObjectActiveOnEnable.h"
#include "Core/Utils/TinyScaler.h"
#include "Core/Utils/TransformDefaultData.h"
#include "Core/Utils/TransformExtensions.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Input.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Random.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/Screen.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/RuntimePlatform.h"
#include "engine/Task.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/RectTransform.h"
#include "support/EngineFixture.h"

using namespace Core::Utils;

namespace {

class SceneUtilityTest : public EngineTest {};

// Holds copies of a child's values, so a layout can still be compared after a rebuild has
// destroyed the children it was taken from.
struct Placement {
    std::string name;
    glm::vec3 position;
    glm::vec3 scale;
    glm::quat rotation;
};

// Keeps the order of the children, which the grid tests rely on when they find a cell by index.
std::vector<Placement> Layout(engine::GameObject& grid) {
    std::vector<Placement> out;
    for (engine::Transform* child : grid.transform().children())
        out.push_back({child->gameObject().name(), child->localPosition(), child->localScale(), child->localRotation()});
    return out;
}

TEST_F(SceneUtilityTest, GridCreatorLaysOutRowsAndColumnsAndRebuildsFromScratch) {
    auto& cell = Create("CellTemplate");
    auto& grid = Create("Grid");
    auto& creator = grid.AddComponent<GridCreator>();
    creator._prefab = &cell;
    creator._rows = 2;
    creator._columns = 3;
    creator.Create();
    creator.Create();  // the previous six go first
    // No frame passes between the two calls, so the old cells must leave the list of children at
    // once; otherwise twelve would be counted here.
    const std::vector<Placement> cells = Layout(grid);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells.front().name, "Cell_0_0");
    EXPECT_EQ(cells.back().name, "Cell_1_2");
    // Names are row then column and the spacing is 1.1, so Cell_1_2 lies at x = 2 * 1.1 and z = 1
    // * 1.1. The tolerance covers float rounding in the products.
    EXPECT_NEAR(glm::distance(cells.back().position, glm::vec3(2.2f, 0.0f, 1.1f)), 0.0f, 1e-5f);
    // Columns run fastest: index 1 is row 0, column 1.
    EXPECT_EQ(cells[1].position, glm::vec3(1.1f, 0.0f, 0.0f));
    EXPECT_EQ(cells[1].scale, glm::vec3(1.0f)) << "nothing random unless asked";

    creator.Clear();
    EXPECT_EQ(grid.transform().childCount(), 0);
}

TEST_F(SceneUtilityTest, GridCreatorRandomisesWithinItsRangesAndRepeatsUnderTheSameSeed) {
    auto& cell = Create("CellTemplate");
    auto& grid = Create("Grid");
    auto& creator = grid.AddComponent<GridCreator>();
    creator._prefab = &cell;
    creator._rows = 3;
    creator._columns = 3;
    // The ranges for rotation and offset keep their defaults, which the limits below depend on: an
    // offset of up to 0.1 either way, and a turn about y alone.
    creator._randomRotation = creator._randomScale = creator._randomOffset = true;
    creator._minMaxScaleY = {0.5f, 2.0f};

    // Seeding comes right before each Create, because the grid draws from the engine's shared
    // random source and a draw in between would change the second layout.
    engine::Random::InitState(7);
    creator.Create();
    const std::vector<Placement> first = Layout(grid);
    engine::Random::InitState(7);
    creator.Create();
    const std::vector<Placement> second = Layout(grid);
    ASSERT_EQ(first.size(), 9u);
    bool anyScaled = false;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, second[i].position) << first[i].name;
        EXPECT_EQ(first[i].scale, second[i].scale) << first[i].name;
        // Rebuilds the cell's place without the offset from its index: 5 is column 2, row 1, so
        // the base is (2.2, 0, 1.1).
        const glm::vec3 base(static_cast<float>(i % 3) * 1.1f, 0.0f, static_cast<float>(i / 3) * 1.1f);
        const glm::vec3 offset = first[i].position - base;
        EXPECT_LE(glm::abs(offset.x), 0.1f + 1e-5f);
        EXPECT_LE(glm::abs(offset.y), 0.1f + 1e-5f);
        EXPECT_GE(first[i].scale.y, 0.5f);
        EXPECT_LE(first[i].scale.y, 2.0f);
        EXPECT_EQ(first[i].scale.x, 1.0f);
        // A scale of 1 also lies within 0.5..2, so the limits alone would pass if scaling did
        // nothing. At least one cell must differ from 1.
        anyScaled = anyScaled || first[i].scale.y != 1.0f;
        // Only y turns with the default ranges.
        const glm::vec3 up = first[i].rotation * glm::vec3(0, 1, 0);
        // A turn about y leaves the up vector alone, while a tilt about x or z would bring its y
        // below 1.
        EXPECT_NEAR(up.y, 1.0f, 1e-4f);
    }
    EXPECT_TRUE(anyScaled);
}

TEST_F(SceneUtilityTest, ClampRotationHoldsTheRotationItWasCreatedWith) {
    // The parent starts unturned, so local and world rotation are both 30 degrees about y at
    // first. After the parent turns by 90, holding the local one gives 120 in the world, holding
    // the world one still gives 30; the two modes can then be told apart.
    for (const bool local : {true, false}) {
        auto& parent = Create("Parent");
        auto& go = Create("Locked");
        go.transform().SetParent(&parent.transform());
        go.transform().SetLocalEulerAngles({0, 30, 0});
        go.SetActive(false);
        auto& clamp = go.AddComponent<ClampRotation>();
        // Has to be set while the object is off, so that the component finds its mode when it is
        // activated.
        clamp._local = local;
        go.SetActive(true);
        const glm::quat localBefore = go.transform().localRotation();
        const glm::quat worldBefore = go.transform().rotation();

        go.transform().SetLocalEulerAngles({10, 80, 0});  // an animation turns it
        parent.transform().SetEulerAngles({0, 90, 0});     // and its parent turns
        // The component corrects the rotation during the frame, after both turns have been made.
        Step();
        const glm::quat held = local ? go.transform().localRotation() : go.transform().rotation();
        const glm::quat expected = local ? localBefore : worldBefore;
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is dropped; 1 means equal.
        EXPECT_NEAR(glm::abs(glm::dot(held, expected)), 1.0f, 1e-5f) << "local " << local;
    }
}

TEST_F(SceneUtilityTest, KnockableTakesTheHittersVelocityPlusUpAndGoesLater) {
    struct Case {
        bool hitterHasBody;
        glm::vec3 expected;
    };
    for (const Case& c : {Case{true, {3.0f, 1.0f, 0.0f}}, Case{false, {0.0f, 1.0f, 0.0f}}}) {
        // The hitter carries the same moving body in both cases. What differs is whether the
        // collision names that body, and without it just the upward part remains.
        auto& hitter = Create("Hitter");
        auto& hitterBody = hitter.AddComponent<engine::Rigidbody>();
        hitterBody.SetUseGravity(false);
        hitterBody.SetVelocity({3.0f, 0.0f, 0.0f});
        auto& box = Create("Crate");
        auto& knockable = box.AddComponent<Knockable>();
        knockable.destroyDelay = 0.5f;

        engine::Collision contact;
        contact.gameObject = &hitter;
        contact.rigidbody = c.hitterHasBody ? &hitterBody : nullptr;
        // Called directly with a hand-made contact, so the result does not depend on how the
        // physics would resolve a real hit.
        knockable.OnCollisionEnter(contact);
        auto* body = box.GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr) << "a rigid body is added";
        // Gravity is turned off before the first step, as falling would otherwise change the
        // velocity that is measured.
        body->SetUseGravity(false);
        Step();
        // The knock acts as an impulse, so the expected vector is divided by the mass to get a
        // velocity.
        EXPECT_LT(glm::distance(body->velocity(), c.expected / body->mass()), 1e-3f) << "hitter body " << c.hitterHasBody;
        EXPECT_EQ(box.GetComponent<Knockable>(), nullptr) << "knocked once";

        // The crate is destroyed further down; the Ref can be asked about it afterwards, where the
        // plain reference would dangle.
        engine::Ref<engine::GameObject> alive(&box);
        // 0.4 s stays under the delay of 0.5 s even with the step already taken, and the next 0.2
        // s carries it past.
        StepSeconds(0.4);
        EXPECT_TRUE(alive.IsAlive());
        StepSeconds(0.2);
        EXPECT_FALSE(alive.IsAlive());
        // Takes the hitter away so that the next case starts without the old one moving about.
        engine().DestroyImmediate(&hitter);
    }
}

TEST_F(SceneUtilityTest, PlatformConditionalObjectKeepsItsObjectOnlyOnListedPlatforms) {
    struct Case {
        std::vector<engine::RuntimePlatform> platforms;
        bool kept;
    };
    const std::vector<Case> cases = {
        {{engine::CurrentPlatform()}, true},
        {{engine::RuntimePlatform::Android, engine::CurrentPlatform()}, true},
        {{engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer}, false},
        {{}, false}};
    // The table depends on this: the Android and iPhone row is a "not listed" case only while the
    // tests run as another platform.
    EXPECT_EQ(engine::CurrentPlatform(), engine::RuntimePlatform::LinuxPlayer);
    for (const Case& c : cases) {
        auto& go = Create("Conditional");
        go.SetActive(false);
        // The list is filled while the object is still off; with an empty list the object would be
        // removed, as the last row shows.
        go.AddComponent<PlatformConditionalObject>().platforms = c.platforms;
        go.SetActive(true);
        engine::Ref<engine::GameObject> ref(&go);
        // The removal is checked after a frame, since a destroyed object need not be gone the
        // moment it is activated.
        Step();
        EXPECT_EQ(ref.IsAlive(), c.kept) << c.platforms.size();
    }
}

TEST_F(SceneUtilityTest, TinyScalerScalesRootScreenCanvasesOnly) {
    auto& root = Create("Root");
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<TinyScaler>();
    auto& nested = Create("Nested");
    nested.SetActive(false);
    // The nesting has to exist before activation, because whether a canvas is a root decides if it
    // is scaled.
    nested.transform().SetParent(&root.transform());
    nested.AddComponent<engine::RectTransform>();
    nested.AddComponent<engine::Canvas>();
    auto& nestedScaler = nested.AddComponent<TinyScaler>();
    root.SetActive(true);
    nested.SetActive(true);

    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(), 1.5f) << "1080 x 1920 over 720";
    EXPECT_FLOAT_EQ(root.GetComponent<engine::Canvas>()->scaleFactor(), 1.5f);
    // -1 is the answer for a canvas that is not to be scaled; it cannot be mistaken for a real
    // factor.
    EXPECT_EQ(nestedScaler.ComputeScaleFactor(), -1.0f);
    EXPECT_EQ(nested.GetComponent<engine::CanvasScaler>(), nullptr) << "a nested canvas is left alone";
}

TEST_F(SceneUtilityTest, DestroyOnAnyKeyGoesWhileSomethingIsHeld) {
    auto& hint = Create("TapToContinue");
    hint.AddComponent<DestroyOnAnyKey>();
    engine::Ref<engine::GameObject> ref(&hint);
    // Two frames without input show that the object does not leave on its own.
    Step(2);
    EXPECT_TRUE(ref.IsAlive());
    // The key is queued as pressed and takes effect in the next step; nothing releases it, so it
    // is still held when the component looks.
    engine().input().QueueKey("space", true);
    Step();
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(SceneUtilityTest, LerpsEaseTowardsTheTargetAndClampTheMoment) {
    auto& go = Create("Mover");
    // A quarter of the way from 0 to 10 is 2.5. The mover has no parent, so its world and local
    // positions agree.
    TransformExtensions::LerpPosition(go.transform(), {10, 0, 0}, 0.25f, false);
    EXPECT_EQ(go.transform().position(), glm::vec3(2.5f, 0, 0));
    // A moment of 3 is clamped to 1 and lands on the target; unclamped, it would overshoot from
    // 2.5 to 25.
    TransformExtensions::LerpPosition(go.transform(), {10, 0, 0}, 3.0f, true);
    EXPECT_EQ(go.transform().localPosition(), glm::vec3(10, 0, 0));
    const glm::quat target = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // -1 is clamped to 0, so the mover keeps its starting rotation, the identity.
    TransformExtensions::LerpRotation(go.transform(), target, -1.0f, true);
    EXPECT_NEAR(glm::abs(glm::dot(go.transform().localRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-6f);
    TransformExtensions::LerpRotation(go.transform(), target, 1.0f, false);
    EXPECT_NEAR(glm::abs(glm::dot(go.transform().rotation(), target)), 1.0f, 1e-6f);
}

// A minimal view model with one observable value. The name given to the visitor is what a
// binding's property text has to match.
class FillModel : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<float> Fill{0.0f};
    void Properties(Core::MVVM::PropertyVisitor& v) override {
        // The base class goes first so that whatever it reports is visited too.
        AViewModel::Properties(v);
        v.Property("Fill", Fill);
    }
};

TEST_F(SceneUtilityTest, BindSpriteFillWritesAClampedAngleIntoItsOwnMaterial) {
    engine::Material shared;
    auto& root = Create("Model");
    auto& model = root.AddComponent<FillModel>();
    auto& go = Create("Sprite");
    go.SetActive(false);
    // The sprite sits under the object with the model, which is how the binding can find it
    // without being handed a reference.
    go.transform().SetParent(&root.transform());
    auto& renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer.SetSharedMaterial(&shared);
    auto& bind = go.AddComponent<Core::MVVM::Bindings::BindSpriteFill>();
    bind.property = "Fill";
    go.SetActive(true);
    struct Case {
        bool invert;
        float value;
        float degrees;
    };
    // The angle is the value clamped to 0..1 times 360, taken from 1 first if inverted: (1 - 0.25)
    // * 360 is 270, 1.5 is held at 360 and -1 at 0.
    for (const Case c : {Case{true, 0.25f, 270.0f}, Case{false, 1.5f, 360.0f}, Case{false, -1.0f, 0.0f}, Case{false, 0.5f, 180.0f}}) {
        // Must come before SetValue: the angle is read right after it with no frame between, so it
        // is written during that call.
        bind.invert = c.invert;
        model.Fill.SetValue(c.value);
        EXPECT_FLOAT_EQ(renderer.material()->GetFloat("_Arc1"), c.degrees) << c.value;
    }
    EXPECT_EQ(shared.GetFloat("_Arc1"), 0.0f) << "the shared material is left alone";
}

TEST_F(SceneUtilityTest, RandomObjectShowsOnlyUnlockedChoices) {
    auto locked = std::make_unique<Modules::Progression::ProgressionNode>();
    auto open = std::make_unique<Modules::Progression::ProgressionNode>();
    open->Unlocked.SetValue(true);
    auto& a = Create("A");
    auto& b = Create("B");
    auto& go = Create("Picker");
    go.SetActive(false);
    auto& picker = go.AddComponent<SetRandomObjectActiveOnEnable>();
    // Each choice pairs a raw pointer to a node with an object. The node stays owned by the test
    // and must outlive the picker.
    picker._objects = {{locked.get(), engine::Ref<engine::GameObject>(&a)}, {open.get(), engine::Ref<engine::GameObject>(&b)}};
    // One round could succeed by luck. A picker that ignored the lock and chose evenly would get
    // all five right with a chance of 1 in 32.
    for (int i = 0; i < 5; ++i) {
        go.SetActive(true);
        EXPECT_FALSE(a.activeSelf());
        EXPECT_TRUE(b.activeSelf());
        go.SetActive(false);
    }
    // With nothing unlocked the picker shows nothing, and B, shown in the rounds before, has to go
    // off again.
    open->Unlocked.SetValue(false);
    go.SetActive(true);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    // The picker still points at the nodes, which are freed when the test returns, so it goes
    // first.
    engine().DestroyImmediate(&go);
}

TEST_F(SceneUtilityTest, AwaitablePlaybackEndsWhenTheStatePlaysOutOrIsLeftAndNeverWaitsForEver) {
    engine::AnimatorController controller;
    engine::AnimatorControllerLayer layer;
    for (const char* name : {"Idle", "Wave"}) {
        engine::AnimatorState s;
        s.name = name;
        s.length = 0.5f;
        // A looping Wave stays the current state after its 0.5 s, so the end of the playback has
        // to come from the time played and not from the animator leaving the state.
        s.loop = true;
        layer.states.push_back(s);
    }
    controller.layers.push_back(layer);
    auto& animator = Create("Character").AddComponent<engine::Animator>();
    animator.SetController(&controller);
    const int32_t wave = engine::Animator::StringToHash("Wave");
    const int32_t missing = engine::Animator::StringToHash("Dance");

    // Played out.
    int called = 0;
    auto played = AnimatorUtils::PlayAnimationAsync(&animator, wave, 0, [&] { ++called; });
    played.Start();
    StepSeconds(0.2);
    EXPECT_FALSE(played.IsCompleted());
    // The callback has run while the playback is still going: it marks the start, not the end.
    EXPECT_EQ(called, 1);
    // 0.2 s and 0.4 s make 0.6 s, past the state's length of 0.5 s.
    StepSeconds(0.4);
    EXPECT_TRUE(played.IsCompleted());

    // Left early for another state.
    auto left = AnimatorUtils::PlayAnimationAsync(&animator, wave, 0);
    left.Start();
    // Gives Wave time to become the current state; the switch to Idle then counts as leaving it
    // and not as never having got there.
    Step(2);
    animator.Play("Idle", 0);
    Step(2);
    // Just a few frames have passed, so this cannot be the state playing out.
    EXPECT_TRUE(left.IsCompleted());

    // A state that never comes: one second of grace, a warning, done.
    auto never = AnimatorUtils::PlayAnimationBaseAsync(&animator, missing, 0);
    never.Start();
    // 0.9 s is just inside the second of grace, and the following 0.2 s goes beyond it.
    StepSeconds(0.9);
    EXPECT_FALSE(never.IsCompleted());
    StepSeconds(0.2);
    EXPECT_TRUE(never.IsCompleted());
    // Counts over the whole test, so the two playbacks that ended normally must not have warned
    // either.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(SceneUtilityTest, RandomLooksPickAmongUnlockedGroupsAndVariants) {
    auto open = std::make_unique<Modules::Progression::ProgressionNode>();
    auto locked = std::make_unique<Modules::Progression::ProgressionNode>();
    open->Unlocked.SetValue(true);
    engine::Material red, blue, green;

    // Materials: only the unlocked group is ever chosen; all locked keeps what the renderer had.
    auto& go = Create("Table");
    go.SetActive(false);
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    // Green belongs to neither group, so finding it later proves that no group was applied.
    renderer.SetSharedMaterials({&green});
    auto& materials = go.AddComponent<SetRandomMaterialsOnEnable>();
    // Red is in both groups, but the exact list {blue, red} can only come from the open one. It
    // also replaces one material by two, so the group sets the number of slots.
    materials._randomMaterialGroups = {{locked.get(), {engine::Ref<engine::Material>(&red)}},
                                       {open.get(), {engine::Ref<engine::Material>(&blue), engine::Ref<engine::Material>(&red)}}};
    go.SetActive(true);
    EXPECT_EQ(renderer.sharedMaterials(), (std::vector<engine::Material*>{&blue, &red}));
    open->Unlocked.SetValue(false);
    renderer.SetSharedMaterials({&green});
    // The choice is made on enabling, so the object has to go off and on again for the new lock to
    // count.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(renderer.sharedMaterials(), (std::vector<engine::Material*>{&green}));

    // A variant at the object's origin, then the injector is gone.
    auto& variant = Create("Variant");
    // Position and scale are deliberately odd: the copy must lose both and end up at the host's
    // (1, 0, 0) with scale 1.
    variant.transform().SetPosition({5, 5, 5});
    variant.transform().SetLocalScale({2, 2, 2});
    auto& host = Create("Host");
    host.SetActive(false);
    host.transform().SetPosition({1, 0, 0});
    host.AddComponent<InjectRandomPrefab>().variants = {engine::Ref<engine::GameObject>(&variant)};
    host.SetActive(true);
    // Lets a frame pass, after which the injector must have removed itself while its child stays.
    Step();
    ASSERT_EQ(host.transform().childCount(), 1);
    EXPECT_EQ(host.transform().GetChild(0)->position(), glm::vec3(1, 0, 0));
    EXPECT_EQ(host.transform().GetChild(0)->localScale(), glm::vec3(1));
    EXPECT_EQ(host.GetComponent<InjectRandomPrefab>(), nullptr);
}

TEST_F(SceneUtilityTest, PaletteColouringTintsTheRenderersOwnMaterial) {
    auto palette = std::make_unique<GradientPalette>();
    // The gradient runs from red at 0 to blue at 1 and is opaque, so a value of 1 gives (0, 0, 1,
    // 1).
    palette->items = {engine::Gradient({{{1, 0, 0}, 0.0f}, {{0, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}})};
    engine::Material shared;
    auto& go = Create("Chair");
    go.SetActive(false);
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterials({&shared});
    auto& colour = go.AddComponent<RandomizeMeshColorFromGradientPalette>();
    colour.gradientPalette = palette.get();
    colour.gradientValue = 1.0f;
    colour.colorName = "_Color";
    go.SetActive(true);
    EXPECT_EQ(renderer.materials()[0]->GetColor("_Color"), glm::vec4(0, 0, 1, 1));
    // The tint went into an instance of the renderer's own, so other objects using the shared
    // material keep their colour.
    EXPECT_NE(renderer.materials()[0], &shared);
    // The component holds a raw pointer to the palette, and the renderer was given the local
    // material, so the object goes before either of them does.
    engine().DestroyImmediate(&go);
}

// Writes through a reference kept across both waits, so the caller's variable has to outlive the
// task. The two waits cover the overloads for seconds and for a chrono duration.
engine::Task<> WaitBoth(int& stage) {
    co_await DelayExtensions::ToDelay(0.5f);
    stage = 1;
    co_await DelayExtensions::ToDelay(std::chrono::milliseconds(250));
    stage = 2;
}

TEST_F(SceneUtilityTest, DelaysRunOnScaledTimeAndSmallHelpersKeepWhatTheyShould) {
    int stage = 0;
    engine().time().timeScale = 2.0f;
    auto task = WaitBoth(stage);
    task.Start();
    // At double speed 0.2 s of stepping is 0.4 s of game time, short of the first delay; 0.1 s
    // more makes 0.6 s. The 0.15 s after that adds 0.3 s, enough for the second delay of 0.25 s.
    StepSeconds(0.2);
    EXPECT_EQ(stage, 0);
    StepSeconds(0.1);
    EXPECT_EQ(stage, 1) << "half a second of game time at double speed";
    StepSeconds(0.15);
    EXPECT_EQ(stage, 2);
    engine().time().timeScale = 1.0f;

    auto& go = Create("Posed");
    go.transform().SetLocalPosition({1, 2, 3});
    const TransformDefaultData pose(go.transform());
    // Moving the object afterwards shows that the pose holds a copy of the position, while it
    // still refers to the live transform.
    go.transform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(pose.LocalPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(pose.Transform.Get(), &go.transform());

    auto& image = Create("Icon").AddComponent<engine::Image>();
    image.color = {0.2f, 0.4f, 0.6f, 1.0f};
    ImageExtensions::SetAlpha(image, 0.25f);
    EXPECT_EQ(image.color, glm::vec4(0.2f, 0.4f, 0.6f, 0.25f));
}

}  // namespace
