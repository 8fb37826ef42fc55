/*
 * Drives the haptic service against a recording device and checks the gate in front of it: a pulse
 * plays only while the setting is on and the 0.03 s window opened by the last accepted call has
 * run out. The fixture builds setting, service and device on 1 ms frames, so a step count reads
 * directly as milliseconds. A command emitted on a view model reaches the same gate through
 * BindHaptic, which looks the service up when the command arrives. The device itself is checked
 * last, without the engine fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Haptic/BindHaptic.h"
#include "Core/Haptic/HapticPattern.h"
#include "Core/Haptic/ServiceZelHaptic.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/Settings/Bool/ScriptableBool.h"
#include "engine/Application.h"
#include "engine/Haptics.h"
#include "support/EngineFixture.h"

using Core::Haptic::BindHaptic;
using Core::Haptic::HapticPattern;
using Core::Haptic::ServiceZelHaptic;
using engine::HapticFeedback;

namespace {

// View model with one command; BindHaptic finds it by the string "OnPress", so that name must
// match the binding's property.
class ModelButton final : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableCommand<> OnPress;
    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("OnPress", OnPress);
    }
};

class HapticTest : public EngineTest {
protected:
    HapticTest() {
        // The service goes onto an inactive object so that hapticEnabled is already set when
        // activation starts it.
        engine().SetFixedDelta(0.001);  // 1 ms frames: windows measured to the millisecond
        setting = std::make_unique<Core::Settings::Bool::ScriptableBool>();
        setting->SetId("haptics");
        setting->guid = "haptics";
        setting->initialValue = true;
        setting->Enable();
        engine::GameObject& go = Create("Haptics");
        go.SetActive(false);
        service = &go.AddComponent<ServiceZelHaptic>();
        service->hapticEnabled = setting.get();
        go.SetActive(true);
        Step();
    }
    void SetSetting(bool on) { setting->Observable.SetValue(on); }

    // Built before the constructor body runs, so it is already the current device when the service
    // starts.
    engine::Haptics device;
    std::unique_ptr<Core::Settings::Bool::ScriptableBool> setting;
    // Not owned: it belongs to the "Haptics" object and dangles once a test destroys that object.
    ServiceZelHaptic* service = nullptr;
};

TEST_F(HapticTest, RegistersWhenCreatedAndLeavesWhenDestroyed) {
    EXPECT_EQ(Core::DependencyManagement::ZelLocator::Resolve<ServiceZelHaptic>().Get(), service);
    engine().DestroyImmediate(&service->gameObject());
    // With true, looking up the missing service gives null; the lookup BindHaptic makes in the
    // same situation ends in a logged exception.
    EXPECT_EQ(Core::DependencyManagement::ZelLocator::Resolve<ServiceZelHaptic>(true).Get(), nullptr);
}

// All patterns share one window: Heavy is refused too, although only Light has played.
TEST_F(HapticTest, CallsInOneFrameGiveOnePulse) {
    service->Pattern(HapticPattern::Light);
    service->Pattern(HapticPattern::Light);
    service->Pattern(HapticPattern::Heavy);
    EXPECT_EQ(device.TotalCount(), 1);
    EXPECT_EQ(device.Count(HapticFeedback::LightImpact), 1);
}

// If the refused call at 0.020 s restarted the window, it would last until 0.050 s and the call at
// 0.031 s would be refused as well, leaving one pulse instead of two.
TEST_F(HapticTest, ARefusedCallDoesNotPushTheWindowBack) {
    service->Pattern(HapticPattern::Light);  // plays, window until +0.03 s
    Step(20);
    service->Pattern(HapticPattern::Light);  // +0.02 s: refused
    Step(11);
    service->Pattern(HapticPattern::Light);  // +0.031 s after the first: plays
    EXPECT_EQ(device.TotalCount(), 2);
    EXPECT_NEAR(device.Last().realtime - device.HistoryAt(0).realtime, 0.031, 1e-6);
}

TEST_F(HapticTest, WithTheSettingOffNothingPlaysAndTheWindowIsNotUsedUp) {
    service->Pattern(HapticPattern::Light);
    // 40 ms outlast the first pulse's window, so from here on only the setting can hold a pulse
    // back.
    Step(40);
    SetSetting(false);
    EXPECT_FALSE(service->Ready());
    service->Pattern(HapticPattern::Light);
    EXPECT_EQ(device.TotalCount(), 1);
    SetSetting(true);
    service->Pattern(HapticPattern::Light);  // same instant: the off calls consumed nothing
    EXPECT_EQ(device.TotalCount(), 2);
}

TEST_F(HapticTest, EachPatternPlaysItsKindOfFeedback) {
    const std::pair<HapticPattern, HapticFeedback> table[] = {
        {HapticPattern::Light, HapticFeedback::LightImpact}, {HapticPattern::Medium, HapticFeedback::MediumImpact},
        {HapticPattern::Heavy, HapticFeedback::HeavyImpact}, {HapticPattern::Selection, HapticFeedback::Selection},
        {HapticPattern::Success, HapticFeedback::Success},   {HapticPattern::Warning, HapticFeedback::Warning},
        {HapticPattern::Failure, HapticFeedback::Failure},
    };
    for (const auto& [pattern, feedback] : table) {
        service->Pattern(pattern);
        EXPECT_EQ(device.Last().kind, feedback) << engine::Haptics::KindName(feedback);
        // 31 ms let the window run out; with a shorter wait the next pattern would be refused and
        // Last() would still report the previous kind.
        Step(31);
    }
    EXPECT_EQ(device.TotalCount(), 7);
}

// The gate opens its window before the pattern is looked up, so the call that throws still uses it
// up and the valid Light right after it is refused.
TEST_F(HapticTest, AnInvalidPatternFailsAfterTheGateAndUsesUpTheWindow) {
    try {
        service->Pattern(static_cast<HapticPattern>(7));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("pattern"), std::string::npos);
    }
    service->Pattern(HapticPattern::Light);
    EXPECT_EQ(device.TotalCount(), 0);
    // While the gate is closed the pattern is never looked at.
    EXPECT_NO_THROW(service->Pattern(static_cast<HapticPattern>(-1)));
}

// The gate works in the editor too: the second call in the same frame is refused, hence one log
// line and not two.
TEST_F(HapticTest, InsideTheEditorAPulseOnlyLogsVibration) {
    engine().application().isEditor = true;
    service->Pattern(HapticPattern::Success);
    service->Pattern(HapticPattern::Success);
    EXPECT_EQ(device.TotalCount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Vibration"), 1);
}

TEST_F(HapticTest, BindHapticPlaysItsPatternOnEachCommandThroughTheGate) {
    engine::GameObject& button = Create("Button");
    auto& model = button.AddComponent<ModelButton>();
    engine::GameObject& view = Create("Feedback");
    // The binding searches upwards for its view model, so the view has to hang below the button
    // before it is activated.
    view.transform().SetParent(&button.transform(), false);
    view.SetActive(false);
    auto& bind = view.AddComponent<BindHaptic>();
    bind.property = "OnPress";
    bind.pattern = HapticPattern::Success;
    view.SetActive(true);

    model.OnPress.Emit();
    model.OnPress.Emit();  // same frame: refused by the gate
    Step(31);
    model.OnPress.Emit();
    EXPECT_EQ(device.Count(HapticFeedback::Success), 2);
    EXPECT_EQ(device.TotalCount(), 2);

    // The binding outlives the service. Its failed lookup surfaces as a logged exception and does
    // not escape from Emit into the test.
    engine().DestroyImmediate(&service->gameObject());
    Step(31);
    model.OnPress.Emit();
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "Service ServiceZelHaptic not registered"), 1);
}

TEST(HapticsDevice, RecordsCountsAndARingOfTheLatestPulses) {
    engine::Haptics device;
    EXPECT_EQ(engine::Haptics::TryCurrent(), &device);
    EXPECT_THROW(device.Last(), std::logic_error);
    // Counting from 0, the three extra pulses push out 0, 1 and 2, so the oldest kept is 3, which
    // is odd and therefore Warning. The last index is kHistorySize + 2; it gives Selection only
    // while kHistorySize is even.
    for (size_t i = 0; i < engine::Haptics::kHistorySize + 3; ++i)
        device.Play(i % 2 ? HapticFeedback::Warning : HapticFeedback::Selection);
    EXPECT_EQ(device.TotalCount(), static_cast<int>(engine::Haptics::kHistorySize + 3));
    EXPECT_EQ(device.HistoryCount(), engine::Haptics::kHistorySize);
    EXPECT_EQ(device.HistoryAt(0).kind, HapticFeedback::Warning);  // pulse 3 is the oldest kept
    EXPECT_EQ(device.Last().kind, HapticFeedback::Selection);
    {
        // The newest device becomes the current one, and its destruction at the end of the block
        // hands the role back to the outer device.
        engine::Haptics inner;
        EXPECT_EQ(&engine::Haptics::Current(), &inner);
    }
    EXPECT_EQ(&engine::Haptics::Current(), &device);
}

}  // namespace
