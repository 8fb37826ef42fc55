#pragma once
// A one-time pile of money lying in its own coin stack. When created it fills the stack with
// `count`, unless its node shows the pile was taken in an earlier run (level above 0): then it is
// gone at once. Once the stack is emptied the node rises (stored) and the pile's object goes 1 s
// of game time later.
#include <cstdint>

#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Progression/VMNodeProvider.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Modules::Looting {

class ModelLootPile : public Progression::VMNodeProvider {
public:
    int32_t count = 0;
    engine::Ref<ModelLootableBatch> batch;
    bool Done = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    engine::Task<> RemoveLater();
};

}  // namespace Modules::Looting
