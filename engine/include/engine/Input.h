#pragma once
// Input sampled once per frame: the pointer, touches and keys. Front ends (the window, a
// scripted replay, a test) queue the events of the coming frame; Sample() applies them.
#include <string>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Front-end side: the state of the coming frame.
    void QueuePointer(bool down, glm::vec2 position);
    void QueueKey(const std::string& key, bool down);

    // Engine side: called at step 2 of the frame.
    void Sample();

    // Game side.
    bool GetMouseButton(int button = 0) const { return button == 0 && _pointerDown; }
    bool GetMouseButtonDown(int button = 0) const { return button == 0 && _pointerDown && !_pointerWasDown; }
    bool GetMouseButtonUp(int button = 0) const { return button == 0 && !_pointerDown && _pointerWasDown; }
    glm::vec2 mousePosition() const { return _pointer; }
    int touchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }
    bool GetKey(const std::string& key) const { return _keys.count(key) > 0; }
    bool GetKeyDown(const std::string& key) const { return _keys.count(key) > 0 && _previousKeys.count(key) == 0; }
    bool GetKeyUp(const std::string& key) const { return _keys.count(key) == 0 && _previousKeys.count(key) > 0; }

private:
    bool _queuedPointerDown = false;
    glm::vec2 _queuedPointer{0.0f};
    std::unordered_set<std::string> _queuedKeys;

    bool _pointerDown = false;
    bool _pointerWasDown = false;
    glm::vec2 _pointer{0.0f};
    std::vector<Touch> _touches;
    std::unordered_set<std::string> _keys;
    std::unordered_set<std::string> _previousKeys;
};

}  // namespace engine
