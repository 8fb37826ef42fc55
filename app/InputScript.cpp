#include "InputScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Input.h"

namespace app {

InputScript InputScript::Load(const std::string& file) {
    // A folder opens as a stream that reads nothing: it would pass as an empty script.
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored))
        throw std::runtime_error(file + ": the input script is a folder, not a file");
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
        if (j.contains("down")) {
            if (!j["down"].is_boolean()) throw std::runtime_error(where + "\"down\" must be true or false");
            e.down = j["down"].get<bool>();
        }
        if (j.contains("pointer")) {
            const auto& p = j["pointer"];
            auto coordinate = [](const nlohmann::json& v) {
                return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
            };
            if (!p.is_array() || p.size() != 2 || !coordinate(p[0]) || !coordinate(p[1]))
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
