#pragma once
// The robot rests: back to its parking spot, then the offer zone shows and the robot turns to
// its resting facing.
#include <glm/gtc/quaternion.hpp>

#include "Modules/CleaningBase/ICleaner.h"
#include "engine/Object.h"
#include "engine/State.h"

namespace Modules::CleaningBase {
class IServiceCleaning;
}

namespace Modules::CleaningBase::States {

class AwaitingState : public engine::State<ICleaner> {
public:
    AwaitingState(ICleaner& cleaner, IServiceCleaning& service, glm::vec3 rotationOnAwait, float lerpSpeed);

    void OnEnter() override;
    void OnRun() override;
    void OnExit() override;

private:
    engine::Ref<IServiceCleaning> _serviceCleaning;
    glm::quat _rotationOnAwait;
    float _lerpSpeed;
};

}  // namespace Modules::CleaningBase::States
