#pragma once
// Shows and hides its own object by scaling it to (1, 1, 1) or to nothing over `duration`,
// after `delay`, by whether the value is in the `condition` range (see DisplayAnimation). The
// base of the integer and float forms.
#include <memory>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingData.h"
#include "Core/MVVM/Bindings/DisplayAnimation.h"
#include "Core/Utils/ComparisonRange.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Core::MVVM::Bindings {

template <class T>
class ABindActiveScaleRange : public ABindingData<T> {
public:
    Utils::ComparisonRange<T> condition;
    float delay = 0;        // seconds before the scaling starts, >= 0
    float duration = 0.3f;  // seconds

    void Fields(engine::FieldVisitor& v) override {
        ABindingData<T>::Fields(v);
        v.Field("condition", condition);
        v.Field("delay", delay);
        v.Field("duration", duration);
    }

    void OnValue(const T& value) override {
        _target = condition.Contains(value);
        DisplayAnimation::Scale(this->gameObject(), _sequence, _target, delay, duration);
    }

    void OnDisable() override { DisplayAnimation::SettleScale(_sequence, this->transform(), _target); }

    void OnDestroy() override {
        DisplayAnimation::Stop(_sequence);
        ABindingData<T>::OnDestroy();
    }

protected:
    ABindActiveScaleRange() = default;

private:
    std::shared_ptr<EZTween::EZQueue> _sequence;
    bool _target = false;
};

}  // namespace Core::MVVM::Bindings
