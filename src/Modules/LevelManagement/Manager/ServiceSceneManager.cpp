/*
 * Loads one level at a time as a coroutine that swaps scenes behind the splash, runs the new level
 * at high speed for a while and then reveals it. The loading flag admits a single sequence: the
 * public calls test it, and a scope object in the coroutine's frame sets it and clears it again.
 * Current carries the wanted level between calls and is read only after the first wait. Errors
 * travel as exceptions, which end the sequence before Ready turns true.
 */
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ObservableUtils.h"
#include "Modules/ScreenFade/ScreenFadeModel.h"
#include "engine/Application.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::LevelManagement::Manager::ServiceSceneManager, "ServiceSceneManager");

namespace Modules::LevelManagement::Manager {

// Lives in the sequence's frame: clears the loading flag and puts the time scale back however
// the sequence ends (finished, thrown, or its frame destroyed because this component died).
struct ServiceSceneManager::LoadScope {
    explicit LoadScope(ServiceSceneManager& owner) : manager(&owner) { owner._loading = true; }
    ~LoadScope() {
        // Null once the component is gone or Finish has let go; the flag is then not touched, but
        // the time scale below is still handled.
        if (ServiceSceneManager* m = manager.Get()) m->_loading = false;
        // The time scale belongs to the engine, not to this component, so it must be put back even
        // when the component has died. The engine itself may be gone by now, hence TryCurrent.
        if (timeScaleChanged)
            if (engine::Engine* e = engine::Engine::TryCurrent()) e->time().timeScale = 1.0f;
    }
    // A copy would clear the flag in its own destructor while the load still runs.
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

    // The load is over: clears the flag now and leaves it alone at the end of the scope, which
    // may come after a listener has started the next load.
    void Finish() {
        if (ServiceSceneManager* m = manager.Get()) m->_loading = false;
        manager = nullptr;
    }

    void SetTimeScale(float scale) {
        engine::Time::SetTimeScale(scale);
        // Going to 15 sets the mark and returning to 1 clears it, so after a normal end the
        // destructor leaves alone a scale set by someone else.
        timeScaleChanged = scale != 1.0f;
    }

    engine::Ref<ServiceSceneManager> manager;
    bool timeScaleChanged = false;
};

Core::DependencyManagement::SingleContainer<ServiceSceneManager>& ServiceSceneManager::Container =
    Core::DependencyManagement::ZelLocator::Single<ServiceSceneManager>();

void ServiceSceneManager::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v.Field("loaderIndex", loaderIndex);
    v.Field("prewarmSeconds", prewarmSeconds);
    v.Field("splashscreen", splashscreen);
}

void ServiceSceneManager::Properties(Core::MVVM::PropertyVisitor& v) {
    v.Property("Current", Current);
    v.Property("Ready", Ready);
    v.Property("Prewarm", Prewarm);
}

void ServiceSceneManager::Awake() {
    Container.Attach(this);
    Core::MVVM::ObservableUtils::ConnectPref(Current, kCurrentKey, 0);
    if (!splashscreen)
        engine::Log::Warning("ServiceSceneManager has no splashscreen; levels load without one", &gameObject());
    ShowSplash();
    engine::Application& app = engine::Engine::Current().application();
    app.vSyncCount = 0;
    app.targetFrameRate = kTargetFrameRate;
    app.backgroundLoadingPriority = engine::ThreadPriority::Low;
    app.sleepTimeout = engine::Application::kNeverSleep;
    LoadLevel();
}

void ServiceSceneManager::LoadLevel() {
    if (_loading) {
        engine::Log::Warning("LoadLevel refused: a level is still loading", &gameObject());
        return;
    }
    // The token ties the sequence to this component: destroying it ends the wait, and the scope in
    // the frame then cleans up.
    LoadSequence().Forget(GetCancellationTokenOnDestroy());
}

void ServiceSceneManager::ChangeLevel(int32_t nextLevel) {
    if (_loading) {
        engine::Log::Warning(engine::Format("ChangeLevel({0}) refused: a level is still loading", nextLevel),
                             &gameObject());
        return;
    }
    // Only the lower bound is applied here: -3 becomes 0, while a level past the last one is
    // stored as given and corrected later by CheckedLevel.
    Current.SetValue(std::max(nextLevel, 0));
    LoadLevel();
}

