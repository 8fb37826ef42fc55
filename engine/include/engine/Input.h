#pragma once
// Input sampled once per frame: touches, the mouse (which is touch 0) and keys. Front ends (the
// window, a scripted replay, a test) queue the state of the coming frame; Sample() turns it into
// touches with phases and deltas.
//
// Queued state is level-triggered: a touch queued down stays down, at its last queued position,
// until it is queued up (or canceled). A touch that ends or is canceled is reported for exactly one
// frame with that phase, then it is gone. Touches are listed in the order they began.
// Positions are screen pixels, origin bottom-left, y up.
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // since the previous frame; zero on Began
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static constexpr int kMaxTouches = 10;

    Input();

    // Front-end side: the state of the coming frame. Ids outside 0..kMaxTouches-1 are ignored.
    void QueueTouch(int fingerId, bool down, glm::vec2 position);
    void QueueCancel(int fingerId);
    // The mouse's primary button, as touch 0.
    void QueuePointer(bool down, glm::vec2 position) { QueueTouch(0, down, position); }
    void QueueKey(const std::string& key, bool down);

    // Engine side: called at step 2 of the frame.
    void Sample();

    // Game side.
    bool GetMouseButton(int button = 0) const { return button == 0 && _mouseDown; }
    bool GetMouseButtonDown(int button = 0) const { return button == 0 && _mouseDown && !_mouseWasDown; }
    bool GetMouseButtonUp(int button = 0) const { return button == 0 && !_mouseDown && _mouseWasDown; }
    glm::vec2 mousePosition() const { return _mouse; }
    int touchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return _touches; }
    // The touch with that id this frame, or null.
    const Touch* FindTouch(int fingerId) const;
    bool GetKey(const std::string& key) const { return _keys.count(key) > 0; }
    bool GetKeyDown(const std::string& key) const { return _keys.count(key) > 0 && _previousKeys.count(key) == 0; }
    bool GetKeyUp(const std::string& key) const { return _keys.count(key) == 0 && _previousKeys.count(key) > 0; }
    // Whether any key, pointer button or touch is held this frame.
    bool anyKey() const { return !_keys.empty() || _mouseDown || !_touches.empty(); }

private:
    struct Queued {
        bool down = false;
        bool cancel = false;
        glm::vec2 position{0.0f};
    };
    std::array<Queued, kMaxTouches> _queued{};
    std::unordered_set<std::string> _queuedKeys;

    std::vector<Touch> _touches;  // capacity kMaxTouches, never reallocated
    bool _mouseDown = false;
    bool _mouseWasDown = false;
    glm::vec2 _mouse{0.0f};
    std::unordered_set<std::string> _keys;
    std::unordered_set<std::string> _previousKeys;
};

}  // namespace engine
