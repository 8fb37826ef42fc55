#pragma once
// Implemented by components beside a BindAnimatorControllerInt that must act after it swaps
// the controller (a new controller starts from its parameter defaults).
namespace engine {
class Animator;
}

namespace Core::MVVM::Bindings::Animation::Interfaces {

class IBindAnimatorControllerReaction {
public:
    virtual ~IBindAnimatorControllerReaction() = default;
    virtual void React(engine::Animator& animator) = 0;
};

}  // namespace Core::MVVM::Bindings::Animation::Interfaces
