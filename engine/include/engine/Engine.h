#pragma once
// The engine: owns the objects, the frame loop, time, tasks, the log sink, the random
// generator, the preference store and the application state.
//
// Frame order (Engine::Frame; the phases are named in FrameSystem.h):
//   1. time advances (fixed step or the monotonic clock; unscaled delta clamped to 1/3 s)
//   2. input is sampled, and the interface's event system routes the touches
//   3. Start of behaviours enabled since the last frame
//   4. physics steps (attached systems)
//   5. the update point: due task continuations resume, in the order they began waiting
//   6. Update, in the order behaviours were first enabled
//   7. the navigation crowd step, then the animators (attached systems)
//   8. LateUpdate, same order as Update
//   9. the end-of-frame point: end-of-frame waiters, in the order they began waiting
//      (a waiter that begins waiting during this point runs at the next frame's)
//  10. the destroy pass, then the preference store commits the frame's writes
//  11. drawing (attached systems; windowed runs only)
// One engine is current at a time (the static facades Time, Log, Random reach it).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/FrameSystem.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Behaviour;
class Scene;
class SceneManager;
class TaskScheduler;
class Preferences;
class RandomGenerator;
class Application;
class IClock;
class Input;
class EventSystem;
class Content;
class LocalizationSettings;
class PhysicsWorld;

// Per-engine state of a world facility (the camera list, the animator system, the audio log).
class EngineFacility {
public:
    virtual ~EngineFacility() = default;
};

struct EngineOptions {
    bool fixedStep = true;            // headless and tests
    double fixedDelta = 1.0 / 60.0;
    uint32_t seed = 0;
    ILogSink* logSink = nullptr;      // null: standard error
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; throws std::logic_error when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    // Runs one frame (see the order above).
    void Frame();

    // ---- world facilities stepped by the frame -----------------------------
    // Attaches `system` to a hooked phase (Physics, Crowd, Animators, Draw); systems of one phase
    // run in attach order. The system must detach before it is destroyed. Attaching to another
    // phase, or twice, throws std::logic_error.
    void AttachSystem(FramePhase phase, IFrameSystem* system);
    void DetachSystem(IFrameSystem* system);
    // The engine's one T (derived from EngineFacility, constructible from Engine&), made on first
    // use; facilities are destroyed with the engine, after its objects and assets.
    template <class T>
    T& Facility();
    // The engine's T when it was made, else null.
    template <class T>
    T* FindFacility() const;
    // Per-phase wall time of the last frame, for benchmarks (off by default).
    void SetPhaseTiming(bool on) { _phaseTiming = on; }
    const FramePhaseTimes& phaseTimes() const { return _phaseTimes; }

    TimeState& time() { return _time; }
    const EngineOptions& options() const { return _options; }
    void SetFixedDelta(double seconds) { _options.fixedDelta = seconds; }

    ILogSink& logSink() { return *_logSink; }
    void SetLogSink(ILogSink* sink);
    TaskScheduler& scheduler() { return *_scheduler; }
    RandomGenerator& random() { return *_random; }
    Preferences& preferences() { return *_preferences; }
    void SetPreferences(std::unique_ptr<Preferences> preferences);
    Application& application() { return *_application; }
    SceneManager& scenes() { return *_scenes; }
    Input& input() { return *_input; }
    // The string tables of the loaded content and the selected locale.
    LocalizationSettings& localization() { return *_localization; }
    // The physics world (a facility, made on first use; PhysicsWorld.cpp).
    PhysicsWorld& physics();
    EventSystem& eventSystem() { return *_eventSystem; }

    // Wall clock for stored timestamps (the system clock unless a test sets one).
    IClock& clock() { return *_clock; }
    void SetClock(IClock* clock);  // null: back to the system clock

