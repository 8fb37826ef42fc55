/*
 * Turns queued touch and key events into state that changes once per Sample call. The queue
 * methods only overwrite what is pending for a finger or key, so the last call before Sample wins.
 * Sample then advances known touches, adds new ones and derives the mouse from finger 0.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

// One touch per finger id at most, so the list never has to grow later.
Input::Input() { _touches.reserve(kMaxTouches); }

void Input::QueueTouch(int fingerId, bool down, glm::vec2 position) {
    if (fingerId < 0 || fingerId >= kMaxTouches) return;
    Queued& q = _queued[static_cast<size_t>(fingerId)];
    q.down = down;
    q.position = position;
    // A new press withdraws a pending cancel; a release leaves it, so the touch still ends as
    // Canceled.
    if (down) q.cancel = false;
}

void Input::QueueCancel(int fingerId) {
    if (fingerId < 0 || fingerId >= kMaxTouches) return;
    Queued& q = _queued[static_cast<size_t>(fingerId)];
    q.down = false;
    q.cancel = true;
}

void Input::QueueKey(const std::string& key, bool down) {
    if (down)
        _queuedKeys.insert(key);
    else
        _queuedKeys.erase(key);
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : _touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::Sample() {
    // Touches reported as ended last frame are gone now.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : _touches) {
        Queued& q = _queued[static_cast<size_t>(t.fingerId)];
        const glm::vec2 previous = t.position;
        if (q.cancel) {
            t.phase = TouchPhase::Canceled;
            q.cancel = false;
        } else {
            t.phase = !q.down ? TouchPhase::Ended : (q.position != previous ? TouchPhase::Moved : TouchPhase::Stationary);
        }
        // A canceled touch keeps its last position, which makes its delta zero; an ended one still
        // takes its final position.
        if (t.phase != TouchPhase::Canceled) t.position = q.position;
        t.deltaPosition = t.position - previous;
    }
    for (int id = 0; id < kMaxTouches; ++id) {
        Queued& q = _queued[static_cast<size_t>(id)];
        q.cancel = false;  // a cancel for a touch that never began
        if (!q.down || FindTouch(id)) continue;
        Touch t;
        t.fingerId = id;
        t.position = q.position;
        t.phase = TouchPhase::Began;
        _touches.push_back(t);
    }
    // Saved before the new state is worked out, so the two can be compared.
    _mouseWasDown = _mouseDown;
    if (const Touch* mouse = FindTouch(0)) {
        _mouse = mouse->position;
        _mouseDown = mouse->phase != TouchPhase::Ended && mouse->phase != TouchPhase::Canceled;
    } else {
        _mouseDown = false;
    }
    // Copies only on change, so steady frames allocate nothing.
    if (_previousKeys != _keys) _previousKeys = _keys;
    // Must follow the copy above; the other way round both sets would match and a new press would
    // look held.
    if (_keys != _queuedKeys) _keys = _queuedKeys;
}

}  // namespace engine
