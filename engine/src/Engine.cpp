/*
 * Drives the program frame by frame and owns its game objects and services. A behaviour passes
 * through Awake, OnEnable and Start before its updates run, with activation state deciding when
 * each step happens. Callback lists, destroy queues and ownership share one Lists structure, built
 * so that callbacks may add, disable or destroy things while a list is being walked. Destruction
 * has two steps: callbacks run and objects are marked dead first, and memory is released only when
 * the pass is over. Exceptions from systems, updates and UI events are logged so that the rest of
 * the frame still runs.
 */
#include "engine/Engine.h"

#include "EngineTypes.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Localization/LocalizationSettings.h"
#include "engine/Preferences.h"
#include "engine/RandomGenerator.h"
#include "engine/SceneManager.h"
#include "engine/TaskScheduler.h"
#include "engine/UI/EventSystem.h"

namespace engine {

namespace {
Engine* g_current = nullptr;  // the running engine; main thread only

// Seconds on a clock that does not run backwards. Its zero point is arbitrary, so only the
// difference between two readings means anything.
double MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Per-callback lists. Entries are nulled when their behaviour goes away and compacted when no
// walk is running, so walks tolerate additions (seen next walk) and removals (skipped).
struct Engine::Lists {
    // A behaviour's _updateSlot or _lateSlot is its index in these lists, so anything that moves
    // an entry must rewrite the slot too, as Compact does.
    std::vector<Behaviour*> update;
    std::vector<Behaviour*> late;
    // Behaviours waiting for their first Start. RunStarts swaps this with startWalk, so a Start
    // that enables another behaviour appends here without disturbing the walk, and the newcomer
    // starts next frame.
    std::vector<Ref<Behaviour>> startPending;
    std::vector<Ref<Behaviour>> startWalk;
    // Number of update walks in progress. Compact does nothing while it is above zero, because
    // moving entries under a walk would make it skip behaviours.
    int walking = 0;
    // Set when ForgetBehaviour nulls an entry; it lets Compact return at once when there are no
    // gaps to close.
    bool holes = false;

    // Requested destroys, held as Ref so that an entry whose object has gone in the meantime reads
    // as null and is skipped.
    std::vector<Ref<Object>> destroyPending;
    std::vector<Ref<Object>> destroyWalk;
    // Graveyard for things already marked destroyed. They stay allocated so that raw pointers held
    // by a running walk or callback remain valid until FreeReleased.
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<std::unique_ptr<GameObject>> owned;  // every game object, by slot

    // A stack of reusable lists, with scratchDepth counting those in use. Each list is allocated
    // on its own, so a nested activation that grows the pool does not move the list an outer one
    // is still walking.
    std::vector<std::unique_ptr<std::vector<Behaviour*>>> scratch;
    size_t scratchDepth = 0;
    std::vector<GameObject*> treeScratch;

