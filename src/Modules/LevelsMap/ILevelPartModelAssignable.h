#pragma once
// A component on a plot object that needs its plot, handed over when the plot is initialised.
namespace Modules::LevelsMap {

class LevelMapPartModel;

class ILevelPartModelAssignable {
public:
    virtual ~ILevelPartModelAssignable() = default;
    virtual void Assign(LevelMapPartModel& part) = 0;
};

}  // namespace Modules::LevelsMap
