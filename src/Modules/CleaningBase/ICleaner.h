/*
 * Lets the area and the robot's states work on a robot without its concrete type: the states steer
 * its agent along its path, and the flags and commands report what it is doing.
 */
#pragma once
// A cleaner robot of a cleaning area as its states, zone and display see it.
#include <vector>

#include <glm/vec3.hpp>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
namespace Modules::Boosters {
class BoosterDefinition;
}
namespace Modules::Navigation {
class NavMeshAgentExtended;
}

namespace Modules::CleaningBase {

class IServiceCleaning;
class NodePointsPath;
class ProgressionPointsPath;

class ICleaner {
public:
    virtual ~ICleaner() = default;

    virtual glm::vec3 DefaultPosition() const = 0;
    virtual glm::vec3 RotationOnAwait() const = 0;
    virtual Navigation::NavMeshAgentExtended& Agent() = 0;
    virtual NodePointsPath& Path() = 0;
    // May be null, which BoosterActive treats as not running. The method hides the class of the
    // same name in here, hence the Boosters:: prefix.
    virtual Boosters::BoosterDefinition* BoosterDefinition() const = 0;
    virtual Core::MVVM::ObservableData<bool>& IsCleaning() = 0;
    // Set by the area's EnterManual, cleared by ManualCleaningState when the area is cleaned.
    virtual Core::MVVM::ObservableData<bool>& IsManualCleaning() = 0;
    virtual Core::MVVM::ObservableData<bool>& IsTriggerEnabled() = 0;
    virtual Core::MVVM::ObservableCommand<>& ManualCleaningStarted() = 0;
    virtual Core::MVVM::ObservableCommand<>& ManualCleaningCompleted() = 0;
    // Called from the area's Awake before the area is registered, so use the given service and
    // don't resolve it.
    virtual void Init(const std::vector<engine::Ref<ProgressionPointsPath>>& paths, IServiceCleaning& service) = 0;

    // The robot's transform.
    virtual engine::Transform& Tf() = 0;
    // Whether the robot's booster runs now.
    bool BoosterActive() const;
};

}  // namespace Modules::CleaningBase
