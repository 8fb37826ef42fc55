#pragma once
// Analytics record of a quest step completed: the step's scene number, its analytics step and
// the name of the step's scene object.
#include <cstdint>
#include <string>
#include <utility>

namespace Modules::QuestQueue {

class EventQuestCompleted {
public:
    EventQuestCompleted(int32_t scene, int32_t step, std::string name)
        : _scene(scene), _step(step), _name(std::move(name)) {}

    int32_t Scene() const { return _scene; }
    int32_t Step() const { return _step; }
    const std::string& Name() const { return _name; }

private:
    int32_t _scene;
    int32_t _step;
    std::string _name;
};

}  // namespace Modules::QuestQueue
