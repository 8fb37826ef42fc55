#pragma once
// A visitor's last state: entering it destroys the visitor.
#include "engine/Object.h"
#include "engine/StateBase.h"

namespace Modules::VisualNpc {

class ModelVisualNpc;

class DestroyNpcState : public engine::StateBase {
public:
    explicit DestroyNpcState(ModelVisualNpc& initializer);
    engine::Ref<ModelVisualNpc> Initializer;
    void OnEnter() override;
};

}  // namespace Modules::VisualNpc
