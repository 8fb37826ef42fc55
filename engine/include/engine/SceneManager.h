#pragma once
// The loaded scenes, the active scene and the scene that survives loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Wait.h"

namespace engine {

class Engine;
class GameObject;

struct SceneLoadState {
    int buildIndex = -1;
    bool byPath = false;  // LoadSceneFileAsync: a scene file outside the build list
    std::string path;
    bool isDone = false;
    float progress = 0;
    SceneHandle scene;  // none when the index was refused or the scene has been unloaded since
    std::string error;  // empty on success
};

// A scene load in flight. Awaitable: `co_await engine.scenes().LoadSceneAsync(2);`
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::shared_ptr<SceneLoadState> state) : _state(std::move(state)) {}
    bool isDone() const { return _state->isDone; }
    float progress() const { return _state->progress; }
    SceneHandle scene() const { return _state->scene; }
    const std::string& error() const { return _state->error; }
    auto operator co_await() const { return WaitForDone(*_state); }

private:
    std::shared_ptr<SceneLoadState> _state;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    Scene& GetActiveScene() const { return *_active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }
    int sceneCount() const { return static_cast<int>(_scenes.size()); }
    Scene& GetSceneAt(int index) const { return *_scenes.at(static_cast<size_t>(index)); }
    // An empty loaded scene.
    Scene& CreateScene(std::string name, int buildIndex = -1);
    // Moves the object's root into the scene that survives loads.
    void DontDestroyOnLoad(GameObject& object);
    Scene& survivorScene() const { return *_survivors; }

    // Replaces every loaded scene with the scene of that build index (objects marked to
    // survive loads stay). An index the build does not list fails the load and unloads nothing. The load runs at the start of the next frame's update point: the old
    // scenes' objects are destroyed (OnDisable, OnDestroy), the new scene's objects get Awake
    // then OnEnable in file order, it becomes the active scene, and tasks awaiting the load
    // resume in that same update point. Start of the new objects follows at the next frame.
    SceneLoadOperation LoadSceneAsync(int buildIndex);
    // The same for a scene file of the content folder that the build list leaves out, by its
    // path in the folder ("scenes/Bench.json"); its scene has build index -1. A path that names
    // no scene file there fails the load and unloads nothing.
    SceneLoadOperation LoadSceneFileAsync(std::string path);
    // Engine side: runs the loads requested so far.
    void ProcessLoads();
    bool isLoading() const { return !_pending.empty(); }

private:
    friend class Engine;
    Engine& _engine;
    std::vector<std::unique_ptr<Scene>> _scenes;  // loaded scenes, load order
    std::unique_ptr<Scene> _survivors;
    Scene* _active = nullptr;
    std::vector<std::shared_ptr<SceneLoadState>> _pending;
    std::vector<std::shared_ptr<SceneLoadState>> _running;
    int _nextHandle = 1;
};

}  // namespace engine
