/*
 * Fills the component's own object with a grid of copies of one template. Create empties the
 * object through Clear, then instantiates row by row, applying the switched-on random variations
 * to each copy. Since the cells are plain children and no separate list of them is kept, Clear
 * works on whatever children the object has.
 */
#include "Core/Utils/GridCreator.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::Utils::GridCreator, "GridCreator");

namespace Core::Utils {

namespace {
// The range's x is the lower end and y the upper; equal ends give a constant.
float Draw(const glm::vec2& range) { return engine::Random::Range(range.x, range.y); }
}  // namespace

void GridCreator::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v.Field("_prefab", _prefab);
    v.Field("_rows", _rows);
    v.Field("_columns", _columns);
    v.Field("_cellSize", _cellSize);
    v.Field("_spacing", _spacing);
    v.Field("_randomRotation", _randomRotation);
    v.Field("_minMaxRotationX", _minMaxRotationX);
    v.Field("_minMaxRotationY", _minMaxRotationY);
    v.Field("_minMaxRotationZ", _minMaxRotationZ);
    v.Field("_randomScale", _randomScale);
    v.Field("_minMaxScaleX", _minMaxScaleX);
    v.Field("_minMaxScaleY", _minMaxScaleY);
    v.Field("_minMaxScaleZ", _minMaxScaleZ);
    v.Field("_randomOffset", _randomOffset);
    v.Field("_minMaxOffsetX", _minMaxOffsetX);
    v.Field("_minMaxOffsetY", _minMaxOffsetY);
    v.Field("_minMaxOffsetZ", _minMaxOffsetZ);
}

void GridCreator::Create() {
    // Clearing comes before the template check, so a missing template, or a row or column count of
    // zero or less, still leaves the object empty.
    Clear();
    const engine::GameObject* prefab = _prefab.Get();
    if (!prefab) {
        engine::Log::Warning("GridCreator has no template", &gameObject());
        return;
    }
    // Distance between cell origins: with size 1 and spacing 0.1, row 2, column 3 lands at (3.3,
    // 0, 2.2) before any offset.
    const float pitch = _cellSize + _spacing;
    for (int32_t r = 0; r < _rows; ++r) {
        for (int32_t c = 0; c < _columns; ++c) {
            engine::GameObject& cell = engine::Instantiate(*prefab, &transform());
            cell.setName(engine::Format("Cell_{0}_{1}", r, c));
            engine::Transform& t = cell.transform();
            glm::vec3 position(static_cast<float>(c) * pitch, 0.0f, static_cast<float>(r) * pitch);
            if (_randomRotation) {
                const glm::vec3 degrees(Draw(_minMaxRotationX), Draw(_minMaxRotationY), Draw(_minMaxRotationZ));
                t.SetLocalEulerAngles(degrees);
            }
            if (_randomScale)
                t.SetLocalScale({Draw(_minMaxScaleX), Draw(_minMaxScaleY), Draw(_minMaxScaleZ)});
            // The offset is added to the grid position, so it shifts this cell only and never
            // accumulates along a row.
            if (_randomOffset)
                position += glm::vec3(Draw(_minMaxOffsetX), Draw(_minMaxOffsetY), Draw(_minMaxOffsetZ));
            t.SetLocalPosition(position);
        }
    }
}

void GridCreator::Clear() {
    // The children are collected first because immediate destruction would change the child list
    // while it is being walked.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : transform().children()) children.push_back(&child->gameObject());
    for (engine::GameObject* child : children) engine::Engine::Current().DestroyImmediate(child);
}

}  // namespace Core::Utils
