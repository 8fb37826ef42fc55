#pragma once
// Each time it is enabled, shows one of its objects picked at random among those whose node is
// unlocked and hides the others; with every node locked all stay hidden.
#include <vector>

#include "Core/Utils/NodePair.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Core::Utils {

class SetRandomObjectActiveOnEnable : public engine::Behaviour {
public:
    std::vector<NodePair<engine::Ref<engine::GameObject>>> _objects;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("_objects", _objects);
    }

    void OnEnable() override;

private:
    std::vector<const NodePair<engine::Ref<engine::GameObject>>*> _unlocked;  // reused
};

}  // namespace Core::Utils