    // Closes the gaps while keeping the order, and gives each remaining behaviour its new slot.
    // With [A, null, C], C moves to index 1, its slot becomes 1 and the list shrinks to two
    // entries.
    void Compact() {
        if (walking > 0 || !holes) return;
        auto compact = [](std::vector<Behaviour*>& list, bool late) {
            size_t out = 0;
            for (Behaviour* b : list) {
                if (!b) continue;
                list[out] = b;
                (late ? b->_lateSlot : b->_updateSlot) = static_cast<int32_t>(out);
                ++out;
            }
            list.resize(out);
        };
        compact(update, false);
        compact(late, true);
        holes = false;
    }
};

// Defaults that the setters can replace later: a null log sink means the stderr sink, preferences
// live in memory, and time comes from the engine's own system clock.
Engine::Engine(EngineOptions options)
    : _options(options),
      _logSink(options.logSink ? options.logSink : &_stderrSink),
      _scheduler(std::make_unique<TaskScheduler>(_time)),
      _random(std::make_unique<RandomGenerator>(options.seed)),
      _preferences(Preferences::InMemory()),
      _application(std::make_unique<Application>()),
      _input(std::make_unique<Input>()),
      _eventSystem(std::make_unique<EventSystem>()),
      _systemClock(std::make_unique<SystemClock>()),
      _clock(_systemClock.get()),
      _lists(std::make_unique<Lists>()),
      _localization(std::make_unique<LocalizationSettings>()) {
    detail::RegisterEngineTypes();
    // Engines nest: the one that was current is remembered here and put back by the destructor.
    _previous = g_current;
    g_current = this;
    // Made after g_current is set, so code run by the scene manager's constructor can already
    // reach this engine through Current().
    _scenes = std::make_unique<SceneManager>(*this);
    _lists->update.reserve(1024);
    _lists->late.reserve(256);
}

Engine::~Engine() {
    // Waiting tasks first: none of them may resume on a torn-down world.
    _scheduler->CancelAll();
    // Objects go while scenes, content and preferences still exist, because their OnDisable and
    // OnDestroy callbacks may use them.
    DestroyAll();
    if (_content) _content->DisableAssets();
    _content.reset();
    // Newest first: a facility may use one made before it.
    while (!_facilities.empty()) {
        // Moved out of the list before it is released, so its destructor sees a list that no
        // longer contains it.
        auto last = std::move(_facilities.back().second);
        _facilities.pop_back();
        last.reset();
    }
    _scheduler.reset();
    _scenes.reset();
    _preferences.reset();
    if (g_current == this) g_current = _previous;
}

// Throws when there is no engine; TryCurrent is the form for code that may run without one.
Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("No engine is running.");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

void Engine::SetLogSink(ILogSink* sink) { _logSink = sink ? sink : &_stderrSink; }

// Null selects a new in-memory store, which is why Frame can commit without a null check.
void Engine::SetPreferences(std::unique_ptr<Preferences> preferences) {
    _preferences = preferences ? std::move(preferences) : Preferences::InMemory();
}

// The engine keeps a plain pointer and does not own the clock: the caller must keep it alive until
// another is set. The same holds for the sink given to SetLogSink.
void Engine::SetClock(IClock* clock) { _clock = clock ? clock : _systemClock.get(); }

// ---- the frame ---------------------------------------------------------------

void Engine::Frame() {
    double real = _options.fixedDelta;
    // The clock is read only for phase timing or a real-time step. A fixed step without timing
    // takes its delta straight from the options.
    const double frameStart = _phaseTiming || !_options.fixedStep ? MonotonicSeconds() : 0.0;
    if (!_options.fixedStep) {
        // A negative _lastRealTime means no frame has been measured yet, so the first one uses
        // fixedDelta. Later frames use the interval: readings of 10.000 and 10.016 give 0.016.
        real = _lastRealTime < 0 ? _options.fixedDelta : frameStart - _lastRealTime;
        _lastRealTime = frameStart;
    }
    _phaseStart = frameStart;
    _time.Advance(real);
    MarkPhase(FramePhase::Time);
    _input->Sample();
    try {
        _eventSystem->Process(*_input);
    } catch (...) {
        Log::Exception(std::current_exception(), nullptr);
    }
    MarkPhase(FramePhase::Input);
    // Runs ahead of the updates, since RunUpdates skips behaviours that have not started. A
    // behaviour enabled later in the frame therefore gets its Start and first Update next frame.
    RunStarts();
    MarkPhase(FramePhase::Start);
    RunSystems(FramePhase::Physics);
    _scenes->ProcessLoads();
    _scheduler->RunUpdatePoint();
    MarkPhase(FramePhase::UpdatePoint);
    RunUpdates(false);
    MarkPhase(FramePhase::Update);
    RunSystems(FramePhase::Crowd);
    RunSystems(FramePhase::Animators);
    RunUpdates(true);
    MarkPhase(FramePhase::LateUpdate);
    _scheduler->RunEndOfFrame();
    MarkPhase(FramePhase::EndOfFrame);
    // Objects queued by Destroy still take part in the earlier phases and go only here.
    RunDestroyPass();
    MarkPhase(FramePhase::Destroy);
    // After the destroy pass, so values written by destroy callbacks join this frame's commit.
    _preferences->CommitFrame();
    MarkPhase(FramePhase::Commit);
    RunSystems(FramePhase::Draw);
}

// Charges the time since the previous mark to this phase and moves the mark. Work without a mark
// of its own counts towards the next one, so scene loading is part of UpdatePoint.
void Engine::MarkPhase(FramePhase phase) {
    if (!_phaseTiming) return;
    const double now = MonotonicSeconds();
    _phaseTimes.seconds[static_cast<size_t>(phase)] = now - _phaseStart;
    _phaseStart = now;
}

void Engine::RunSystems(FramePhase phase) {
    auto& systems = _systems[static_cast<size_t>(phase)];
    // By index: a system may attach or detach others while it runs.
    for (size_t i = 0; i < systems.size(); ++i) {
        // The entry is null if an earlier system in this walk detached it. One attached to this
        // phase during the walk is still reached, because the size is read again each round.
        IFrameSystem* system = systems[i];
        if (!system) continue;
        try {
            system->StepFrame(_time);
        } catch (...) {
            Log::Exception(std::current_exception(), nullptr);
        }
    }
    // The walk is over, so the entries nulled by DetachSystem can now be removed.
    std::erase(systems, nullptr);
    MarkPhase(phase);
}

// A system may be attached to one phase at a time; a null system, a phase without hooks or a
// second attachment throws before anything changes.
void Engine::AttachSystem(FramePhase phase, IFrameSystem* system) {
    if (!system) throw std::logic_error("AttachSystem: null system.");
    if (!IsHookedPhase(phase))
        throw std::logic_error("AttachSystem: the " + std::string(FramePhaseName(phase)) +
                               " phase takes no systems.");
    for (const auto& list : _systems)
        if (std::find(list.begin(), list.end(), system) != list.end())
            throw std::logic_error("AttachSystem: the system is attached already.");
    _systems[static_cast<size_t>(phase)].push_back(system);
}

void Engine::DetachSystem(IFrameSystem* system) {
    // Nulled rather than erased: the phase that is running may be walking this list.
    for (auto& list : _systems)
        for (auto& entry : list)
            if (entry == system) entry = nullptr;
}

void Engine::RunStarts() {
    auto& L = *_lists;
    if (L.startPending.empty()) return;
    L.startWalk.swap(L.startPending);
    for (auto& ref : L.startWalk) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        // Cleared before the enabled check: a behaviour disabled before its turn loses its place,
        // and RefreshEnabled must be able to queue it again.
        b->_startPending = false;
        if (b->_started || !b->_enabledState) continue;  // re-queued when enabled again
        b->_started = true;
        Guarded(b, [b] { b->Start(); });
    }
    L.startWalk.clear();
}

void Engine::RunUpdates(bool late) {
    auto& L = *_lists;
    auto& list = late ? L.late : L.update;
    ++L.walking;
    // Fixed up front, so behaviours added during the walk wait for the next one. Access is by
    // index because such an addition may reallocate the list.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        // Disabled behaviours keep their entry and are passed over, so enabling them again does
        // not change the update order.
        if (!b || !b->_enabledState || !b->_started) continue;
        try {
            if (late)
                b->LateUpdate();
            else
                b->Update();
        } catch (...) {
            Log::Exception(std::current_exception(), b);
        }
    }
    --L.walking;
    L.Compact();
}

