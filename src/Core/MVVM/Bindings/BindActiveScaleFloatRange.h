#pragma once
// Shows and hides its own object by scaling it to (1, 1, 1) or to nothing over `duration`,
// after `delay`, by whether the value is in the `condition` range (see DisplayAnimation).
#include <cstdint>
#include <memory>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingData.h"
#include "Core/Utils/ComparisonRange.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindActiveScaleFloatRange : public ABindingData<float> {
public:
    Utils::ComparisonRange<float> condition;
    float delay = 0;
    float duration = 0.3f;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const float& value) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<EZTween::EZQueue> _sequence;
    bool _target = false;
};

}  // namespace Core::MVVM::Bindings