    // ---- objects ----------------------------------------------------------
    // A new empty object in the active scene (or in `scene`).
    GameObject& CreateGameObject(std::string name = "GameObject", Scene* scene = nullptr);
    // Deferred to the destroy pass at the end of the frame.
    void Destroy(Object* object);
    // Destroys now, with the same callbacks.
    void DestroyImmediate(Object* object);
    size_t ObjectCount() const;
    // Objects waiting for the destroy pass.
    bool IsPendingDestroy(const Object* object) const;

    // ---- lifecycle, for the engine's own types ---------------------------
    void OnComponentAdded(Component& component);
    void OnActiveChanged(GameObject& root);
    void OnEnabledChanged(Behaviour& behaviour);
    // Takes ownership of an object created outside CreateGameObject; a root joins `scene`.
    GameObject& Adopt(std::unique_ptr<GameObject> object, Scene* scene);
    // Takes a freshly built tree list (every object inactive in the hierarchy, never awakened)
    // into `scene`, without callbacks.
    void AdoptBuilt(std::vector<std::unique_ptr<GameObject>>& objects, Scene* scene);
    // Activates adopted roots: every Awake (in order), then every OnEnable (same order).
    void ActivateBuilt(const std::vector<GameObject*>& roots);

    // ---- content ----------------------------------------------------------
    // Loads the content folder (throws ContentError), then enables its assets.
    void LoadContent(const std::string& directory);
    void SetContent(std::unique_ptr<Content> content);
    Content* content() const { return _content.get(); }
    void RunDestroyPass();

    // Destroys every object now (end of a run).
    void DestroyAll();

private:
    friend class GameObject;
    friend class SceneManager;
    struct Lists;

    void FlipActive(GameObject& go, bool parentActive, std::vector<Behaviour*>& out);
    void RefreshEnabled(Behaviour& behaviour);
    void Awaken(Behaviour& behaviour);
    void DestroyNow(Object* object);
    void CollectTree(GameObject& root, std::vector<GameObject*>& out);
    void RunComponentDestroyCallbacks(Component& component);
    void ForgetBehaviour(Component& component);
    void FreeReleased();
    void RunStarts();
    void RunUpdates(bool late);
    void RunSystems(FramePhase phase);
    void MarkPhase(FramePhase phase);
    std::vector<Behaviour*>* AcquireScratch();
    void ReleaseScratch();

    EngineOptions _options;
    TimeState _time;
    StderrLogSink _stderrSink;
    ILogSink* _logSink;
    std::unique_ptr<TaskScheduler> _scheduler;
    std::unique_ptr<RandomGenerator> _random;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<Application> _application;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<Input> _input;
    std::unique_ptr<EventSystem> _eventSystem;
    std::unique_ptr<IClock> _systemClock;
    IClock* _clock;
    std::unique_ptr<Lists> _lists;
    std::unique_ptr<LocalizationSettings> _localization;  // outlives the content's followers
    std::unique_ptr<Content> _content;

    std::vector<std::pair<const std::type_info*, std::unique_ptr<EngineFacility>>> _facilities;
    std::array<std::vector<IFrameSystem*>, kFramePhaseCount> _systems;
    FramePhaseTimes _phaseTimes;
    bool _phaseTiming = false;
    double _phaseStart = 0;

    double _lastRealTime = -1;
    Engine* _previous = nullptr;
};

template <class T>
T* Engine::FindFacility() const {
    // By identity first: comparing type_info objects compares their names, a string compare
    // per facility passed, and some facilities are asked for many times a frame.
    for (const auto& [type, facility] : _facilities)
        if (type == &typeid(T)) return static_cast<T*>(facility.get());
    for (const auto& [type, facility] : _facilities)
        if (*type == typeid(T)) return static_cast<T*>(facility.get());
    return nullptr;
}

template <class T>
T& Engine::Facility() {
    static_assert(std::is_base_of_v<EngineFacility, T>, "T must derive from EngineFacility");
    if (T* found = FindFacility<T>()) return *found;
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    _facilities.emplace_back(&typeid(T), std::move(made));
    return ref;
}

}  // namespace engine
