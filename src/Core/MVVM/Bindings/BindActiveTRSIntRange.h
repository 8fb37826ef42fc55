#pragma once
// Shows and hides its own object by moving, turning and scaling it between its shown pose
// (origin, no rotation, scale 1) and the authored off pose, after `delay`, over `duration`
// along `curve`, by whether the value is in the `condition` range (see DisplayAnimation).
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingData.h"
#include "Core/Utils/ComparisonRange.h"
#include "engine/AnimationCurve.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindActiveTRSIntRange : public ABindingData<int32_t> {
public:
    Utils::ComparisonRange<int32_t> condition;
    float delay = 0;
    float duration = 0.3f;
    glm::vec3 offTranslation{0.0f};
    glm::vec3 offRotation{0.0f};  // Euler degrees
    glm::vec3 offScale{0.0f};
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const int32_t& value) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<EZTween::EZQueue> _sequence;
    bool _target = false;
};

}  // namespace Core::MVVM::Bindings
