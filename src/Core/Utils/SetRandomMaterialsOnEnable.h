#pragma once
// Each time it is enabled, gives its renderer the materials of one group picked at random among
// the unlocked ones; with every group locked the renderer keeps its materials.
#include <vector>

#include "Core/Utils/NodeArrayPair.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"

namespace Core::Utils {

class SetRandomMaterialsOnEnable : public engine::Behaviour {
public:
    std::vector<NodeArrayPair<engine::Ref<engine::Material>>> _randomMaterialGroups;
    engine::Ref<engine::Renderer> _renderer;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("_randomMaterialGroups", _randomMaterialGroups);
        v.Field("_renderer", _renderer);
    }

    void OnEnable() override;

private:
    std::vector<const NodeArrayPair<engine::Ref<engine::Material>>*> _unlocked;  // reused
};

}  // namespace Core::Utils
