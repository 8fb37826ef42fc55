#pragma once
// A scripted list of touches and keys, one JSON object a line:
//   {"frame": 30, "pointer": [540, 960], "down": true}
//   {"frame": 90, "key": "space", "down": false}
// Each event is queued on the engine's input just before its frame runs.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Input;
}

namespace app {

class InputScript {
public:
    // Throws std::runtime_error naming the file and line on a bad script.
    static InputScript Load(const std::string& file);
    // Queues the events of frame `frame` (1-based, as the engine counts).
    void Apply(long long frame, engine::Input& input);

private:
    struct Event {
        long long frame = 0;
        bool pointer = false;
        glm::vec2 position{0.0f};
        std::string key;
        bool down = false;
    };
    std::vector<Event> _events;  // sorted by frame
    size_t _next = 0;
};

}  // namespace app
