#pragma once
// A scripted list of touches and keys, one JSON object a line:
//   {"frame": 30, "pointer": [540, 960], "down": true}            touch 0 (the mouse)
//   {"frame": 30, "touch": 1, "pointer": [200, 300], "down": true} another finger, by id 0..9
//   {"frame": 45, "touch": 1, "cancel": true}                      the system took the touch
//   {"frame": 90, "key": "space", "down": false}
//   {"frame": 120, "drag": {"from": [540, 1400], "to": [540, 1100], "frames": 60}}
// A drag (optionally with "touch") goes down at `from` on its frame, moves in equal steps to
// reach `to` `frames` frames later, and lifts there on the frame after. Positions are pixels of
// the screen, origin bottom-left (1080 x 1920 headless).
// Each event is queued on the engine's input just before its frame runs (in a window, touch 0
// as the window's mouse events, in whole pixels).
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Input;
}
namespace frontend {
class Window;
}

namespace app {

class InputScript {
public:
    // Throws std::runtime_error naming the file and line on a bad script.
    static InputScript Load(const std::string& file);
    // Queues the events of frame `frame` (1-based, as the engine counts). With a window, pointer
    // events are posted to it as mouse events and reach the input through its event handling.
    void Apply(long long frame, engine::Input& input, frontend::Window* window = nullptr);

private:
    enum class Kind { Touch, Cancel, Key };
    struct Event {
        long long frame = 0;
        Kind kind = Kind::Touch;
        int touch = 0;
        glm::vec2 position{0.0f};
        std::string key;
        bool down = false;
    };
    std::vector<Event> _events;  // sorted by frame
    size_t _next = 0;
};

}  // namespace app
