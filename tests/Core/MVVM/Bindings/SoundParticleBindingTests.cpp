/*
 * Checks how bindings turn model changes into sound, particle and prefab effects. A test makes a
 * binding with Bind, sets its fields, calls Activate, then drives it by writing model values or
 * emitting model events, and moves time on with Step and StepSeconds. Results are read from
 * components on the binding's object, from the pool, or from the static list of plays in
 * AudioPlayback. Fields are set before Activate because a binding may act on the current model
 * value at that very moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "BindingFixture.h"
#include "Core/MVVM/Bindings/Particles/BindParticleActive.h"
#include "Core/MVVM/Bindings/Particles/BindParticleActiveInt.h"
#include "Core/MVVM/Bindings/Particles/BindParticleGradient.h"
#include "Core/MVVM/Bindings/Particles/BindParticleIntOneShot.h"
#include "Core/MVVM/Bindings/Prefab/BindPrefabInjector.h"
#include "Core/MVVM/Bindings/Sounds/BindSoundActive.h"
#include "Core/MVVM/Bindings/Sounds/BindSoundOneShot.h"
#include "Core/MVVM/Bindings/Sounds/BindSoundOneShotAccumulative.h"
#include "Core/Pooling/PrefabPool.h"
#include "Core/Settings/Bool/ScriptableBool.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioPlayback.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Gradient.h"
#include "engine/ParticleSystem.h"

using namespace Core::MVVM::Bindings;
using Core::Settings::Bool::ScriptableBool;

namespace {

class SoundParticleBindingTest : public bindings_test::BindingTest {
protected:
    // The list of plays is static and outlives a test, so it is cleared here; otherwise the exact
    // counts below would include plays of earlier tests. The setting starts on, so sounds are
    // heard unless a test turns it off.
    SoundParticleBindingTest() {
        clip.SetFormat(44100, 1, 4410);
        setting.Observable.SetValue(true);
        engine::AudioPlayback::Clear();
    }
    // Pitches are in the order of play, so back() is the latest one.
    static std::vector<float> Pitches() {
        std::vector<float> out;
        for (const auto& play : engine::AudioPlayback::Recent()) out.push_back(play.pitch);
        return out;
    }
    // Active itself under an inactive shelf, as a template is: its copies start active.
    engine::ParticleSystem& Prototype(float duration) {
        auto& shelf = Create("Shelf");
        shelf.SetActive(false);
        auto& go = Create("Burst");
        // Parenting comes before AddComponent, so the particle system is added to an object that
        // is already inactive in the hierarchy.
        go.transform().SetParent(&shelf.transform());
        auto& fx = go.AddComponent<engine::ParticleSystem>();
        fx.main().duration = duration;
        return fx;
    }

    engine::AudioClip clip;
    ScriptableBool setting;
};

TEST_F(SoundParticleBindingTest, MusicIsMutedUnlessBothTheValueAndTheSettingAreOn) {
    setting.Observable.SetValue(false);
    auto& on = Bind<Sounds::BindSoundActive>("Flag");
    on.musicActive = setting;
    // Flag is true before activation, so only the setting, still off, can be what mutes the
    // source.
    model.Flag.SetValue(true);
    Activate(on);
    auto& source = *on.gameObject().GetComponent<engine::AudioSource>();
    EXPECT_TRUE(source.mute);
    setting.Observable.SetValue(true);
    EXPECT_FALSE(source.mute) << "the setting unmutes at once";
    model.Flag.SetValue(false);
    EXPECT_TRUE(source.mute);
    on.SetEnabled(false);  // a disabled binding stops following the setting
    // Disabling ends the subscription to the setting but not to the model: Flag still gets through
    // and unmutes, since the setting is on here, and the setting going off afterwards changes
    // nothing.
    model.Flag.SetValue(true);
    setting.Observable.SetValue(false);
    EXPECT_FALSE(source.mute);
    EXPECT_EQ(setting.Observable.ListenerCount(), 0u);
}

TEST_F(SoundParticleBindingTest, OneShotsAreGatedByTheSoundSetting) {
    auto& shot = Bind<Sounds::BindSoundOneShot>("OnHit");
    shot.soundActive = setting;
    shot.clip = clip;
    Activate(shot);
    // Two emissions within one frame count as two plays. The third, with the setting off, adds no
    // entry, so the count stays 2.
    model.OnHit.Emit();
    model.OnHit.Emit();
    setting.Observable.SetValue(false);
    model.OnHit.Emit();
    EXPECT_EQ(engine::AudioPlayback::Recent().size(), 2u);
    for (const auto& play : engine::AudioPlayback::Recent()) EXPECT_TRUE(play.oneShot);
}

TEST_F(SoundParticleBindingTest, QuickRepeatsRaiseThePitchToItsCapAndSilenceResetsIt) {
    auto& shot = Bind<Sounds::BindSoundOneShotAccumulative>("OnHit");
    shot.soundActive = setting;
    shot.clip = clip;
    Activate(shot);
    for (int i = 0; i < 3; ++i) {
        model.OnHit.Emit();
        Step(6);  // 0.1 s apart
    }
    const std::vector<float> first = Pitches();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_FLOAT_EQ(first[0], 1);
    EXPECT_FLOAT_EQ(first[1], 1.05f);
    EXPECT_FLOAT_EQ(first[2], 1.05f * 1.05f);
    // Each quick repeat multiplies the pitch by 1.05, which would pass 2 at the 16th play (1.05 to
    // the 15th is about 2.08). These 20 bring the total to 23, well beyond that point.
    for (int i = 0; i < 20; ++i) {
        model.OnHit.Emit();
        Step();
    }
    EXPECT_FLOAT_EQ(Pitches().back(), 2) << "capped at maxPitch";

    setting.Observable.SetValue(false);  // silent, and the pitch does not rise
    const float pitch = shot.gameObject().GetComponent<engine::AudioSource>()->pitch;
    model.OnHit.Emit();
    EXPECT_FLOAT_EQ(shot.gameObject().GetComponent<engine::AudioSource>()->pitch, pitch);
    EXPECT_EQ(Pitches().size(), 23u);

    setting.Observable.SetValue(true);
    // One frame has already passed since the last audible play, so the gap is about 0.97 s, just
    // under the limit of one second. The 1.05 s further down goes over it.
    StepSeconds(0.95);
    model.OnHit.Emit();  // still within a second of the last play
    EXPECT_FLOAT_EQ(Pitches().back(), 2);
    StepSeconds(1.05);
    model.OnHit.Emit();
    EXPECT_FLOAT_EQ(Pitches().back(), 1) << "a second of silence resets the pitch";
}

TEST_F(SoundParticleBindingTest, ParticleSwitchesPlayAndStopOnlyAsTheyMust) {
    auto& bind = Bind<Particles::BindParticleActiveInt>("Level");
    // With Min and a condition of 1, the values 2 and 3 pass and 0 fails.
    bind.mode = ComparsionMode::Min;
    bind.condition = 1;
    Activate(bind);
    auto& fx = *bind.gameObject().GetComponent<engine::ParticleSystem>();
    fx.main().loop = true;
    EXPECT_FALSE(fx.isPlaying());
    model.Level.SetValue(2);
    EXPECT_TRUE(fx.isPlaying());
    Step(30);
    const double started = engine::Time::time();
    model.Level.SetValue(3);  // passing again: not restarted
    Step();
    // The play is now 31 frames old, a little over 0.5 s. With looping off and a duration of 0.5
    // it must count as finished; had the value 3 restarted it, it would be one frame old and still
    // playing.
    fx.main().loop = false;
    fx.main().duration = 0.5f;
    EXPECT_FALSE(fx.isPlaying()) << "still the play started before " << started;
    fx.main().loop = true;
    model.Level.SetValue(0);
    EXPECT_FALSE(fx.isPlaying());

    auto& plain = Bind<Particles::BindParticleActive>("Flag");
    // Flag is false at activation, so the inverted binding plays at once and stops when Flag turns
    // true.
    plain.invert = true;
    Activate(plain);
    EXPECT_TRUE(plain.gameObject().GetComponent<engine::ParticleSystem>()->isPlaying());
    model.Flag.SetValue(true);
    EXPECT_FALSE(plain.gameObject().GetComponent<engine::ParticleSystem>()->isPlaying());

    auto& tint = Bind<Particles::BindParticleGradient>("Ratio");
    tint.colorRange = engine::Gradient({{glm::vec3(1, 0, 0), 0}, {glm::vec3(0, 0, 1), 1}}, {});
    Activate(tint);
    // Halfway between red at 0 and blue at 1, red has fallen to 0.5 and blue has risen to 0.5.
    model.Ratio.SetValue(0.5f);
    const glm::vec4 c = tint.gameObject().GetComponent<engine::ParticleSystem>()->main().startColor;
    EXPECT_NEAR(c.r, 0.5f, 1e-5);
    EXPECT_NEAR(c.b, 0.5f, 1e-5);
}

TEST_F(SoundParticleBindingTest, APooledBurstIsPlacedAndReturnsToItsPoolAfterItsDuration) {
    engine::ParticleSystem& prototype = Prototype(0.5f);
    model.Level.SetValue(3);
    auto& bind = Bind<Particles::BindParticleIntOneShot>("Level");
    bind.fx = prototype;
    bind.mode = ComparsionMode::Max;
    bind.condition = 3;
    // Position and scale are set before Activate because the burst starts there and takes both
    // from the binding's transform.
    bind.transform().SetPosition({2, 1, 0});
    bind.transform().SetLocalScale(glm::vec3(2));
    Activate(bind);  // the first value passes: a burst at creation
    // Instance gives the same pool for the same prototype, so this reaches the copy the binding
    // has just taken.
    auto& pool = Core::Pooling::PrefabPool<engine::ParticleSystem>::Instance(prototype);
    ASSERT_NE(pool.holder(), nullptr);
    auto& effect = *pool.holder()->transform().GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(effect.transform().position(), glm::vec3(2, 1, 0));
    EXPECT_EQ(effect.transform().localScale(), glm::vec3(2));
    EXPECT_TRUE(effect.isPlaying());
    model.Level.SetValue(4);  // fails the test: no burst
    StepSeconds(0.45);
    EXPECT_EQ(pool.IdleCount(), 0u);
    // 0.55 s after the start the 0.5 s burst is over. A count of exactly 1 also shows that the
    // value 4 started no second burst, which would be back by now too.
    StepSeconds(0.1);
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_FALSE(effect.gameObject().activeSelf());
}

TEST_F(SoundParticleBindingTest, ThePrefabSlotReplacesItsInstanceAndEmptiesOnNoTemplate) {
    auto& prototype = Create("Hat");
    prototype.SetActive(false);
    prototype.transform().SetLocalScale(glm::vec3(3));
    auto& slot = Bound<Prefab::BindPrefabInjector>("Template");
    EXPECT_EQ(slot.Current(), nullptr);
    model.Template.SetValue(engine::Ref<engine::GameObject>(prototype));
    engine::GameObject* first = slot.Current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().parent(), &slot.transform());
    // The copy gets scale 1 although its template has scale 3.
    EXPECT_EQ(first->transform().localScale(), glm::vec3(1));
    model.Template.Touch();  // the same template again: a fresh instance
    Step();
    EXPECT_NE(slot.Current(), first);
    EXPECT_EQ(slot.transform().childCount(), 1);
    // An empty template is a valid value: it clears the slot, and the old instance must be gone
    // after the next frame.
    model.Template.SetValue(nullptr);
    Step();
    EXPECT_EQ(slot.Current(), nullptr);
    EXPECT_EQ(slot.transform().childCount(), 0);
}

}  // namespace
