/*
 * Boots the engine from small JSON content and follows it through service spawning, the scene
 * manager's load sequence and the splash screen. BootTest writes the content to a temporary
 * directory, and Boot loads it and runs one frame; tests that need different content overwrite a
 * file before calling Boot. From there the manager works across frames, through loader scene,
 * level scene, prewarm and Ready, while the tests step time and read scenes, preferences, time
 * scale and log. One test runs the shipped content instead, and SplashTest checks the splash model
 * without any boot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZData.h"
#include "Core/RemoteConfig/ServiceRemoteConfig.h"
#include "Modules/LevelManagement/Bootstrapper/GlobalServices.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/Splashscreen/ModelSplashscreen.h"
#include "Modules/Splashscreen/SplashscreenDefinition.h"
#include "engine/Application.h"
#include "engine/Content.h"
#include "engine/Preferences.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Light.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "engine/Wait.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using Modules::LevelManagement::Bootstrapper::GlobalServices;
using Modules::LevelManagement::Manager::ServiceSceneManager;
using Modules::Splashscreen::ModelSplashscreen;
using Modules::Splashscreen::SplashscreenDefinition;

namespace {

// What the first spawned service saw when it was created.
struct BootProbeSeen {
    bool configRegistered = false;
    // Starts at 0 so that a missing entry differs from both the authored value 1 and the merged
    // value 7.
    int32_t mergedValue = 0;
};
// A global because the probe is created from a template and the test has no hold on it. It
// outlives single tests, so the BootTest constructor empties it.
std::optional<BootProbeSeen> g_bootProbe;

class BootProbe final : public engine::Behaviour {
public:
    // Takes its snapshot at creation, which is what makes the order of config and services
    // visible; looking after the boot would find the config in either order.
    void Awake() override {
        BootProbeSeen seen;
        if (auto config = Core::RemoteConfig::ServiceRemoteConfig::Container.Resolve(true)) {
            seen.configRegistered = true;
            if (auto* entry = Core::RemoteConfig::ServiceRemoteConfig::GetValueData(config->integers, "boot_probe"))
                seen.mergedValue = entry->value;
        }
        g_bootProbe = seen;
    }
};

}  // namespace

// The name is what the "type" field in the SceneManager template refers to, so the two must stay
// equal.
ENGINE_REGISTER_COMPONENT(BootProbe, "BootProbe");

namespace {

// Build list: 0 a boot scene with a loader, 1 the loader scene (loaderIndex 1), 2 and 3 the
// two levels.
class BootTest : public EngineTest {
protected:
    BootTest() {
        g_bootProbe.reset();
        // Debug services are off unless a test turns this on before Boot.
        engine().application().isDebugBuild = false;
        dir.Write(
            "build.json",
            R"({"scenes": ["scenes/Boot.json", "scenes/Loader.json", "scenes/LevelA.json", "scenes/LevelB.json"]})");
        // Both the boot scene and the loader scene contain this loader, so it runs twice in a
        // normal start and the second run must spawn nothing.
        const std::string loader = R"({"objects": [{"name": "Loader", "components": [
            {"type": "GlobalServicesLoader", "fields": {"services": {"asset": "services"}}}]}]})";
        dir.Write("scenes/Boot.json", loader);
        dir.Write("scenes/Loader.json", loader);
        dir.Write("scenes/LevelA.json", R"({"objects": [{"name": "LevelA"}]})");
        dir.Write("scenes/LevelB.json", R"({"objects": [{"name": "LevelB"}]})");
        dir.Write("assets/services.json", R"({"type": "GlobalServices", "id": "services", "fields": {
            "core": {"template": "Core"}, "config": {"asset": "remote"},
            "global": [{"template": "SceneManager"}, {"template": "Analytics"}],
            "debug": [{"template": "DebugTools"}]}})");
        // The payload is JSON inside a JSON string, hence the escaped quotes. It gives boot_probe
        // the value 7 over the authored 1.
        dir.Write("assets/remote.json", R"({"type": "ServiceRemoteConfig", "id": "remote", "fields": {
            "dvrSource": {"dvrKey": "", "fallbackValue": "{\"Integers\": {\"boot_probe\": 7}}"},
            "integers": [{"key": "boot_probe", "value": 1}]}})");
        dir.Write(
            "assets/splash.json",
            R"({"type": "SplashscreenDefinition", "id": "splash", "fields": {"prefab": {"template": "Splash"}}})");
        // The probe sits on the first global service, so it sees the state at the earliest point
        // after the config. A loaderIndex of 1 makes build index 2 the first level.
        dir.Write("templates/SceneManager.json",
                  R"({"components": [{"type": "BootProbe"}, {"type": "ServiceSceneManager",
            "fields": {"loaderIndex": 1, "prewarmSeconds": 2, "splashscreen": {"asset": "splash"}}}]})");
        dir.Write("templates/Analytics.json", R"({"components": [{"type": "ServiceZelAnalytics"}]})");
        dir.Write("templates/Core.json", R"({"children": [{"name": "Windows"}]})");
        dir.Write("templates/DebugTools.json", R"({})");
        dir.Write("templates/Splash.json", R"({"components": [{"type": "ModelSplashscreen"}]})");
    }

    // Loads the content and the first scene, as the executable does; one frame runs the boot.
    void Boot() {
        engine().LoadContent(dir.path().string());
        (void)engine().scenes().LoadSceneAsync(0);
        Step();
    }
    // Usable after a successful Boot, since the manager is spawned by it and the result is
    // dereferenced without a check.
    ServiceSceneManager& Manager() { return *ServiceSceneManager::Container.Resolve(); }
    ModelSplashscreen& Splash() { return engine().content()->FindAsset<SplashscreenDefinition>("splash")->Instance(); }
    GlobalServices& Services() { return *engine().content()->FindAsset<GlobalServices>("services"); }
    int ActiveBuildIndex() { return engine().scenes().GetActiveScene().buildIndex(); }
    std::vector<std::string> SurvivorNames() {
        std::vector<std::string> names;
        for (engine::GameObject* go : engine().scenes().survivorScene().GetRootGameObjects())
            names.push_back(go->name());
        return names;
    }
    std::vector<std::string> SpawnLines() {
        std::vector<std::string> lines;
        // A match at position 0 means the message starts with the prefix; the order of the log is
        // kept, so it is the order of spawning.
        for (const auto& e : log.entries)
            if (e.level == engine::LogLevel::Info && e.message.rfind("Service spawned: ", 0) == 0)
                lines.push_back(e.message);
        return lines;
    }
    // Steps until the condition holds; fails after `maxFrames`.
    int StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        // A frame always runs before the condition is looked at, so the result is at least 1 even
        // when the condition already held.
        for (int i = 1; i <= maxFrames; ++i) {
            Step();
            if (condition()) return i;
        }
        // Records a failure without ending the test, so the checks after the call still run.
        ADD_FAILURE() << "condition not reached in " << maxFrames << " frames";
        return maxFrames;
    }
    void StepUntilReady() {
        // For a second load this relies on Ready being cleared inside the call that starts it;
        // otherwise the old true value would end the wait after one frame.
        StepUntil([this] { return Manager().Ready.Value(); });
    }

    TempDir dir;
};

TEST_F(BootTest, BootSpawnsConfigThenServicesThenCoreNamedAndKeptAcrossLoads) {
    engine().application().isDebugBuild = true;
    Boot();
    ASSERT_TRUE(g_bootProbe.has_value());
    EXPECT_TRUE(g_bootProbe->configRegistered);
    EXPECT_EQ(g_bootProbe->mergedValue, 7);  // merged before the first service existed
    // Debug services come first, then the global list in its authored order, and the core last.
    const std::vector<std::string> spawned = {"Service spawned: ~ DebugTools ~", "Service spawned: ~ SceneManager ~",
                                              "Service spawned: ~ Analytics ~", "Service spawned: ~ Core ~"};
    EXPECT_EQ(SpawnLines(), spawned);
    ASSERT_TRUE(Services().Core);
    EXPECT_EQ(Services().Core->name(), "~ Core ~");

    StepUntilReady();
    // The splash (made during the scene manager's creation) and every service survived both loads.
    EXPECT_EQ(SurvivorNames(), (std::vector<std::string>{"~ DebugTools ~", "Splash(Clone)", "~ SceneManager ~",
                                                         "~ Analytics ~", "~ Core ~"}));
    EXPECT_EQ(SpawnLines(), spawned);  // the loader scene's own loader did nothing
}

TEST_F(BootTest, ASecondInitDoesNothingAndDebugServicesWaitForADebugBuild) {
    Boot();
    const size_t objects = engine().ObjectCount();
    const engine::GameObject* core = Services().Core.Get();
    Services().Init();
    EXPECT_EQ(engine().ObjectCount(), objects);
    EXPECT_EQ(Services().Core.Get(), core);
    // The three lines are SceneManager, Analytics and Core, all from the first Init; the second
    // adds neither lines nor objects.
    EXPECT_EQ(SpawnLines().size(), 3u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "DebugTools"), 0);
}

TEST_F(BootTest, TheSceneManagerConnectsCurrentShowsTheSplashAndSetsThePlatformAtCreation) {
    Boot();
    EXPECT_TRUE(engine().preferences().HasKey("Current"));  // stored at once, before any load
    EXPECT_EQ(engine().preferences().GetInt("Current", -1), 0);
    EXPECT_FALSE(Manager().Ready.Value());
    // The splash is up after the single frame of Boot, before any level has loaded.
    EXPECT_TRUE(Splash().Visible.Value());
    EXPECT_EQ(Splash().Message.Value(), "PLEASE WAIT");
    const engine::Application& app = engine().application();
    EXPECT_EQ(app.vSyncCount, 0);
    EXPECT_EQ(app.targetFrameRate, 60);
    EXPECT_EQ(app.backgroundLoadingPriority, engine::ThreadPriority::Low);
    EXPECT_EQ(app.sleepTimeout, engine::Application::kNeverSleep);
}

TEST_F(BootTest, TheSequenceWaitsThenLoadsLoaderAndLevelPrewarmsAtFifteenAndEndsReady) {
    Boot();
    ServiceSceneManager& manager = Manager();
    int prewarms = 0;
    double prewarmGameTime = 0;
    manager.Prewarm.AddListener(Core::MVVM::ObservableCommand<>::CommandListener::Fn([&] {
        ++prewarms;
        prewarmGameTime = engine().time().time;
        // When Prewarm is raised the level is already the active scene and the faster time scale
        // is already set, so listeners can start work that should run ahead.
        EXPECT_EQ(ActiveBuildIndex(), 2);
        EXPECT_FLOAT_EQ(engine().time().timeScale, 15.0f);
    }));
    const double start = engine().time().realtimeSinceStartup;
    StepUntil([&] { return ActiveBuildIndex() != 0; });
    // The boot scene must stay active for at least 0.3 s of real time before the first load
    // replaces it.
    EXPECT_GE(engine().time().realtimeSinceStartup - start, 0.3 - 1e-9);
    StepUntilReady();
    EXPECT_EQ(prewarms, 1);
    EXPECT_EQ(ActiveBuildIndex(), 2);  // level 0 = loaderIndex + 0 + 1
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
    // The tolerance of 0.5 is two frames of 1/60 s at scale 15, each being 0.25 s of game time.
    EXPECT_NEAR(engine().time().time - prewarmGameTime, 30.0, 0.5);  // 2 s behind the splash, 15 times
    EXPECT_FALSE(Splash().Visible.Value());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Level 0 scene loaded: LevelA (build index 2)"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Prewarm: 2 s at time scale 15"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Level 0 ready"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

// Measures in real time how long one scaled second takes. The coroutine outlives the call that
// starts it, so elapsed must point at something that lives until the delay is over.
engine::Task<> ScaledTimer(engine::Engine* e, double* elapsed) {
    const double start = e->time().realtimeSinceStartup;
    co_await engine::Delay(1.0, engine::TimeKind::Scaled);
    *elapsed = e->time().realtimeSinceStartup - start;
}

TEST_F(BootTest, DuringThePrewarmScaledTimersRunFifteenTimesFasterWhileTweensKeepRealTime) {
    Boot();
    double timer = -1, tween = -1;
    Manager().Prewarm.AddListener(Core::MVVM::ObservableCommand<>::CommandListener::Fn([&] {
        ScaledTimer(&engine(), &timer).Forget();
        const double start = engine().time().realtimeSinceStartup;
        // The start time is captured by value because it is local to the prewarm listener, while
        // the callback keeps running after that listener has returned.
        Core::EZTween::EZ::Spawn()->Tween(0.5f, [&, start](const Core::EZTween::EZData& d) {
            if (d.Linear >= 1.0f) tween = engine().time().realtimeSinceStartup - start;
        });
    }));
    StepUntilReady();
    // One scaled second at scale 15 takes 1/15 s of real time, about 0.067 s; one frame of 1/60 s
    // is allowed on top. The tween has to take its full 0.5 s.
    EXPECT_NEAR(timer, 1.0 / 15.0, 1.0 / 60.0 + 1e-6);
    EXPECT_NEAR(tween, 0.5, 1.0 / 60.0 + 1e-6);
}

struct StoredCase {
    const char* name;
    // Empty means the preference is not written at all, which is the state of a first run.
    std::optional<int> stored;
    // Follows from the level as loader index + level + 1, so level 1 has build index 1 + 1 + 1 =
    // 3.
    int buildIndex;
    int current;
    bool warns;
};

class StoredLevelTest : public BootTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredLevelTest, LoadsTheStoredLevelOrTheNearestExistingOne) {
    const StoredCase& c = GetParam();
    if (c.stored) engine().preferences().SetInt("Current", *c.stored);
    Boot();
    StepUntilReady();
    EXPECT_EQ(ActiveBuildIndex(), c.buildIndex);
    EXPECT_EQ(Manager().Current.Value(), c.current);
    // The corrected level is written back to the preference. The default of -100 is used by no
    // case, so a missing key cannot pass.
    EXPECT_EQ(engine().preferences().GetInt("Current", -100), c.current);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "does not exist (2 level scenes)"), c.warns ? 1 : 0);
}

// There are two levels, 0 and 1. A stored 2 or 7 becomes 1 and loads build index 3, and -4 becomes
// 0 and loads build index 2; these three warn. The last argument builds the test names, which must
// be unique.
INSTANTIATE_TEST_SUITE_P(Cases, StoredLevelTest,
                         ::testing::Values(StoredCase{"FirstRun", std::nullopt, 2, 0, false},
                                           StoredCase{"StoredFirst", 0, 2, 0, false},
                                           StoredCase{"StoredSecond", 1, 3, 1, false},
                                           StoredCase{"AtTheCountLoadsTheLast", 2, 3, 1, true},
                                           StoredCase{"FarAboveLoadsTheLast", 7, 3, 1, true},
                                           StoredCase{"NegativeLoadsTheFirst", -4, 2, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BootTest, ChangeLevelStoresAtOnceNeverBelowZeroAndLoadsThatLevel) {
    engine().preferences().SetInt("Current", 1);
    Boot();
    StepUntilReady();
    ASSERT_EQ(ActiveBuildIndex(), 3);
    Manager().ChangeLevel(-3);
    // Checked before any frame runs, so the new level is saved even if the run ends during the
    // load.
    EXPECT_EQ(engine().preferences().GetInt("Current", -1), 0);
    EXPECT_FALSE(Manager().Ready.Value());
    EXPECT_TRUE(Splash().Visible.Value());
    StepUntilReady();
    EXPECT_EQ(ActiveBuildIndex(), 2);
    EXPECT_EQ(engine().scenes().GetActiveScene().GetRootGameObjects().front()->name(), "LevelA");
}

TEST_F(BootTest, ALoadWhileAnotherRunsIsRefusedWithAWarning) {
    Boot();
    ServiceSceneManager& manager = Manager();
    // A single frame of Boot leaves the first load still running, which the two calls below depend
    // on.
    ASSERT_TRUE(manager.IsLoading());
    manager.LoadLevel();
    manager.ChangeLevel(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "refused: a level is still loading"), 2);
    EXPECT_EQ(manager.Current.Value(), 0);  // the refused change left Current alone
    int prewarms = 0;
    // Added while the first load is still on its way to the prewarm, so that prewarm is counted
    // too.
    manager.Prewarm.AddListener(Core::MVVM::ObservableCommand<>::CommandListener::Fn([&] { ++prewarms; }));
    StepUntilReady();
    // Longer than the prewarm of 2 s, so a refused load that had merely been queued would show up
    // as a second prewarm.
    StepSeconds(3);
    EXPECT_EQ(prewarms, 1);
    EXPECT_FALSE(manager.IsLoading());
    manager.ChangeLevel(1);  // once the load is over, a new one runs
    StepUntilReady();
    EXPECT_EQ(ActiveBuildIndex(), 3);
}

// A caller who sees Ready (or the splash going) can change level at once.
TEST_F(BootTest, ALevelChangeAskedForWhenReadyTurnsTrueRuns) {
    for (bool fromSplash : {false, true}) {
        SCOPED_TRACE(fromSplash ? "from the splash hiding" : "from Ready");
        // The first pass ends on level 1, so the second has to start again from a stored 0.
        engine().preferences().SetInt("Current", 0);
        if (!fromSplash) {
            Boot();
        } else {
            Manager().ChangeLevel(0);
        }
        ServiceSceneManager& manager = Manager();
        bool asked = false;
        auto change = [&](const bool& value) {
            // Waits for true from Ready but for false from the splash's Visible. The flag is set
            // before ChangeLevel, because that call changes both values and can bring the listener
            // back in here.
            if (asked || value != !fromSplash) return;
            asked = true;
            manager.ChangeLevel(1);
        };
        using Listener = Core::MVVM::ObservableData<bool>::ValueListener;
        const Listener listener = Listener::Fn(manager, change);
        Core::MVVM::ObservableData<bool>& watched = fromSplash ? Splash().Visible : manager.Ready;
        watched.AddListener(listener);
        StepUntil([&] { return asked; });
        // The listener refers to locals of this pass, while the manager and splash live on into
        // the next one.
        watched.RemoveListener(listener);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "refused"), 0);
        // The request arrives from inside the end of the old load. These checks make sure that
        // what remains of the old sequence does not mark the new load as ready or hide its splash.
        EXPECT_TRUE(manager.IsLoading());
        EXPECT_FALSE(manager.Ready.Value());
        EXPECT_TRUE(Splash().Visible.Value()) << "the new load keeps its splash";
        StepUntilReady();
        EXPECT_EQ(ActiveBuildIndex(), 3);
        EXPECT_FALSE(Splash().Visible.Value());
    }
}

TEST_F(BootTest, AnExceptionInTheSequenceSetsTheTimeScaleBackAndStopsTheRest) {
    Boot();
    ServiceSceneManager& manager = Manager();
    manager.prewarmSeconds = std::numeric_limits<float>::quiet_NaN();  // the prewarm wait throws, at time scale 15
    // Ready never turns true in this run, so the end of the sequence is seen through IsLoading.
    StepUntil([&] { return !manager.IsLoading(); });
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1);
    EXPECT_FALSE(manager.Ready.Value());
    // A failed load leaves the splash up, so the player does not see a level that was never
    // declared ready.
    EXPECT_TRUE(Splash().Visible.Value());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "ready"), 0);

    // The wait length has to be a number again, or the next load would stop at the same point.
    manager.prewarmSeconds = 2;
    manager.LoadLevel();  // not left refusing loads
    StepUntilReady();
    EXPECT_FALSE(Splash().Visible.Value());
}

TEST_F(BootTest, DestroyingTheManagerDuringThePrewarmSetsTheTimeScaleBack) {
    Boot();
    // A time scale of 15 is the mark of the prewarm, so the manager is destroyed in the middle of
    // that wait.
    StepUntil([this] { return engine().time().timeScale == 15.0f; });
    engine().DestroyImmediate(&Manager().gameObject());
    // The rest of the sequence does not run after the destruction, so setting the scale back
    // cannot depend on its normal end.
    Step(2);
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
}

TEST_F(BootTest, NoLevelScenesAfterTheLoaderIsAnError) {
    // Must come before Boot, which is where the content is read.
    dir.Write("build.json", R"({"scenes": ["scenes/Boot.json", "scenes/Loader.json"]})");
    Boot();
    StepSeconds(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "No level scenes follow the loader scene (build index 1)"), 1);
    // The error comes before anything loads: not even the loader scene replaces the boot scene.
    EXPECT_EQ(ActiveBuildIndex(), 0);
}

TEST_F(BootTest, APayloadNumberBeyondADoubleIsARefusedPayloadAndTheBootGoesOn) {
    // A double ends near 1.8e308, so 1e400 is well-formed text that cannot be held as a number.
    // The payload is refused as a whole, and the authored integer stays.
    dir.Write("assets/remote.json", R"({"type": "ServiceRemoteConfig", "id": "remote", "fields": {
        "dvrSource": {"dvrKey": "", "fallbackValue": "{\"Floats\": {\"k\": 1e400}}"},
        "integers": [{"key": "boot_probe", "value": 1}]}})");
    Boot();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Remote config payload is not valid JSON"), 1);
    ASSERT_TRUE(g_bootProbe);
    EXPECT_EQ(g_bootProbe->mergedValue, 1) << "the tables stay as authored";
    StepUntilReady();
    EXPECT_FALSE(engine().application().failed());
}

TEST_F(BootTest, AFailingServiceSpawnFailsTheRun) {
    // The null is the second entry, so the message counts from zero and names global[1].
    dir.Write("assets/services.json", R"({"type": "GlobalServices", "id": "services", "fields": {
        "core": {"template": "Core"}, "config": {"asset": "remote"}, "global": [{"template": "SceneManager"}, null]}})");
    Boot();
    // A broken service list is not something the run goes on with: it asks to quit and keeps the
    // reason for the caller.
    EXPECT_TRUE(engine().application().quitRequested());
    EXPECT_TRUE(engine().application().failed());
    EXPECT_NE(engine().application().failure().find("global[1] is not set"), std::string::npos)
        << engine().application().failure();
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "global[1] is not set"), 1);
}

TEST_F(BootTest, AMissingServiceTemplateFailsInitBeforeAnythingSpawns) {
    Boot();  // a good boot first, then a broken asset of the same content
    GlobalServices broken;
    broken.SetId("broken");
    broken.config = Services().config;
    broken.core = Services().core;
    // The first entry is valid on purpose. An unchanged object count then shows that the whole
    // list is checked before the first service is spawned.
    broken.global = {Services().global[0], nullptr};
    const size_t objects = engine().ObjectCount();
    try {
        broken.Init();
        // Reached when Init does not throw; FAIL records the failure and returns from the test.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "GlobalServices 'broken': global[1] is not set");
    }
    EXPECT_EQ(engine().ObjectCount(), objects);
    EXPECT_FALSE(broken.Core);
}

// ---- the shipped content ----------------------------------------------------------------

// The real content boots as the executable runs it, and its splash view shows the model: the
// screen follows Visible, the label the message and the bar's fill the progress.
TEST_F(BootTest, TheShippedContentBootsBehindASplashViewBoundToItsModel) {
    // Replaces the small test content; the files written by the constructor play no part here.
    engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    (void)engine().scenes().LoadSceneAsync(0);
    Step();
    ModelSplashscreen& splash =
        engine().content()->FindAsset<SplashscreenDefinition>("splashscreen")->Instance();
    engine::Transform* screen = splash.transform().Find("Screen");
    ASSERT_NE(screen, nullptr);
    engine::Transform* message = screen->Find("Message");
    // Find may return null, so the bar is checked before its child is looked up, and the assertion
    // below reports either one missing.
    engine::Transform* fill = screen->Find("ProgressBar") ? screen->Find("ProgressBar")->Find("Fill") : nullptr;
    ASSERT_TRUE(message && fill);
    EXPECT_TRUE(screen->gameObject().activeSelf());
    ASSERT_NE(message->gameObject().GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(message->gameObject().GetComponent<engine::Text>()->text, "PLEASE WAIT");
    StepSeconds(1);
    const engine::Image* bar = fill->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->fillAmount, 0.0f);
    // Exact equality is meant: the view passes the model's value on without a computation of its
    // own.
    EXPECT_EQ(bar->fillAmount, splash.Progress.Value());
    EXPECT_EQ(bar->type, engine::ImageType::Filled);
    // The splash covers the screen on its canvas: a touch anywhere is the interface's.
    engine::EventSystem& events = engine().eventSystem();
    // The same point is tested again after the load, when the joystick surface must answer in
    // place of the splash.
    const engine::Graphic* top = events.RaycastTop({540, 200});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject().name(), "Background");

    StepUntilReady();
    EXPECT_EQ(engine().scenes().GetActiveScene().buildIndex(), 1);  // level 0 follows the loader
    EXPECT_FALSE(screen->gameObject().activeSelf());
    // The level is seen through its main camera and lit by its sun.
    ASSERT_NE(engine::Camera::main(), nullptr);
    // The camera has to come from the level itself, not from an object that survived the loads.
    EXPECT_EQ(engine::Camera::main()->gameObject().scene()->buildIndex(), 1);
    bool lit = false;
    for (engine::GameObject* root : engine().scenes().GetActiveScene().GetRootGameObjects())
        lit = lit || root->GetComponent<engine::Light>() != nullptr;
    EXPECT_TRUE(lit);
    // Then the world is touched through the joystick's full-screen surface, below the HUD,
    // whose toggle sits in the top-right corner.
    top = events.RaycastTop({540, 200});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject().name(), "Surface");
    top = events.RaycastTop({960, 1800});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject().name(), "HapticsToggle");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

// ---- the splash screen ------------------------------------------------------------------

class SplashTest : public EngineTest {
protected:
    // Creates the model alone, without content, a definition or a view, so just the model's own
    // behaviour is tested.
    ModelSplashscreen& Make() { return Create("Splash").AddComponent<ModelSplashscreen>(); }
};

TEST_F(SplashTest, ShowFillsOverFiveSecondsOfRealTimeAlongQuadOutAndSurvivesLoads) {
    ModelSplashscreen& splash = Make();
    EXPECT_TRUE(splash.gameObject().survivesSceneLoads());
    // If the fill followed scaled time, it would end after a third of a second and the halfway
    // check would read 1.
    engine().time().timeScale = 15;  // the fill is on real time
    splash.Show("PLEASE WAIT");
    EXPECT_TRUE(splash.Visible.Value());
    EXPECT_EQ(splash.Message.Value(), "PLEASE WAIT");
    EXPECT_EQ(splash.Progress.Value(), 0.0f);
    StepSeconds(2.5);
    // The curve is 1 - (1 - t)^2, and 2.5 s of 5 s is t = 0.5, so 1 - 0.25 = 0.75.
    EXPECT_NEAR(splash.Progress.Value(), 0.75f, 0.01f);  // QuadOut(0.5)
    StepSeconds(2.6);
    // After 5.1 s in all the fill is over and must rest on exactly 1.
    EXPECT_EQ(splash.Progress.Value(), 1.0f);
}

TEST_F(SplashTest, ShowWhileVisibleChangesOnlyTheMessageAndHideThenShowRestartsTheFill) {
    ModelSplashscreen& splash = Make();
    splash.Show("A");
    StepSeconds(1);
    const float progress = splash.Progress.Value();
    ASSERT_GT(progress, 0.0f);
    splash.Show("B");
    EXPECT_EQ(splash.Message.Value(), "B");
    // No frame has passed since the value was read, so a Show that restarted the fill would be
    // seen at once as 0.
    EXPECT_EQ(splash.Progress.Value(), progress);
    splash.Hide();
    EXPECT_FALSE(splash.Visible.Value());
    StepSeconds(1);
    EXPECT_GT(splash.Progress.Value(), progress);  // hiding does not stop the fill
    // The first fill has run for 2 s here, so t = 0.4 and its value is 1 - 0.36 = 0.64. If it kept
    // writing beside the new one, the highest value below would be far above 0.2.
    splash.Show("C");
    EXPECT_EQ(splash.Progress.Value(), 0.0f);
    float highest = 0;
    splash.Progress.AddListener(Core::MVVM::ObservableData<float>::ValueListener::Fn(
        [&](const float& value) { highest = std::max(highest, value); }));
    StepSeconds(0.5);
    EXPECT_LT(highest, 0.2f);  // only the new fill writes: QuadOut(0.1) = 0.19
}

TEST_F(SplashTest, TheDefinitionCreatesTheSplashOnFirstUseAndAgainAfterItWasDestroyed) {
    engine::GameObject& prefabObject = Create("SplashView");
    auto& prefab = prefabObject.AddComponent<ModelSplashscreen>();
    SplashscreenDefinition definition;
    definition.prefab = &prefab;
    definition.Show("PLEASE WAIT");
    ModelSplashscreen& first = definition.Instance();
    // The definition works on a copy, and the prefab itself is left alone.
    EXPECT_NE(&first, &prefab);
    EXPECT_TRUE(first.Visible.Value());
    definition.Hide();
    EXPECT_FALSE(first.Visible.Value());
    EXPECT_EQ(&definition.Instance(), &first);
    // The reference first is dead after this line, so the new splash is reached through Instance
    // again. The definition must notice that its splash is gone and make another.
    engine().DestroyImmediate(&first.gameObject());
    definition.Show("AGAIN");
    EXPECT_EQ(definition.Instance().Message.Value(), "AGAIN");
}

}  // namespace
