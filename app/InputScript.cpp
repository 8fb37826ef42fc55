/*
 * Turns a text of JSON lines into input events ordered by frame, then hands them out as the frames
 * go by. Load throws on the first bad line, so a script is taken whole or not at all. It expands a
 * drag into plain touch events, so Apply needs no notion of drags. Apply walks the sorted list
 * with a cursor that only moves forward: call it with rising frame numbers, and load the script
 * again to replay it.
 */
#include "InputScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "frontend/Window.h"

namespace app {

namespace {

// Longest drag a line may ask for (about half an hour at 60 frames a second).
constexpr long long kMaxDragFrames = 100000;

// A coordinate must fit a float: a larger number would be undefined to convert.
bool IsCoordinate(const nlohmann::json& v) {
    // The type test must come first, because get<double> throws on a value that is not a number.
    return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
}

bool ReadPoint(const nlohmann::json& j, glm::vec2& out) {
    // The size is checked before the elements are read: indexing a const array past its end is
    // undefined. On failure `out` keeps its old value.
    if (!j.is_array() || j.size() != 2 || !IsCoordinate(j[0]) || !IsCoordinate(j[1])) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

}  // namespace

InputScript InputScript::Load(const std::string& file) {
    // A folder opens as a stream that reads nothing: it would pass as an empty script.
    std::error_code ignored;
    // With an error code the test returns false for a missing path instead of throwing, so that
    // case reaches the open check below.
    if (std::filesystem::is_directory(file, ignored))
        throw std::runtime_error(file + ": the input script is a folder, not a file");
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file + ": cannot read the input script");
    InputScript script;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank lines count too, so the number in a message matches the one an editor shows.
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
        // A number written as 30.0 is a float to the parser and is refused.
        if (!j.is_object() || !j.contains("frame") || !j["frame"].is_number_integer())
            throw std::runtime_error(where + "each event needs an integer \"frame\"");
        e.frame = j["frame"].get<long long>();
        if (j.contains("touch")) {
            if (!j["touch"].is_number_integer()) throw std::runtime_error(where + "\"touch\" must be an integer id");
            e.touch = j["touch"].get<int>();
            if (e.touch < 0 || e.touch >= engine::Input::kMaxTouches)
                throw std::runtime_error(where + "\"touch\" must be 0.." + std::to_string(engine::Input::kMaxTouches - 1));
        }
        // Checked here because value() would throw the library's own type error, without the file
        // and line.
        if (j.contains("down") && !j["down"].is_boolean()) throw std::runtime_error(where + "\"down\" must be true or false");
        e.down = j.value("down", false);
        if (j.contains("drag")) {
            const auto& d = j["drag"];
            glm::vec2 from, to;
            if (!d.is_object() || !d.contains("from") || !ReadPoint(d["from"], from) || !d.contains("to") ||
                !ReadPoint(d["to"], to))
                throw std::runtime_error(where + "\"drag\" needs \"from\": [x, y] and \"to\": [x, y]");
            if (!d.contains("frames") || !d["frames"].is_number_integer() || d["frames"].get<long long>() < 1 ||
                d["frames"].get<long long>() > kMaxDragFrames)
                throw std::runtime_error(where + "\"drag\" needs \"frames\" between 1 and " + std::to_string(kMaxDragFrames));
            const long long frames = d["frames"].get<long long>();
            // Both ends are included, which makes frames + 1 events. A drag on frame 120 from y
            // 1400 to 1100 in 60 frames is at 1250 on frame 150 and at 1100 on frame 180, then
            // lifts on 181.
            for (long long i = 0; i <= frames; ++i) {
                Event step = e;
                step.frame = e.frame + i;
                step.position = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
                step.down = true;
                script._events.push_back(step);
            }
            Event up = e;
            up.frame = e.frame + frames + 1;
            up.position = to;
            up.down = false;
            script._events.push_back(up);
            continue;
        }
        // The first form that matches decides the event, in the order drag, pointer, cancel, key;
        // the rest of the line's forms are ignored.
        if (j.contains("pointer")) {
            if (!ReadPoint(j["pointer"], e.position)) throw std::runtime_error(where + "\"pointer\" must be [x, y]");
        } else if (j.value("cancel", false)) {
            e.kind = Kind::Cancel;
        } else if (j.contains("key") && j["key"].is_string()) {
            e.kind = Kind::Key;
            e.key = j["key"].get<std::string>();
        } else {
            throw std::runtime_error(where + "an event needs \"pointer\", \"drag\", \"cancel\" or \"key\"");
        }
        script._events.push_back(std::move(e));
    }
    // A drag's events reach past the frames of the lines after it, so even a script written in
    // order needs sorting. The sort is stable so that a press and a release on one frame keep
    // their written order.
    std::stable_sort(script._events.begin(), script._events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::Apply(long long frame, engine::Input& input, frontend::Window* window) {
    // The test is <= and not ==, so events dated before the first call, such as frame 0, are
    // queued late rather than blocking the cursor.
    while (_next < _events.size() && _events[_next].frame <= frame) {
        const Event& e = _events[_next++];
        switch (e.kind) {
            // The mouse's touch travels as the window's own mouse events in a window.
            case Kind::Touch:
                if (window && e.touch == 0)
                    window->PostPointer(e.down, e.position);
                else
                    input.QueueTouch(e.touch, e.down, e.position);
                break;
            case Kind::Cancel: input.QueueCancel(e.touch); break;
            case Kind::Key: input.QueueKey(e.key, e.down); break;
        }
    }
}

}  // namespace app