// ---- lifecycle -------------------------------------------------------------

std::vector<Behaviour*>* Engine::AcquireScratch() {
    auto& L = *_lists;
    if (L.scratchDepth == L.scratch.size()) L.scratch.push_back(std::make_unique<std::vector<Behaviour*>>());
    auto* v = L.scratch[L.scratchDepth++].get();
    v->clear();
    return v;
}

// Lists must be released in the reverse order of acquiring them. Only the depth changes, so their
// capacity is reused.
void Engine::ReleaseScratch() { --_lists->scratchDepth; }

// The flag is set before the call, so an Awake that changes activation cannot cause a second Awake
// on the same behaviour.
void Engine::Awaken(Behaviour& b) {
    if (b._awakened || !b.IsAlive()) return;
    b._awakened = true;
    Guarded(&b, [&b] { b.Awake(); });
}

// Recomputes the effective enabled state and fires OnEnable or OnDisable only when it changes, so
// repeated calls do nothing. Being enabled needs a finished or running Awake, the behaviour's own
// flag, an active hierarchy and an object that is not being destroyed.
void Engine::RefreshEnabled(Behaviour& b) {
    if (!b.IsAlive()) return;
    GameObject& go = *b._gameObject;
    const bool desired = b._awakened && b._enabled && go._activeInHierarchy && !go._destroyed;
    if (desired == b._enabledState) return;
    b._enabledState = desired;
    if (desired) {
        // List entries are made on the first enabling only and last until ForgetBehaviour. A
        // behaviour without the matching _callbacks bit gets no entry, so its update is not
        // called.
        if (!b._everEnabled) {
            b._everEnabled = true;
            auto& L = *_lists;
            if (b._callbacks & Behaviour::kUpdate) {
                b._updateSlot = static_cast<int32_t>(L.update.size());
                L.update.push_back(&b);
            }
            if (b._callbacks & Behaviour::kLateUpdate) {
                b._lateSlot = static_cast<int32_t>(L.late.size());
                L.late.push_back(&b);
            }
        }
        if (!b._started && !b._startPending) {
            b._startPending = true;
            _lists->startPending.emplace_back(&b);
        }
        Guarded(&b, [&b] { b.OnEnable(); });
    } else {
        Guarded(&b, [&b] { b.OnDisable(); });
    }
}

