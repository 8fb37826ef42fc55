#pragma once
// A squash-and-stretch of its object on every command: 0.3 s, ending at scale (1, 1, 1). A new
// command drops the running bounce and starts from where it was. Disabling the binding
// stops the bounce and leaves the scale at 1; destroying it stops it.
#include <memory>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingCommand.h"

namespace Core::MVVM::Bindings::Tweening {

class BindTweenBounce : public ABindingCommand<> {
public:
    void OnCommand() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<EZTween::EZQueue> _sequence;
};

}  // namespace Core::MVVM::Bindings::Tweening
