#pragma once
// A loaded scene: its root objects in order, its build index and name.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;

class Scene {
public:
    Scene() : _anchor(std::make_shared<Scene*>(this)) {}
    ~Scene() { *_anchor = nullptr; }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return _buildIndex; }
    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    int handle() const { return _handle; }
    bool isLoaded() const { return _loaded; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }
    int rootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class SceneManager;
    friend class SceneHandle;
    friend class Engine;
    friend class Transform;
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    // Every handle reads as none from now on.
    void MarkUnloaded() {
        _loaded = false;
        *_anchor = nullptr;
    }

    int _buildIndex = -1;
    std::string _name;
    std::string _path;
    int _handle = 0;
    bool _loaded = true;
    std::vector<GameObject*> _roots;
    std::shared_ptr<Scene*> _anchor;  // shared with handles; null once unloaded
};

// A scene named from outside its lifetime: reads as none once the scene is unloaded.
class SceneHandle {
public:
    SceneHandle() = default;
    SceneHandle(const Scene* scene) {
        if (scene) _anchor = scene->_anchor;
    }

    Scene* Get() const { return _anchor ? *_anchor : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    Scene& operator*() const {
        Scene* scene = Get();
        if (!scene) throw MissingReferenceError("The scene has been unloaded.");
        return *scene;
    }
    Scene* operator->() const { return &**this; }

private:
    std::shared_ptr<Scene*> _anchor;
};

}  // namespace engine
