#pragma once
// Light: a directional light shining along its object's forward axis.
#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"

namespace engine {

enum class LightType : int32_t { Directional = 1 };
template <>
struct EnumNames<LightType> {
    static constexpr EnumName values[] = {{"Directional", 1}};
};

class Light final : public Behaviour {
public:
    LightType type = LightType::Directional;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;

    glm::vec3 direction() const;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
