#pragma once
// Writes one rotation to every billboard of the list, on the job workers.
#include <glm/gtc/quaternion.hpp>

#include "engine/Jobs/TransformAccess.h"
#include "engine/Jobs/TransformAccessArray.h"

namespace Modules::ViewpointSystem {

struct LookCameraJob : engine::IJobParallelForTransform {
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Execute(int, engine::TransformAccess transform) const { transform.SetRotation(Rotation); }
};

}  // namespace Modules::ViewpointSystem