// On an inactive object nothing happens yet; the behaviour is awakened when OnActiveChanged or
// ActivateBuilt turns the object active.
void Engine::OnComponentAdded(Component& component) {
    if (!component._isBehaviour) return;
    auto& b = static_cast<Behaviour&>(component);
    if (!b._gameObject->_activeInHierarchy) return;
    Awaken(b);
    RefreshEnabled(b);
}

void Engine::OnEnabledChanged(Behaviour& b) { RefreshEnabled(b); }

// Recomputes activity down the tree, collecting the behaviours of changed objects, parents before
// children. It stops where the value stays the same: a child switched off by its own flag is
// inactive whatever its parent does, so nothing below it can change.
void Engine::FlipActive(GameObject& go, bool parentActive, std::vector<Behaviour*>& out) {
    const bool value = parentActive && go._activeSelf && !go._template;
    if (value == go._activeInHierarchy) return;
    go._activeInHierarchy = value;
    for (const auto& c : go._components)
        if (c->_isBehaviour) out.push_back(static_cast<Behaviour*>(c.get()));
    for (Transform* child : go._transform->_children) FlipActive(child->gameObject(), value, out);
}

void Engine::OnActiveChanged(GameObject& root) {
    Transform* parent = root._transform->_parent;
    const bool parentActive = !parent || parent->gameObject()._activeInHierarchy;
    if ((parentActive && root._activeSelf && !root._template) == root._activeInHierarchy) return;
    auto* list = AcquireScratch();
    // Flags of the whole affected subtree first, then the callbacks.
    FlipActive(root, parentActive, *list);
    // All Awakes come before the first OnEnable, so an OnEnable can rely on its neighbours being
    // awakened. The state is checked again for each entry because an earlier Awake may have
    // destroyed or deactivated its object.
    for (size_t i = 0; i < list->size(); ++i) {
        Behaviour* b = (*list)[i];
        if (b->IsAlive() && b->_gameObject->_activeInHierarchy) Awaken(*b);
    }
    for (size_t i = 0; i < list->size(); ++i) RefreshEnabled(*(*list)[i]);
    ReleaseScratch();
}

// ---- objects -----------------------------------------------------------------

GameObject& Engine::CreateGameObject(std::string name, Scene* scene) {
    auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    return Adopt(std::move(go), scene);
}

// Takes ownership and stores the index in owned as the object's slot, which DestroyNow needs to
// find it. Only an object without a parent is given a scene here, the active one if none was
// passed.
GameObject& Engine::Adopt(std::unique_ptr<GameObject> object, Scene* scene) {
    auto& L = *_lists;
    GameObject& go = *object;
    go._slot = static_cast<int32_t>(L.owned.size());
    L.owned.push_back(std::move(object));
    if (!go._transform->_parent) {
        go._scene = scene ? scene : &_scenes->GetActiveScene();
        go._scene->AddRoot(&go);
    }
    return go;
}

