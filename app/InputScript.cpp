#include "InputScript.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Input.h"

namespace app {

InputScript InputScript::Load(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file + ": cannot read the input script");
    InputScript script;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const std::string where = file + ":" + std::to_string(number) + ": ";
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(line);
        } catch (const std::exception& e) {
            throw std::runtime_error(where + "invalid JSON");
        }
        Event e;
        if (!j.is_object() || !j.contains("frame") || !j["frame"].is_number_integer())
            throw std::runtime_error(where + "each event needs an integer \"frame\"");
        e.frame = j["frame"].get<long long>();
        e.down = j.value("down", false);
        if (j.contains("pointer")) {
            const auto& p = j["pointer"];
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                throw std::runtime_error(where + "\"pointer\" must be [x, y]");
            e.pointer = true;
            e.position = {p[0].get<float>(), p[1].get<float>()};
        } else if (j.contains("key") && j["key"].is_string()) {
            e.key = j["key"].get<std::string>();
        } else {
            throw std::runtime_error(where + "an event needs \"pointer\" or \"key\"");
        }
        script._events.push_back(std::move(e));
    }
    std::stable_sort(script._events.begin(), script._events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::Apply(long long frame, engine::Input& input) {
    while (_next < _events.size() && _events[_next].frame <= frame) {
        const Event& e = _events[_next++];
        if (e.pointer)
            input.QueuePointer(e.down, e.position);
        else
            input.QueueKey(e.key, e.down);
    }
}

}  // namespace app
