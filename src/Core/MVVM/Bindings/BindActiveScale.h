#pragma once
// Shows and hides its own object by scaling it to (1, 1, 1) or to nothing over `duration`
// (target = value XOR `invert`), with an optional particle burst at each show (`fxShow`) and
// hide (`fxHide`). The object stays active while it animates and takes the target state at the
// end (see DisplayAnimation).
#include <memory>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace Core::MVVM::Bindings {

class BindActiveScale : public ABindingData<bool> {
public:
    bool invert = false;
    float duration = 0.3f;
    engine::Ref<engine::ParticleSystem> fxShow;
    engine::Ref<engine::ParticleSystem> fxHide;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const bool& value) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<EZTween::EZQueue> _sequence;
    bool _target = false;
};

}  // namespace Core::MVVM::Bindings
