#pragma once
// Sets the main colour of the mesh renderer's own material at `matIndex` (renderer added when
// missing; see MaterialSlot for an index outside its materials).
#include <cstdint>

#include <glm/glm.hpp>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Mesh {

class BindMeshColor : public ABindingData<glm::vec4> {
public:
    int32_t matIndex = 0;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const glm::vec4& value) override;

private:
    bool _warned = false;
};

}  // namespace Core::MVVM::Bindings::Mesh
