#pragma once
// BindTweenBounce for a command with an integer: bounces only when it equals `_condition`.
#include <cstdint>
#include <memory>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingCommand.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Tweening {

class BindTweenBounceInt : public ABindingCommand<int32_t> {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnCommand(const int32_t& value) override;
    void OnDisable() override;
    void OnDestroy() override;

    int32_t _condition = 0;

private:
    std::shared_ptr<EZTween::EZQueue> _sequence;
};

}  // namespace Core::MVVM::Bindings::Tweening
