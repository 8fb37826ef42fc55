#include "engine/Input.h"

namespace engine {

void Input::QueuePointer(bool down, glm::vec2 position) {
    _queuedPointerDown = down;
    _queuedPointer = position;
}

void Input::QueueKey(const std::string& key, bool down) {
    if (down)
        _queuedKeys.insert(key);
    else
        _queuedKeys.erase(key);
}

void Input::Sample() {
    _pointerWasDown = _pointerDown;
    _pointerDown = _queuedPointerDown;
    _pointer = _queuedPointer;
    // The pointer stands for the first touch.
    if (_pointerDown || _pointerWasDown) {
        if (_touches.empty()) _touches.emplace_back();
        Touch& t = _touches.front();
        t.position = _pointer;
        t.phase = !_pointerDown ? TouchPhase::Ended : (!_pointerWasDown ? TouchPhase::Began : TouchPhase::Moved);
    } else {
        _touches.clear();
    }
    // Copies only on change, so steady frames allocate nothing.
    if (_previousKeys != _keys) _previousKeys = _keys;
    if (_keys != _queuedKeys) _keys = _queuedKeys;
}

}  // namespace engine
