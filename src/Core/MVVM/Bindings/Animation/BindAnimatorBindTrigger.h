#pragma once
// Sets the animator trigger named `parameter` on every command, on the Animator of its own
// object (added when missing).
#include <string>

#include "Core/MVVM/ABindingCommand.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Animation {

class BindAnimatorBindTrigger : public ABindingCommand<> {
public:
    std::string parameter;

    void Fields(engine::FieldVisitor& v) override;
    void OnCommand() override;
};

}  // namespace Core::MVVM::Bindings::Animation