// Sets the scene on children as well as roots, unlike Adopt. Behaviours are awakened separately,
// by ActivateBuilt.
void Engine::AdoptBuilt(std::vector<std::unique_ptr<GameObject>>& objects, Scene* scene) {
    auto& L = *_lists;
    if (!scene) scene = &_scenes->GetActiveScene();
    for (auto& object : objects) {
        GameObject& go = *object;
        go._slot = static_cast<int32_t>(L.owned.size());
        go._scene = scene;
        if (!go._transform->_parent) scene->AddRoot(&go);
        L.owned.push_back(std::move(object));
    }
    objects.clear();
}

// Flips every root before the first Awake, so behaviours in one built tree already see the other
// trees as active.
void Engine::ActivateBuilt(const std::vector<GameObject*>& roots) {
    auto* list = AcquireScratch();
    for (GameObject* root : roots) {
        Transform* parent = root->_transform->_parent;
        FlipActive(*root, !parent || parent->gameObject()._activeInHierarchy, *list);
    }
    for (size_t i = 0; i < list->size(); ++i) {
        Behaviour* b = (*list)[i];
        if (b->IsAlive() && b->_gameObject->_activeInHierarchy) Awaken(*b);
    }
    for (size_t i = 0; i < list->size(); ++i) RefreshEnabled(*(*list)[i]);
    ReleaseScratch();
}

void Engine::LoadContent(const std::string& directory) {
    // Loaded in full before SetContent drops the old content, so a load that throws leaves the
    // current content in place.
    auto content = Content::Load(*this, directory);
    SetContent(std::move(content));
    _content->EnableAssets();
}

void Engine::SetContent(std::unique_ptr<Content> content) {
    if (_content) _content->DisableAssets();
    _content = std::move(content);
    if (_content) _localization->SetTables(_content->locales(), _content->stringTables());
}

size_t Engine::ObjectCount() const { return _lists->owned.size(); }

// Reads the object's own flag only: a child or component of a queued object gives false unless it
// was queued itself.
bool Engine::IsPendingDestroy(const Object* object) const {
    if (auto* go = dynamic_cast<const GameObject*>(object)) return go->_destroyQueued;
    if (auto* c = dynamic_cast<const Component*>(object)) return c->_destroyQueued;
    return false;
}

// Only queues the object; callbacks run in the destroy pass. The _destroyQueued flag keeps a
// second request from adding another entry.
void Engine::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->_destroyQueued) return;
        go->_destroyQueued = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Warning("Destroying a Transform is not allowed; destroy its GameObject instead.", c);
            return;
        }
        if (c->_destroyQueued) return;
        c->_destroyQueued = true;
    } else {
        Log::Warning("Destroy: " + object->name() + " is not a scene object.", object);
        return;
    }
    _lists->destroyPending.emplace_back(object);
}

// Callbacks and detaching happen at once, but the memory still waits in the graveyard for the next
// FreeReleased.
void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Warning("Destroying a Transform is not allowed; destroy its GameObject instead.", object);
        return;
    }
    DestroyNow(object);
}

void Engine::RunDestroyPass() {
    auto& L = *_lists;
    // Destroys requested by destroy callbacks join this pass.
    while (!L.destroyPending.empty()) {
        // Swapped so that callbacks append to the other, empty list; the outer loop then takes up
        // what they added.
        L.destroyWalk.swap(L.destroyPending);
        for (auto& ref : L.destroyWalk)
            if (Object* o = ref.Get()) DestroyNow(o);
        L.destroyWalk.clear();
    }
    FreeReleased();
}

void Engine::FreeReleased() {
    auto& L = *_lists;
    // Memory goes only after every callback of the pass has run.
    L.deadComponents.clear();
    L.deadObjects.clear();
}

// OnDisable runs only if the behaviour was enabled and OnDestroy only if it was awakened, so one
// whose object was never active gets neither.
void Engine::RunComponentDestroyCallbacks(Component& c) {
    if (!c._isBehaviour) return;
    auto& b = static_cast<Behaviour&>(c);
    // Once only: a callback may destroy a component whose callbacks have already run.
    if (b._destroyCallbacksRun) return;
    b._destroyCallbacksRun = true;
    if (b._enabledState) {
        b._enabledState = false;
        Guarded(&b, [&b] { b.OnDisable(); });
    }
    if (b._awakened) Guarded(&b, [&b] { b.OnDestroy(); });
}

