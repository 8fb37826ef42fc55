/*
 * Checks the bindings that switch objects, cameras, colliders and layout parts, by writing to the
 * fixture's view model and reading the state that results. Most tests create a binding on an
 * inactive child, set its fields and then activate it, so the first value already meets the final
 * settings. Plain switches answer within SetValue, while the scale and TRS bindings play out over
 * stepped frames and are sampled partway. A failure inside a binding ends up in the engine log, so
 * several tests finish by counting log entries. A last test asks the type registry for components
 * by name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "BindingFixture.h"
#include "Core/MVVM/Bindings/BindActiveFloat.h"
#include "Core/MVVM/Bindings/BindActiveFloatRange.h"
#include "Core/MVVM/Bindings/BindActiveInt.h"
#include "Core/MVVM/Bindings/BindActiveIntRange.h"
#include "Core/MVVM/Bindings/BindActiveScale.h"
#include "Core/MVVM/Bindings/BindActiveScaleIntRange.h"
#include "Core/MVVM/Bindings/BindActiveTRSIntRange.h"
#include "Core/MVVM/Bindings/BindCameraLayerMask.h"
#include "Core/MVVM/Bindings/BindColliderActive.h"
#include "Core/MVVM/Bindings/BindLayoutElementExclude.h"
#include "Core/MVVM/Bindings/BindLayoutGroupEnabled.h"
#include "Core/MVVM/Bindings/BindScrollRectEnabled.h"
#include "Core/MVVM/Bindings/ComparsionMode.h"
#include "Core/Pooling/PrefabPool.h"
#include "engine/BoxCollider.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Rendering/Camera.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "support/TempDir.h"

using namespace Core::MVVM::Bindings;
using bindings_test::BindingTest;

namespace {

using M = ComparsionMode;

// The value is written before the binding exists, so each row tests the first value, delivered on
// activation. Every row builds a new binding, so no state carries over from the row before.
TEST_F(BindingTest, ActivationComparisonsHoldAtTheirBoundaries) {
    struct IntCase {
        M mode;
        int32_t condition;
        int32_t value;
        bool active;
    };
    // Min and Max include their bound: Min 1 rejects 0 and accepts 1, Max 3 accepts 3 and rejects
    // 4. Exact is tried from both sides of its condition.
    for (const IntCase c : {IntCase{M::Exact, 2, 2, true}, {M::Exact, 2, 1, false}, {M::Exact, 2, 3, false},
                            {M::Min, 1, 0, false}, {M::Min, 1, 1, true}, {M::Min, 1, 2, true},
                            {M::Max, 3, 3, true}, {M::Max, 3, 4, false}, {M::Max, 3, 0, true}}) {
        model.Level.SetValue(c.value);
        auto& bind = Bind<BindActiveInt>("Level");
        bind.mode = c.mode;
        bind.condition = c.condition;
        Activate(bind);
        EXPECT_EQ(bind.gameObject().activeSelf(), c.active)
            << "mode " << static_cast<int>(c.mode) << " condition " << c.condition << " value " << c.value;
    }

    struct FloatCase {
        M mode;
        float condition;
        float value;
        bool active;
    };
    // Exact on floats has to tell 0.5 from 0.50001 and 0.49999, so a tolerance of 0.00001 or more
    // in the comparison would break these rows.
    for (const FloatCase c : {FloatCase{M::Exact, 0.5f, 0.5f, true}, {M::Exact, 0.5f, 0.50001f, false},
                              {M::Exact, 0.5f, 0.49999f, false}, {M::Min, 0.5f, 0.5f, true},
                              {M::Min, 0.5f, 0.49f, false}, {M::Max, 0.5f, 0.5f, true}, {M::Max, 0.5f, 0.51f, false}}) {
        model.Ratio.SetValue(c.value);
        auto& bind = Bind<BindActiveFloat>("Ratio");
        bind.mode = c.mode;
        bind.condition = c.condition;
        Activate(bind);
        EXPECT_EQ(bind.gameObject().activeSelf(), c.active)
            << "mode " << static_cast<int>(c.mode) << " condition " << c.condition << " value " << c.value;
    }

    struct RangeCase {
        bool invert;
        int32_t value;
        bool active;
    };
    // Both ends of 1..3 belong to the range, and invert gives the exact complement: 0 and 4 turn
    // active, 1 and 3 turn inactive.
    for (const RangeCase c : {RangeCase{false, 0, false}, {false, 1, true}, {false, 3, true}, {false, 4, false},
                              {true, 0, true}, {true, 1, false}, {true, 3, false}, {true, 4, true}}) {
        model.Level.SetValue(c.value);
        // The same number goes into both properties, so one row holds the integer and the float
        // range to the same answer.
        model.Ratio.SetValue(static_cast<float>(c.value));
        auto& ints = Bind<BindActiveIntRange>("Level");
        ints.condition = {1, 3, c.invert};
        auto& floats = Bind<BindActiveFloatRange>("Ratio");
        floats.condition = {1.0f, 3.0f, c.invert};
        Activate(ints);
        Activate(floats);
        EXPECT_EQ(ints.gameObject().activeSelf(), c.active) << "invert " << c.invert << " value " << c.value;
        EXPECT_EQ(floats.gameObject().activeSelf(), c.active) << "invert " << c.invert << " value " << c.value;
    }
    // An exception thrown while a value is applied is logged and does not reach the test, so the
    // log has to be asked.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(BindingTest, AModeOutsideTheThreeFailsAndChangesNothing) {
    // The modes run from 0 to 2, so 3 is the first value past them. Called directly, the
    // comparison throws to its caller.
    EXPECT_THROW(Compare(static_cast<M>(3), 1, 1), std::out_of_range);
    auto& bind = Bind<BindActiveInt>("Level");
    bind.mode = static_cast<M>(7);
    Activate(bind);  // the first value's failure reaches the creation step, which logs it
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "outside 0..2"), 1);
    // Activation made the object active, and the comparison threw before any result could switch
    // it off.
    EXPECT_TRUE(bind.gameObject().activeSelf());
}

TEST_F(BindingTest, AnUnknownModeInContentIsAContentErrorNamingTheBinding) {
    TempDir dir;
    // The build file lists the scenes to load, here a single one whose only fault is the mode name
    // "Between".
    dir.Write("build.json", R"({"scenes": ["scenes/Only.json"]})");
    dir.Write("scenes/Only.json", R"({"objects": [{"name": "Badge", "components": [
        {"type": "BindActiveFloat", "fields": {"property": "Ratio", "mode": "Between", "condition": 1}}]}]})");
    // A try block is used because two parts of the same exception are examined, its message and
    // its JSON path.
    try {
        engine().LoadContent(dir.path().string());
        FAIL() << "the load went through";
    } catch (const engine::ContentError& e) {
        // The message has to name the component type and the path has to name the field, so that
        // an author can find the spot in the content.
        EXPECT_NE(std::string(e.what()).find("BindActiveFloat"), std::string::npos) << e.what();
        EXPECT_NE(e.jsonPath().find("mode"), std::string::npos) << e.jsonPath();
    }
}

// Timelines on the fixed 1/60 s step; the scale queue runs 0.3 s (18 frames).
TEST_F(BindingTest, AFlipWithinTheDurationStaysActiveAndGrowsBackFromWhereItWas) {
    model.Flag.SetValue(true);
    auto& bind = Bound<BindActiveScale>("Flag");
    auto& tf = bind.transform();
    // 0.4 s is 24 frames, past the 18 of the show, so the pose is final and can be compared
    // exactly.
    StepSeconds(0.4);
    EXPECT_EQ(tf.localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(bind.gameObject().activeSelf());

    model.Flag.SetValue(false);  // hide ...
    // Nine of the hide's 18 frames leave the scale near one half. The wide limits allow for the
    // shape of the curve.
    Step(9);
    const float halfway = tf.localScale().x;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    model.Flag.SetValue(true);  // ... interrupted by a show, from the current pose
    // One frame is enough to tell the cases apart: a restart from zero would fall below halfway, a
    // jump to the end would reach 1.
    Step();
    EXPECT_GE(tf.localScale().x, halfway);
    EXPECT_LT(tf.localScale().x, 1.0f);
    // The interrupted hide had nine frames left. These 24 run past that point, so an end step left
    // in the queue would have switched the object off by now.
    StepSeconds(0.4);
    EXPECT_EQ(tf.localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(bind.gameObject().activeSelf()) << "the hide's end step never ran";

    model.Flag.SetValue(false);
    Step(10);
    EXPECT_TRUE(bind.gameObject().activeSelf()) << "active while it animates";
    // 18 more frames after the 10 already run go past the end of the hide, where the object is
    // finally deactivated.
    StepSeconds(0.3);
    EXPECT_EQ(tf.localScale(), glm::vec3(0.0f));
    EXPECT_FALSE(bind.gameObject().activeSelf());
}

TEST_F(BindingTest, EachShowPlaysOneBurstAndNoHideBurstMeansASilentHide) {
    auto& prefabObject = Create("Sparkle");
    prefabObject.SetActive(false);
    auto& sparkle = prefabObject.AddComponent<engine::ParticleSystem>();
    sparkle.main().duration = 0.5f;
    auto& bind = Bind<BindActiveScale>("Flag");
    // Only the show effect is set. The hide effect stays unset, which the binding has to accept
    // without spawning anything.
    bind.fxShow = sparkle;
    Activate(bind);  // first value false: a hide, no burst
    // The pool is found through the prefab, so this is the same pool the binding takes its bursts
    // from.
    auto& pool = Core::Pooling::PrefabPool<engine::ParticleSystem>::Instance(sparkle);
    // The holder can be null, which counts as zero instances. Otherwise its children are the
    // instances made so far.
    auto spawned = [&] { return pool.holder() ? pool.holder()->transform().childCount() : 0; };
    EXPECT_EQ(spawned(), 0);
    // Moved before the show, so the check below proves that the burst appears at the binding's
    // current position.
    bind.transform().SetPosition({4, 0, 2});
    model.Flag.SetValue(true);
    EXPECT_EQ(spawned(), 1);
    EXPECT_EQ(pool.holder()->transform().GetChild(0)->position(), glm::vec3(4, 0, 2));
    model.Flag.SetValue(false);
    // The hide comes at once after the show, so the first burst is still playing and none is idle.
    EXPECT_EQ(pool.IdleCount(), 0u);
    // 0.6 s outlasts the burst's duration of 0.5 s, after which the instance is idle again.
    StepSeconds(0.6);
    EXPECT_EQ(pool.IdleCount(), 1u) << "the burst went back to its pool";
    model.Flag.SetValue(true);
    EXPECT_EQ(spawned(), 1) << "the idle effect is reused";
    EXPECT_EQ(pool.IdleCount(), 0u);
}

TEST_F(BindingTest, TRSWaitsItsDelayStillAndActiveThenMovesToItsTarget) {
    model.Level.SetValue(5);
    auto& bind = Bind<BindActiveTRSIntRange>("Level");
    bind.condition = {1, 3, false};
    bind.delay = 0.5f;
    bind.offTranslation = {0, -2, 0};
    bind.offRotation = {0, 0, 90};
    bind.offScale = {0.5f, 0.5f, 0.5f};
    auto& tf = bind.transform();
    tf.SetLocalPosition({1, 1, 1});
    Activate(bind);  // out of range: hides to the off pose after the delay
    // 29 of the delay's 30 frames: the last moment at which the pose must be untouched and the
    // object still active.
    StepSeconds(0.5 - 1.0 / 60);
    EXPECT_EQ(tf.localPosition(), glm::vec3(1, 1, 1));
    EXPECT_TRUE(bind.gameObject().activeSelf());
    // Nine more frames make 38, so the move has begun and y has dropped from 1 on its way to -2.
    StepSeconds(0.15);
    EXPECT_LT(tf.localPosition().y, 1.0f);
    // Now 56 frames, about 0.93 s, have passed, which covers the delay of 0.5 s and the whole
    // move. Only then is the object inactive.
    StepSeconds(0.3);
    EXPECT_NEAR(tf.localPosition().y, -2, 1e-5);
    EXPECT_NEAR(tf.localEulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(tf.localScale().x, 0.5f, 1e-6);
    EXPECT_FALSE(bind.gameObject().activeSelf());

    model.Level.SetValue(2);
    EXPECT_TRUE(bind.gameObject().activeSelf()) << "active at once";
    // 51 frames cover the delay again and leave 0.35 s for the move.
    StepSeconds(0.85);
    // The shown pose is the local origin at scale 1, not the position of (1, 1, 1) the object had
    // before activation.
    EXPECT_NEAR(glm::length(tf.localPosition()), 0, 1e-5);
    EXPECT_NEAR(tf.localScale().x, 1, 1e-6);
}

TEST_F(BindingTest, DisablingCutsTheAnimationShortInItsTargetPoseAndDestroyingStopsIt) {
    model.Flag.SetValue(true);
    auto& bind = Bound<BindActiveScaleIntRange>("Level");  // Level 0 is outside 1..1
    // Bound has already activated the binding, so this range applies from the next value on. The
    // write of 1 below is the first one judged by it.
    bind.condition = {1, 1, false};
    model.Level.SetValue(1);
    StepSeconds(0.4);
    model.Level.SetValue(0);
    Step(5);
    root.SetActive(false);  // the binding is disabled mid-hide
    // Disabling does not freeze the half-played hide: the scale jumps to the hide's target of
    // zero.
    EXPECT_EQ(bind.transform().localScale(), glm::vec3(0.0f));
    root.SetActive(true);
    StepSeconds(0.4);
    EXPECT_EQ(bind.transform().localScale(), glm::vec3(0.0f)) << "nothing of the cleared queue ran";

    model.Level.SetValue(1);
    // Three frames into the show its queue is still busy, so the object is destroyed in the middle
    // of an animation.
    Step(3);
    engine().Destroy(&bind.gameObject());
    StepSeconds(0.5);  // a queue writing into the destroyed object would log an interruption
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(BindingTest, CameraMaskAndColliderFollowTheirFlag) {
    auto& mask = Bind<BindCameraLayerMask>("Flag");
    // The two masks share no bit, so a mix-up or a merge of them would show.
    mask.onTrue = 0b101;
    mask.onFalse = 0b010;
    Activate(mask);
    auto* camera = mask.gameObject().GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr) << "a camera is added when missing";
    EXPECT_EQ(camera->cullingMask, 0b010);
    model.Flag.SetValue(true);
    EXPECT_EQ(camera->cullingMask, 0b101);
    // Cleared by hand, so the mask found after Touch can only come from a new write.
    camera->cullingMask = 0;
    model.Flag.Touch();  // the same value again still sets the mask
    EXPECT_EQ(camera->cullingMask, 0b101);

    // Gives the test a way to fill the binding's underscored fields, which have to be set before
    // activation delivers the first value.
    struct InvertedCollider : BindColliderActive {
        void Set(engine::Collider& c) {
            _collider = c;
            _invert = true;
        }
    };
    auto& collider = Create("zone").AddComponent<engine::BoxCollider>();
    auto& bind = Bind<InvertedCollider>("Flag");
    bind.Set(collider);
    Activate(bind);
    // The flag is still true from the camera part, and the inversion turns that into a disabled
    // collider.
    EXPECT_FALSE(collider.enabled());
    model.Flag.SetValue(false);
    EXPECT_TRUE(collider.enabled());
}

TEST_F(BindingTest, LayoutAndScrollSwitchesFollowTheirFlag) {
    // Two bindings of one type follow the same flag with opposite settings, so a single write has
    // to move them in opposite directions.
    auto& exclude = Bound<BindLayoutElementExclude>("Flag");
    auto& inverted = Bind<BindLayoutElementExclude>("Flag");
    inverted.invert = true;
    Activate(inverted);
    auto* element = exclude.gameObject().GetComponent<engine::LayoutElement>();
    auto* invertedElement = inverted.gameObject().GetComponent<engine::LayoutElement>();
    ASSERT_NE(element, nullptr) << "a layout element is added when missing";
    ASSERT_NE(invertedElement, nullptr);
    EXPECT_FALSE(element->ignoreLayout);
    EXPECT_TRUE(invertedElement->ignoreLayout);

    auto& group = Bind<BindLayoutGroupEnabled>("Flag");
    // The layout group is put on the object before activation, because this binding switches an
    // existing group and adds none.
    group.gameObject().AddComponent<engine::RectTransform>();
    auto& layout = group.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    Activate(group);
    EXPECT_FALSE(layout.enabled());
    auto& noGroup = Bound<BindLayoutGroupEnabled>("Flag");  // nothing to switch, nothing added

    auto& scroll = Bound<BindScrollRectEnabled>("Flag");
    auto* view = scroll.gameObject().GetComponent<engine::ScrollRect>();
    ASSERT_NE(view, nullptr) << "a scroll view is added when missing";
    EXPECT_FALSE(view->enabled());

    // One write drives all the views above, so this also shows that several bindings can share a
    // property.
    model.Flag.SetValue(true);
    EXPECT_TRUE(element->ignoreLayout);
    EXPECT_FALSE(invertedElement->ignoreLayout);
    EXPECT_TRUE(layout.enabled());
    EXPECT_TRUE(view->enabled());
    EXPECT_EQ(noGroup.gameObject().GetComponent<engine::LayoutGroup>(), nullptr);
    // A binding without a layout group stays quiet: its missing target is not worth a warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace

namespace {

// Designers place bindings in templates by name.
TEST(BindingRegistry, EveryBindingIsRegisteredForContentByName) {
    // These strings are what content files carry as a component's "type", so renaming a binding
    // breaks existing content even when the code still builds. A failure prints the name and the
    // loop goes on.
    for (const char* name :
         {"BindActive", "BindActiveFloat", "BindActiveFloatRange", "BindActiveInt", "BindActiveIntRange",
          "BindActiveScale", "BindActiveScaleFloatRange", "BindActiveScaleIntRange", "BindActiveTRSIntRange",
          "BindCameraLayerMask", "BindColliderActive", "BindLayoutElementExclude", "BindLayoutGroupEnabled",
          "BindScrollRectEnabled", "BindToggleRotator", "BindTweenBounce", "BindTweenBounceInt",
          "BindTweenBounceScaleRotate", "BindTweenDrop", "BindTweenScale", "BindTweenToggleAngle",
          "BindTweenToggleScale", "BindTweenTranslate", "BindTweenTRS", "BindSoundActive", "BindSoundOneShot",
          "BindSoundOneShotAccumulative", "BindParticleActive", "BindParticleActiveFloat", "BindParticleActiveInt",
          "BindParticleColor", "BindParticleGradient", "BindParticleOneShot", "BindParticleBoolOneShot",
          "BindParticleIntOneShot", "BindPrefabInjector", "BindMesh", "BindSkinnedMesh", "BindMeshMaterial",
          "BindSkinnedMaterial", "BindMeshMaterialInt", "BindSkinnedMaterialInt", "BindMeshColor",
          "BindSkinnedMeshColor", "BindMeshMaterialFloat", "BindSkinnedMeshMaterialFloat", "BindMaterialFloat",
          "BindBlendShape", "BindMeshColorRandomGradientFloat", "BindSkinnedMeshColorRandomGradientFloat",
          "BindLabelInt", "BindLabelString", "BindLabelColor", "BindLabelLocalized", "BindLabelAnimated", "BindAnimatorBindBool",
          "BindAnimatorBindFloat", "BindAnimatorBindInteger", "BindAnimatorBindTrigger", "BindAnimatorControllerInt",
          "RebindPlayerAnimatorOnControllerChanged", "IKSolver", "BindAnimatorIKGoal", "BindAnimatorIKLook"})
        EXPECT_NE(engine::TypeRegistry::CreateComponent(name), nullptr) << name;
}

}  // namespace
