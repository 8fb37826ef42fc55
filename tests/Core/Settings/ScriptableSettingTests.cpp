/*
 * Checks settings that keep their value in the preference store under the key "Setting" followed
 * by the guid. A test fills in a setting by hand, then Enable() loads the stored value or the
 * initial one, writes it back and connects the observable, so that later SetValue calls reach the
 * store at once. The later tests bind a toggle to a setting, and load settings from JSON files in
 * a temporary folder, where a bad guid has to stop the whole load. Anything a setting should find
 * in the store must be there before Enable() runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/MVVM/ABindingData.h"
#include "Core/Settings/Bool/ModelBoolSettingToggle.h"
#include "Core/Settings/Bool/ScriptableBool.h"
#include "Core/Settings/ScriptableSetting.h"
#include "engine/Content.h"
#include "engine/ContentError.h"
#include "engine/Preferences.h"
#include "engine/TypeRegistry.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using Core::Settings::Bool::ModelBoolSettingToggle;
using Core::Settings::Bool::ScriptableBool;

namespace {

// Adds nothing to the template: the base already knows how to load and store text.
class TextSetting final : public Core::Settings::ScriptableSetting<std::string> {};

// Records what the toggle's "Value" shows.
class ValueRecorder final : public Core::MVVM::ABindingData<bool> {
public:
    std::vector<bool> seen;
    void OnValue(const bool& value) override { seen.push_back(value); }
};

// Returns the setting not yet enabled, so a test can still prepare the store. The id differs from
// the guid on purpose ("music_asset" against "music"): a key built from the id would miss every
// "Settingmusic" check.
std::unique_ptr<ScriptableBool> MakeBool(const std::string& guid, bool initial) {
    auto setting = std::make_unique<ScriptableBool>();
    setting->SetId(guid + "_asset");
    setting->guid = guid;
    setting->initialValue = initial;
    return setting;
}

class ScriptableSettingTest : public EngineTest {
protected:
    engine::Preferences& prefs() { return engine().preferences(); }
};

struct BoolCase {
    const char* name;
    bool initialValue;
    bool stored;  // whether a value is stored before the asset loads
    // Counts only when stored is true; the other rows carry a 0 that is not used.
    int storedValue;
    bool expected;
    // The integer left in the store after Enable(): 1 for on, 0 for off.
    int expectedStored;
};

class BoolSettingConnectTest : public ScriptableSettingTest, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(BoolSettingConnectTest, LoadsTheStoredValueOrTheInitialOneAndWritesItBackAtOnce) {
    const BoolCase& c = GetParam();
    if (c.stored) prefs().SetInt("Settingmusic", c.storedValue);
    auto setting = MakeBool("music", c.initialValue);
    setting->Enable();
    EXPECT_EQ(setting->Observable.Value(), c.expected);
    // Without a stored key, GetInt would hand back its default. The -1 below is neither 0 nor 1,
    // so a missing key cannot pass for a stored off.
    ASSERT_TRUE(prefs().HasKey("Settingmusic"));
    EXPECT_EQ(prefs().GetInt("Settingmusic", -1), c.expectedStored);
}

// The third row shows that a stored 0 is a value and not a missing key: it wins over an initial
// true. In the last row 5 loads as true, and the write-back then replaces the 5 with 1.
INSTANTIATE_TEST_SUITE_P(Cases, BoolSettingConnectTest,
                         ::testing::Values(BoolCase{"NothingStoredInitialTrue", true, false, 0, true, 1},
                                           BoolCase{"NothingStoredInitialFalse", false, false, 0, false, 0},
                                           BoolCase{"StoredOffBeatsInitialTrue", true, true, 0, false, 0},
                                           BoolCase{"StoredFiveReadsOnAndIsRewrittenAsOne", false, true, 5, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptableSettingTest, EveryChangeIsStoredAtOnceAndTheNextRunStartsWithIt) {
    {
        auto setting = MakeBool("sfx", true);
        setting->Enable();
        setting->Observable.SetValue(false);
        EXPECT_EQ(prefs().GetInt("Settingsfx", -1), 0);
        setting->Observable.SetValue(true);
        EXPECT_EQ(prefs().GetInt("Settingsfx", -1), 1);
        // Ends on false, the opposite of initialValue, so a reset to the initial value would show
        // in the second run.
        setting->Observable.SetValue(false);
    }
    // The next run: a fresh asset with the same guid over the same store; no reset to initialValue.
    auto again = MakeBool("sfx", true);
    again->Enable();
    EXPECT_FALSE(again->Observable.Value());
}

TEST_F(ScriptableSettingTest, TextSettingsAreStoredAsRawText) {
    prefs().SetString("Settingskin", "chef_blue");
    TextSetting skin;
    skin.SetId("skin");
    skin.guid = "skin";
    skin.initialValue = "chef_default";
    skin.Enable();
    // The text comes back exactly as the store held it, with no quotes or other encoding around
    // it.
    EXPECT_EQ(skin.Observable.Value(), "chef_blue");
    skin.Observable.SetValue("chef_red");
    EXPECT_EQ(prefs().GetString("Settingskin"), "chef_red");
}

TEST_F(ScriptableSettingTest, EnablingAgainDoesNotConnectASecondWriter) {
    auto setting = MakeBool("haptics", true);
    setting->Enable();
    setting->Disable();
    setting->Enable();
    // Holds whether Disable() drops the writer or the second Enable() finds it still there. With
    // two writers each change would be stored twice.
    EXPECT_EQ(setting->Observable.ListenerCount(), 1u);
}

TEST_F(ScriptableSettingTest, ASettingMadeWithoutGuidIsRefusedAtEnableAndStoresNothing) {
    auto setting = MakeBool("", true);
    setting->Enable();
    EXPECT_FALSE(setting->IsConnected());
    // The refusal is logged and not thrown: Enable() returns normally and the setting just stays
    // unconnected.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "has no guid"), 1);
    // With an empty guid the key would be the bare prefix, which all settings without a guid would
    // share.
    EXPECT_FALSE(prefs().HasKey("Setting"));
}

TEST_F(ScriptableSettingTest, AToggleBoundToValueFollowsTheSettingAndSwitchingItStoresAtOnce) {
    auto setting = MakeBool("music", true);
    setting->Enable();
    engine::GameObject& panel = Create("Panel");
    panel.SetActive(false);  // authored first, created (Awake) on activation
    auto& toggle = panel.AddComponent<ModelBoolSettingToggle>();
    toggle.setting = setting.get();
    engine::GameObject& view = Create("Switch");
    // Parented before activation, since the recorder shows the toggle's value as soon as the panel
    // becomes active.
    view.transform().SetParent(&panel.transform(), false);
    auto& binding = view.AddComponent<ValueRecorder>();
    binding.property = "Value";
    panel.SetActive(true);
    ASSERT_EQ(binding.seen, (std::vector<bool>{true}));

    binding.Data()->SetValue(false);  // the player switches the toggle
    EXPECT_FALSE(setting->Observable.Value());
    EXPECT_EQ(prefs().GetInt("Settingmusic", -1), 0);
    setting->Observable.SetValue(true);  // changed elsewhere: the toggle shows it
    // One entry for the first binding, one for the switch and one for the outside change. The
    // switch travels to the setting without coming back as a second false.
    EXPECT_EQ(binding.seen, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(prefs().GetInt("Settingmusic", -1), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

    // The asset may go first (content replaced): the toggle and its binding hold nothing of it.
    setting.reset();
    engine().DestroyImmediate(&panel);
}

// ---- guids checked when the content loads -------------------------------------------------

class SettingContentTest : public ScriptableSettingTest {
protected:
    // The smallest build that loads: one scene with no objects, so only the assets a test adds can
    // make the load fail.
    void WriteBuild() {
        dir.Write("build.json", R"({"scenes": ["scenes/Empty.json"]})");
        dir.Write("scenes/Empty.json", R"({"objects": []})");
    }
    // guidJson is pasted in as raw JSON, so the caller supplies the quotes. An empty argument
    // leaves the field out, which is a different case from a guid that is present but is an empty
    // JSON string.
    void WriteBool(const std::string& file, const std::string& id, const std::string& guidJson) {
        std::string fields = R"({"initialValue": true)";
        if (!guidJson.empty()) fields += R"(, "guid": )" + guidJson;
        fields += "}";
        dir.Write("assets/" + file, R"({"type": "ScriptableBool", "id": ")" + id + R"(", "fields": )" + fields + "}");
    }
    TempDir dir;
};

struct GuidCase {
    const char* name;
    const char* firstGuid;   // JSON text, empty: no guid field
    const char* secondGuid;  // JSON text, empty: no second asset
    // Only a part of the error text, looked up with find().
    const char* message;
};

class SettingGuidContentTest : public SettingContentTest, public ::testing::WithParamInterface<GuidCase> {};

TEST_P(SettingGuidContentTest, IsAContentErrorNamingTheAssetAndTheGuidField) {
    const GuidCase& c = GetParam();
    WriteBuild();
    WriteBool("a.json", "music", c.firstGuid);
    if (*c.secondGuid) WriteBool("b.json", "sfx", c.secondGuid);
    try {
        engine().LoadContent(dir.path().string());
        // FAIL() returns from the test, so the checks after the handler run only when the load was
        // refused.
        FAIL() << "the content loaded";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.jsonPath(), "/fields/guid");
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(engine().content(), nullptr);
    // "audio" is the one usable guid among the cases. Its key would exist if the first of the two
    // duplicates had been enabled before the clash was found.
    EXPECT_FALSE(prefs().HasKey("Settingaudio"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingGuidContentTest,
    ::testing::Values(GuidCase{"Missing", "", "", "asset 'music'"}, GuidCase{"Empty", R"("")", "", "non-empty guid"},
                      GuidCase{"WhiteSpace", R"("  ")", "", "non-empty guid"},
                      GuidCase{"Duplicate", R"("audio")", R"("audio")", "duplicate setting guid 'audio'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingContentTest, DistinctGuidsLoadAndConnectAndAReloadOrARetryIsNoDuplicate) {
    WriteBuild();
    WriteBool("a.json", "music", R"("music")");
    // Two different asset ids with the same guid: the ids do not help, the guid alone makes the
    // clash.
    WriteBool("b.json", "sfx", R"("music")");
    EXPECT_THROW(engine().LoadContent(dir.path().string()), engine::ContentError);

    // The failed load left no claim behind, and loading the same content twice is no clash.
    WriteBool("b.json", "sfx", R"("sfx")");
    engine().LoadContent(dir.path().string());
    engine().LoadContent(dir.path().string());
    auto* music = engine().content()->FindAsset<ScriptableBool>("music");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsConnected());
    // Both ones come from initialValue, which WriteBool sets to true, and were written when the
    // settings connected.
    EXPECT_EQ(prefs().GetInt("Settingmusic", -1), 1);
    EXPECT_EQ(prefs().GetInt("Settingsfx", -1), 1);
}

}  // namespace