int32_t ServiceSceneManager::LevelCount() const {
    const engine::Content* content = engine::Engine::Current().content();
    if (!content) return 0;
    // With 6 scenes and the loader at index 0 there are 5 levels, at build indices 1 to 5. A
    // loader index beyond the list gives 0 instead of a negative count.
    return std::max(0, content->sceneCount() - loaderIndex - 1);
}

int32_t ServiceSceneManager::CheckedLevel() {
    const int32_t count = LevelCount();
    // Must come before the clamp, whose upper bound would otherwise be below its lower one, which
    // std::clamp does not allow.
    if (count <= 0)
        throw std::runtime_error(
            engine::Format("No level scenes follow the loader scene (build index {0})", loaderIndex));
    const int32_t stored = Current.Value();
    // With 5 levels a stored 7 becomes 4, and Current is rewritten to match.
    const int32_t level = std::clamp(stored, 0, count - 1);
    if (level != stored) {
        engine::Log::Warning(
            engine::Format("Level {0} does not exist ({1} level scenes); loading level {2}", stored, count, level),
            &gameObject());
        Current.SetValue(level);
    }
    return level;
}

engine::Task<> ServiceSceneManager::LoadScene(int buildIndex) {
    engine::SceneLoadOperation load = engine::Engine::Current().scenes().LoadSceneAsync(buildIndex);
    co_await load;
    // A failed load is reported in the operation's error text; throwing here is what stops the
    // awaiting sequence.
    if (!load.error().empty())
        throw std::runtime_error(engine::Format("Scene {0} failed to load: {1}", buildIndex, load.error()));
}

engine::Task<> ServiceSceneManager::LoadSequence() {
    LoadScope scope(*this);
    Ready.SetValue(false);
    ShowSplash();
    // Unscaled, so a time scale of 0 left by the game cannot stall the load.
    co_await engine::Delay(kSettleSeconds, engine::TimeKind::Unscaled);

    const int32_t level = CheckedLevel();
    const int buildIndex = loaderIndex + level + 1;
    // Passing through the loader scene removes the old level before the new one loads, also when
    // the same level is loaded again.
    co_await LoadScene(loaderIndex);
    co_await LoadScene(buildIndex);
    const engine::Content* content = engine::Engine::Current().content();
    engine::Log::Info(engine::Format("Level {0} scene loaded: {1} (build index {2})", level,
                                     content ? content->sceneName(buildIndex) : std::string("?"), buildIndex),
                      &gameObject());

    scope.SetTimeScale(kPrewarmTimeScale);
    engine::Log::Info(engine::Format("Prewarm: {0} s at time scale {1}", prewarmSeconds, kPrewarmTimeScale),
                      &gameObject());
    Prewarm.Emit();
    // Measured in real time: the default 2 s at scale 15 gives the level about 30 s of game time.
    co_await engine::Delay(prewarmSeconds, engine::TimeKind::Unscaled);
    scope.SetTimeScale(1.0f);

    // Before Ready: a listener of Ready or of the splash hiding may change level at once.
    scope.Finish();
    Ready.SetValue(true);
    engine::Log::Info(engine::Format("Level {0} ready", level), &gameObject());
    if (_loading) co_return;  // a listener of Ready started the next load: its splash stays
    HideSplash();
    RevealThroughFade();
}

void ServiceSceneManager::RevealThroughFade() {
    // Covered at once as the splash goes, then cleared: the level appears through the fade.
    engine::Ref<ScreenFade::ScreenFadeModel> fade = ScreenFade::ScreenFadeModel::Container.Resolve(true);
    if (!fade.Get()) return;
    // The callback holds its own reference and tests it again, because the fade may be gone by the
    // time it runs.
    fade->FadeIn(0.0f, [fade] {
        if (ScreenFade::ScreenFadeModel* model = fade.Get()) model->FadeOut();
    });
}

void ServiceSceneManager::ShowSplash() {
    if (Splashscreen::SplashscreenDefinition* splash = splashscreen.Get()) splash->Show(kPleaseWait);
}

void ServiceSceneManager::HideSplash() {
    if (Splashscreen::SplashscreenDefinition* splash = splashscreen.Get()) splash->Hide();
}

}  // namespace Modules::LevelManagement::Manager
