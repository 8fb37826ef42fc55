#pragma once
// GridLayoutGroup: children in cells of `cellSize`, `spacing` apart, row by row from the top
// left. Columns: as many as fit the inner width (Flexible), or fixed, or as many as `constraintCount`
// rows need. Children are sized to the cell.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/UI/LayoutGroup.h"

namespace engine {

enum class GridConstraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
template <>
struct EnumNames<GridConstraint> {
    static constexpr EnumName values[] = {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};
};

class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    int32_t constraintCount = 2;

    using LayoutGroup::PreferredSize;
    glm::vec2 PreferredSize(glm::vec2 ownSize) override;
    glm::vec2 MinSize(glm::vec2 ownSize) override { return PreferredSize(ownSize); }
    void Fields(FieldVisitor& v) override;

protected:
    void Arrange(glm::vec2 ownSize) override;

private:
    int Columns(int children, float width) const;
    int CountChildren() const;
};

}  // namespace engine
