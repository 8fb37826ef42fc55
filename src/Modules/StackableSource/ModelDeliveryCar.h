#pragma once
// A delivery truck in an endless cycle that feeds a source: from its node's first positive level
// the source is muted, and after a random initial delay the truck drives in, the gate opens, the
// truck opens and the source produces for `workTime`, the truck closes, the gate closes and the
// truck drives away; DeliveryTimerLabel and DeliveryTimerFill count down to the next docking.
// All times are real time (tween steps). A car with `moveDuration` below 1 or without a source
// fails its scene's load, naming the field.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/VMNodeProvider.h"
#include "Modules/StackableSource/ComponentStackableSource.h"
#include "engine/Transform.h"

namespace Modules::StackableSource {

class ModelDeliveryCar : public Progression::VMNodeProvider {
public:
    float initialDelaySpread = 5;
    engine::Ref<ComponentStackableSource> source;
    float workTime = 10;
    glm::vec3 outPos{0.0f};
    int32_t moveDuration = 5;
    engine::Ref<engine::Transform> car;

    ::Core::MVVM::ObservableData<bool> TruckOpen{false};
    ::Core::MVVM::ObservableData<bool> GateOpen{false};
    ::Core::MVVM::ObservableData<std::string> DeliveryTimerLabel{std::string()};
    ::Core::MVVM::ObservableData<float> DeliveryTimerFill{0.0f};

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnLevel(const int32_t& level);
    bool Running() const { return _sequence != nullptr; }

private:
    void Drive(float linear, bool arriving);
    void SetMuted(bool muted);

    std::shared_ptr<::Core::EZTween::EZQueue> _sequence;
    int64_t _shownSeconds = -1;
};

}  // namespace Modules::StackableSource
