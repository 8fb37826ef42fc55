#pragma once
// The player carries the robot until the area is cleaned, walking at the area's speed with the
// cleaner; a second after, the robot is back at its parking spot.
//
// The player's MaxSpeed caps one frame's distance, so this state sets it every frame to the
// speed with the cleaner × the scaled frame time, and puts the earlier cap back on exit. The
// return to parking ends with the robot and touches only a registered player.
#include "Modules/CleaningBase/ICleaner.h"
#include "engine/Object.h"
#include "engine/State.h"
#include "engine/Task.h"

namespace engine {
class Transform;
class Component;
}
namespace Modules::CleaningBase {
class IServiceCleaning;
}

namespace Modules::CleaningBase::States {

class ManualCleaningState : public engine::State<ICleaner> {
public:
    ManualCleaningState(ICleaner& cleaner, IServiceCleaning& service, float moveToParkingDelay, engine::Component& owner);

    void OnEnter() override;
    void OnRun() override;
    void OnExit() override;

    // While the robot is in the player's hands (from entry until the return ends).
    bool IsCarried() const { return _carried; }
    float DefaultPlayerMaxSpeed() const { return _defaultPlayerMaxSpeed; }
    // For a robot destroyed while carried: the player's cap and holding flag back.
    void ReleasePlayer();

private:
    void OnCleaned();
    engine::Task<> ReturnToParking();

    engine::Ref<IServiceCleaning> _serviceCleaning;
    engine::Ref<engine::Component> _owner;
    float _moveToParkingDelay;
    engine::Ref<engine::Transform> _defaultParent;
    bool _parentRemembered = false;
    float _defaultPlayerMaxSpeed = 0;
    bool _inState = false;
    bool _carried = false;
};

}  // namespace Modules::CleaningBase::States
