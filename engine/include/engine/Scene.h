#pragma once
// A loaded scene: its root objects in order, its build index and name.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    int buildIndex() const { return _buildIndex; }
    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    int handle() const { return _handle; }
    bool isLoaded() const { return _loaded; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }
    int rootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class SceneManager;
    friend class Engine;
    friend class Transform;
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);

    int _buildIndex = -1;
    std::string _name;
    std::string _path;
    int _handle = 0;
    bool _loaded = true;
    std::vector<GameObject*> _roots;
};

}  // namespace engine
