#pragma once
// The shared half of the horizontal and vertical groups: children in a row or a column, `spacing`
// apart. See LayoutGroup for sizes and alignment.
#include <vector>

#include <glm/glm.hpp>

#include "engine/UI/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;

    using LayoutGroup::PreferredSize;
    glm::vec2 PreferredSize(glm::vec2 ownSize) override;
    glm::vec2 MinSize(glm::vec2 ownSize) override;
    void Fields(FieldVisitor& v) override;

protected:
    void Arrange(glm::vec2 ownSize) override;
    explicit HorizontalOrVerticalLayoutGroup(int axis) : _axis(axis) {}

private:
    glm::vec2 Measure(glm::vec2 ownSize, bool minimum);
    int _axis;  // 0 a row, 1 a column
    std::vector<glm::vec2> _sizes;  // scratch: the children's sizes, reused
};

}  // namespace engine