// Nulls the entries instead of erasing them, since a walk may be in progress; the caller runs
// Compact afterwards.
void Engine::ForgetBehaviour(Component& c) {
    if (!c._isBehaviour) return;
    auto& b = static_cast<Behaviour&>(c);
    auto& L = *_lists;
    if (b._updateSlot >= 0) {
        L.update[static_cast<size_t>(b._updateSlot)] = nullptr;
        b._updateSlot = -1;
        L.holes = true;
    }
    if (b._lateSlot >= 0) {
        L.late[static_cast<size_t>(b._lateSlot)] = nullptr;
        b._lateSlot = -1;
        L.holes = true;
    }
}

void Engine::CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root._transform->_children) CollectTree(child->gameObject(), out);
}

void Engine::DestroyNow(Object* object) {
    auto& L = *_lists;
    if (auto* c = dynamic_cast<Component*>(object)) {
        GameObject& go = *c->_gameObject;
        RunComponentDestroyCallbacks(*c);
        if (!c->IsAlive()) return;  // a callback destroyed it already
        // Its object is going: that destroy walks the component list and frees it with the rest.
        if (go._destroyed) return;
        ForgetBehaviour(*c);
        c->MarkDestroyed();
        auto it = std::find_if(go._components.begin(), go._components.end(),
                               [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        if (it != go._components.end()) {
            L.deadComponents.push_back(std::move(*it));
            go._components.erase(it);
        }
        L.Compact();
        return;
    }
    auto* root = dynamic_cast<GameObject*>(object);
    if (!root || root->_destroyed) return;

    std::vector<GameObject*> tree;  // destruction is rare; a local list keeps this reentrant
    CollectTree(*root, tree);
    // Marked across the whole tree before any callback. A callback that destroys another member
    // then returns early, and RefreshEnabled can no longer enable anything in the tree.
    for (GameObject* go : tree) go->_destroyed = true;
    // OnDisable (if enabled) and OnDestroy for every awakened behaviour of the subtree.
    for (GameObject* go : tree)
        for (size_t i = 0; i < go->_components.size(); ++i) RunComponentDestroyCallbacks(*go->_components[i]);
    // Objects attached below the tree by those callbacks go with it.
    {
        std::vector<GameObject*> now;
        CollectTree(*root, now);
        for (GameObject* go : now)
            if (!go->_destroyed && go->IsAlive()) DestroyNow(go);
    }
    // Then the whole subtree reads as dead.
    for (GameObject* go : tree) {
        for (const auto& c : go->_components) {
            ForgetBehaviour(*c);
            c->MarkDestroyed();
        }
        go->MarkDestroyed();
    }
    // Detach the root (and anything a callback moved out of the tree); the subtree moves to
    // the graveyard, freed after the pass.
    for (GameObject* go : tree) {
        Transform* parent = go->_transform->_parent;
        // Members still below the root keep their parent links and go with it. One that a callback
        // moved under a living parent must be detached, or that parent would keep a pointer to a
        // freed child.
        if (go == root || (parent && !parent->gameObject()._destroyed)) go->_transform->DetachFromParent();
        if (!go->_transform->_parent && go->_scene) go->_scene->RemoveRoot(go);
    }
    for (GameObject* go : tree) {
        // Removes by swapping with the last entry, so no other slots change. Taking B out of [A,
        // B, C, D] gives D slot 1 and leaves [A, D, C]. If the object is itself last, the swap
        // does nothing.
        const auto slot = static_cast<size_t>(go->_slot);
        auto& last = L.owned.back();
        last->_slot = static_cast<int32_t>(slot);
        std::swap(L.owned[slot], last);
        L.deadObjects.push_back(std::move(L.owned.back()));
        L.owned.pop_back();
        go->_slot = -1;
    }
    L.Compact();
}

void Engine::DestroyAll() {
    auto& L = *_lists;
    // Roots only: each takes its subtree along.
    while (!L.owned.empty()) {
        // The search starts over each round, because DestroyNow reorders owned and callbacks may
        // have created more objects.
        GameObject* root = nullptr;
        for (auto& go : L.owned)
            if (!go->_transform->_parent) {
                root = go.get();
                break;
            }
        if (!root) root = L.owned.front().get();
        DestroyNow(root);
    }
    L.destroyPending.clear();
    FreeReleased();
}

}  // namespace engine
