#pragma once
// A batch whose items ride along a looping spline, scrolled late in every frame. With no
// capacity or a spline of length 0 the step between items is 0 (all at the scroll point).
#include <optional>

#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/Splines/SplineContainer.h"

namespace Modules::Stacking::Core {

class VMStackableBatchCarousel : public VMStackableBatchMulti {
public:
    engine::Ref<engine::SplineContainer> spline;
    float scrollingSpeed = 1;

    void Fields(engine::FieldVisitor& v) override;
    void LateUpdate() override;
    bool GridPos(int index, glm::vec3& position, glm::vec3& tangent, glm::vec3& normal) override;

    float SplineLength();
    float Step();
    float Offset() const { return _offset; }

protected:
    int ArrivalPlace() override { return Amount.Value(); }

private:
    std::optional<float> _splineLength;
    float _offset = 0;
};

}  // namespace Modules::Stacking::Core
