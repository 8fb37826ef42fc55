#pragma once
// The scene-manager service: keeps the current level index (preference "Current"), loads the
// level's scene behind the splash screen, fast-forwards it (the prewarm) so the level looks
// lived-in when the splash goes, and signals readiness. It sits on a spawned global service
// object and lives for the whole run (it attaches to its container and never detaches).
//
// When created: registers, connects Current to "Current" (default 0, stored at once), shows the
// splash with "PLEASE WAIT", asks the platform for no vertical sync, 60 frames per second, low
// background-loading priority and a screen that never sleeps, and starts LoadLevel().
//
// LoadLevel() starts the sequence and returns at once: Ready false, splash shown, 300 ms of
// unscaled time, the loader scene (build index loaderIndex) and then the level's scene
// (loaderIndex + Current + 1) each replacing every loaded scene, time scale 15, Prewarm
// emitted, prewarmSeconds of unscaled time, time scale 1, Ready true, splash hidden. Level n
// is the scene at build index loaderIndex + n + 1. Each step is reported with an info line
// (level scene loaded, prewarm, ready). When a screen fade is registered, the level then
// appears through it (covered at once, then cleared).
//
// Choices where the plain sequence fails:
// - A Current outside the level scenes (at or above their count, or below 0, read when the
//   index is computed) loads the nearest existing level, stores it, and logs a warning, so a
//   save from a build with more levels does not fail every start.
// - Whatever ends the sequence early (an exception, a scene that failed to load, this component
//   destroyed during the wait) sets the time scale back to 1; an exception stops the rest of
//   the sequence (Ready stays false, the splash stays) and is logged as an unobserved error.
// - LoadLevel() or ChangeLevel() while a load runs is refused with a warning (Current is left
//   alone), so two sequences never fight over the scenes and the time scale. The load is over
//   just before Ready turns true, so a listener of Ready or of the splash hiding can change
//   level; a load started from Ready keeps the splash up.
// - A missing splash definition is tolerated (warned once when created): the levels load
//   without a splash.
#include <cstdint>
#include <string>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/IPropertySource.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Splashscreen/SplashscreenDefinition.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Modules::LevelManagement::Manager {

class ServiceSceneManager final : public engine::Behaviour, public Core::MVVM::IPropertySource {
public:
    static constexpr const char* kCurrentKey = "Current";
    static constexpr const char* kPleaseWait = "PLEASE WAIT";
    static constexpr double kSettleSeconds = 0.3;
    static constexpr float kPrewarmTimeScale = 15.0f;
    static constexpr int kTargetFrameRate = 60;

    int32_t loaderIndex = 0;
    float prewarmSeconds = 2.0f;
    engine::Ref<Splashscreen::SplashscreenDefinition> splashscreen;

    static Core::DependencyManagement::SingleContainer<ServiceSceneManager>& Container;

    Core::MVVM::ObservableData<int32_t> Current{0};
    Core::MVVM::ObservableData<bool> Ready{false};
    Core::MVVM::ObservableCommand<> Prewarm;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;

    void Awake() override;

    // Starts the load sequence of the level `Current` names; returns at once.
    void LoadLevel();
    // Current = max(nextLevel, 0), stored at once, then LoadLevel().
    void ChangeLevel(int32_t nextLevel);

    bool IsLoading() const { return _loading; }
    // Level scenes after the loader scene in the build list (0 without content).
    int32_t LevelCount() const;

private:
    struct LoadScope;

    engine::Task<> LoadSequence();
    static engine::Task<> LoadScene(int buildIndex);
    // Current, brought into the level scenes (stored and warned when it had to move).
    int32_t CheckedLevel();
    void ShowSplash();
    void HideSplash();
    // With a screen fade registered, covers the screen at once and fades it clear.
    void RevealThroughFade();

    bool _loading = false;
};

}  // namespace Modules::LevelManagement::Manager
