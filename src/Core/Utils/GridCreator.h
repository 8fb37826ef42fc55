#pragma once
// An authoring helper: lays copies of one template out in a grid of rows and columns under its
// own object ("Cell_{row}_{column}", cell size plus spacing apart along x and z), each with an
// optional random rotation, scale and offset drawn from its ranges (ends included). Create first
// clears what a previous Create made; nothing in the game calls these.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Core::Utils {

class GridCreator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _prefab;
    int32_t _rows = 0;
    int32_t _columns = 0;
    float _cellSize = 1.0f;
    float _spacing = 0.1f;
    bool _randomRotation = false;
    glm::vec2 _minMaxRotationX{0.0f, 0.0f};
    glm::vec2 _minMaxRotationY{0.0f, 360.0f};
    glm::vec2 _minMaxRotationZ{0.0f, 0.0f};
    bool _randomScale = false;
    glm::vec2 _minMaxScaleX{1.0f, 1.0f};
    glm::vec2 _minMaxScaleY{1.0f, 1.0f};
    glm::vec2 _minMaxScaleZ{1.0f, 1.0f};
    bool _randomOffset = false;
    glm::vec2 _minMaxOffsetX{-0.1f, 0.1f};
    glm::vec2 _minMaxOffsetY{-0.1f, 0.1f};
    glm::vec2 _minMaxOffsetZ{-0.1f, 0.1f};

    void Fields(engine::FieldVisitor& v) override;

    void Create();
    void Clear();
};

}  // namespace Core::Utils
