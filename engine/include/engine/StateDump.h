#pragma once
// The state of a run as one JSON document, for scripted-run tests that look at what is neither
// stored nor logged:
//   {"frame": 300, "time": 5.0, "locale": "en",
//    "scenes": [{"name": "Level1", "buildIndex": 1, "objects": [
//      {"path": "Restaurant/Counter", "name": "Counter", "layer": 0, "tag": "Untagged",
//       "position": [x, y, z], "rotation": [Euler degrees], "scale": [lossy x, y, z],
//       "components": [{"type": "BoxCollider", "fields": {...authored fields...}}, ...]}, ...]}]}
// Every object active in the hierarchy of every loaded scene (objects kept across loads under
// the scene "DontDestroyOnLoad"), in hierarchy order; only enabled components. References in
// fields read {"asset": id}, {"template": name}, {"object": path} or
// {"component": type, "object": path}.
//
// The engine knows nothing of game types: a StateDumpExtension adds to each component's entry
// (the game lists its view models' observables there).
#include <filesystem>
#include <span>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class Engine;

class StateDumpExtension {
public:
    virtual ~StateDumpExtension() = default;
    // Adds keys to `entry`, the component's object in the dump.
    virtual void DumpComponent(Component& component, nlohmann::json& entry) = 0;
};

nlohmann::json DumpState(Engine& engine, std::span<StateDumpExtension* const> extensions = {});
// Writes DumpState to `file` (through a temporary beside it); throws std::runtime_error naming
// the file when it cannot be written.
void WriteStateDump(Engine& engine, const std::filesystem::path& file,
                    std::span<StateDumpExtension* const> extensions = {});

}  // namespace engine
