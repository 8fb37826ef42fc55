// The restaurant executable: opens the save file, loads the content, loads the first scene of
// the build list and runs frames.
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "InputScript.h"
#include "Options.h"
#include "RunStateDump.h"
#include "Version.h"
#include "Core/MVVM/PropertyStateDump.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/Haptics.h"
#include "engine/LocalNotifications.h"
#include "engine/Preferences.h"
#include "engine/PreferencesError.h"
#include "engine/PublisherSdk.h"
#include "engine/StoreConnection.h"
#include "engine/RandomGenerator.h"
#include "engine/SceneManager.h"
#include "engine/StateDump.h"
#include "engine/Rendering/Screen.h"
#include "frontend/AudioOutput.h"
#include "frontend/FramePacer.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Screenshot.h"
#include "frontend/Window.h"

#ifndef RESTAURANT_DEFAULT_CONTENT
#define RESTAURANT_DEFAULT_CONTENT "content"
#endif

namespace {

constexpr const char* kGameName = "restaurant";

// The wall clock of a run given --wall-clock: its start plus the run's own seconds.
class RunClock final : public engine::IClock {
public:
    RunClock(engine::Engine& engine, engine::WallTime start) : _engine(engine), _start(start) {}
    engine::WallTime Now() const override {
        engine::WallTime now = _start;
        now.unixSeconds += static_cast<int64_t>(std::floor(_engine.time().realtimeSinceStartup));
        return now;
    }

private:
    engine::Engine& _engine;
    engine::WallTime _start;
};

engine::LogLevel ParseLevel(const std::string& s) {
    if (s == "warning") return engine::LogLevel::Warning;
    if (s == "exception") return engine::LogLevel::Exception;
    return engine::LogLevel::Info;
}

// The window's picture size is the engine's screen, set between frames so a frame sees one size.
void FollowWindowSize(const frontend::Window& window) {
    if (engine::Screen::width() != window.pixelWidth() || engine::Screen::height() != window.pixelHeight())
        engine::Screen::SetResolution(window.pixelWidth(), window.pixelHeight());
}

int Run(const app::Options& options) {
    // The window opens first: without a display the run ends before anything is loaded.
    std::unique_ptr<frontend::Window> window;
    if (!options.headless) {
        frontend::WindowOptions windowOptions;
        windowOptions.title = kGameName;
        windowOptions.width = options.width;
        windowOptions.height = options.height;
        try {
            window = frontend::Window::Open(windowOptions);
        } catch (const frontend::NoDisplayError& e) {
            std::fprintf(stderr, "restaurant: %s\n", e.what());
            return 1;
        }
    }
    // A scripted run steps like headless in the window too, so it repeats exactly; live play
    // follows the clock (the engine clamps a stalled frame's delta).
    const bool scripted = !options.input.empty();
    engine::StderrLogSink sink(ParseLevel(options.logLevel));
    engine::EngineOptions engineOptions;
    engineOptions.fixedStep = !window || scripted;
    engineOptions.fixedDelta = 1.0 / options.fixedFps;
    engineOptions.seed = options.seed.value_or(0);
    engineOptions.logSink = &sink;
    // Platform services outlive the engine: objects may use them while they are destroyed.
    engine::PublisherSdk sdk;
    engine::Haptics haptics;
    engine::StoreConnection store;
    engine::LocalNotifications notifications;
    engine::Engine engine(engineOptions);
    // The wall clock moves with the run's own clock (the sum of steps) when it is set, and in any
    // fixed-step run from its launch second: stored timestamps and countdowns keep the run's pace,
    // and two runs of one script agree.
    std::unique_ptr<RunClock> runClock;
    if (!options.wallClock.empty() || engineOptions.fixedStep) {
        const engine::WallTime start =
            options.wallClock.empty() ? engine::SystemClock().Now() : *engine::ParseIsoString(options.wallClock);
        runClock = std::make_unique<RunClock>(engine, start);
        engine.SetClock(runClock.get());
    }
    sdk.SetAdsFill(options.adsFill);
    sdk.Initialize();  // ready at the first frame
    if (window) FollowWindowSize(*window);

    const std::filesystem::path dataDir =
        options.dataDir.empty() ? engine::Preferences::DefaultDataDirectory(kGameName) : std::filesystem::path(options.dataDir);
    engine.SetPreferences(engine::Preferences::OpenFile(dataDir / engine::Preferences::kFileName));
    // Its analytics calls land beside the save file, for inspection after the run.
    sdk.SetAnalyticsLogPath((dataDir / "analytics.jsonl").string());

    const std::string contentDir = options.content.empty() ? RESTAURANT_DEFAULT_CONTENT : options.content;
    // The store's products are content; its ledger lives beside the save and outlives it.
    if (std::filesystem::exists(std::filesystem::path(contentDir) / "store.json"))
        store.LoadSettings(std::filesystem::path(contentDir) / "store.json");
    if (!options.storeOutcome.empty()) store.SetOutcome(engine::StoreConnection::ParseOutcome(options.storeOutcome));
    store.SetLedgerPath(dataDir / engine::StoreConnection::kLedgerFileName);
    // Reminders outlive the run as a phone keeps them; those due by now were delivered meanwhile.
    notifications.SetFilePath(dataDir / engine::LocalNotifications::kFileName, engine.clock().Now());
    engine.LoadContent(contentDir);
    if (engine.content()->sceneCount() == 0) throw engine::ContentError(contentDir + "/build.json", "/scenes", "the build list is empty");

    std::unique_ptr<app::InputScript> input;
    if (!options.input.empty()) input = std::make_unique<app::InputScript>(app::InputScript::Load(options.input));

    std::unique_ptr<frontend::SceneRenderer> renderer;
    std::unique_ptr<frontend::AudioOutput> audio;
    if (window) {
        renderer = std::make_unique<frontend::SceneRenderer>(engine, *window);
        audio = std::make_unique<frontend::AudioOutput>(engine);
    }
    frontend::FramePacer pacer;

    (void)engine.scenes().LoadSceneAsync(0);
    std::printf("restaurant %s: loading scene %s\n", RESTAURANT_VERSION, engine.content()->sceneName(0).c_str());
    std::fflush(stdout);

    const bool bounded = options.frames || options.seconds;
    for (long long frame = 1;; ++frame) {
        if (options.frames && frame > *options.frames) break;
        // The run's own clock (the sum of fixed steps), not game time: the load's prewarm runs
        // game time fifteen times faster.
        if (options.seconds && engine.time().realtimeSinceStartup >= *options.seconds - 1e-9) break;
        if (engine.application().quitRequested()) break;
        if (window) {
            // Scripted pointer events travel as the mouse's own events; live input is ignored then.
            if (input) input->Apply(frame, engine.input(), window.get());
            window->PumpEvents(engine.input(), engine.application(), scripted);
            if (engine.application().quitRequested()) break;
            FollowWindowSize(*window);
        } else if (input) {
            input->Apply(frame, engine.input());
        }
        engine.Frame();
        // A crash at a known frame: nothing after it runs, the save file is what the writer had
        // committed by then. Waiting for the writer first gives a clean stop at that frame
        // without what tearing the level down would still change.
        if (options.killAfterFrame && frame == *options.killAfterFrame) {
            if (options.saveBeforeKill) engine.preferences().WaitUntilWritten();
            std::fflush(stdout);
            ::kill(::getpid(), SIGKILL);
        }
        if (window) {
            window->Present();
            pacer.Wait(engine.application().targetFrameRate);
        }
        if (!bounded && frame % 3600 == 0) std::fflush(stdout);
    }
    engine.preferences().Save();
    if (runClock) engine.SetClock(nullptr);
    if (window && !options.screenshot.empty()) {
        // The last frame's state drawn again: the back buffer is undefined after a swap.
        renderer->StepFrame(engine.time());
        std::vector<unsigned char> pixels;
        window->ReadPixels(pixels);
        frontend::WritePng(options.screenshot, window->pixelWidth(), window->pixelHeight(), pixels);
    }
    if (!options.dumpState.empty()) {
        // The engine dumps objects and fields; the game adds its view models' observables.
        Core::MVVM::PropertyStateDump viewModels;
        RunStateDump run;
        engine::StateDumpExtension* extensions[] = {&viewModels, &run};
        engine::WriteStateDump(engine, options.dumpState, extensions);
    }
    if (engine.application().failed()) {
        std::fprintf(stderr, "restaurant: %s\n", engine.application().failure().c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    try {
        options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "restaurant: %s\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    try {
        return Run(options);
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "restaurant: bad content: %s\n", e.what());
    } catch (const engine::PreferencesError& e) {
        std::fprintf(stderr, "restaurant: bad save file: %s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "restaurant: %s\n", e.what());
    }
    return 1;
}
