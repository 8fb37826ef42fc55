#pragma once
// LayoutGroup: places the active children (those with a RectTransform) of its element, less
// those whose enabled LayoutElement ignores layout. The base of the horizontal, vertical and
// grid groups.
//
// Children are placed from the top-left corner inside `padding`; the block of children as a whole
// is aligned by `childAlignment` in the space left over. A placed child gets top-left anchors and
// keeps its pivot. Child sizes: a child's preferred size is that of its own layout group or text,
// else its current size; `childControlWidth`/`childControlHeight` set a child's size along that
// axis (to the full inner size across the group's axis, to the preferred size along it);
// otherwise children keep their sizes.
//
// Layout runs late in every frame (LateUpdate), and at once through LayoutRebuilder. A content
// size fitter on the same element is applied first, so the group and its fitter agree in one pass.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    void Fields(FieldVisitor& v) {
        v.Field("left", left);
        v.Field("right", right);
        v.Field("top", top);
        v.Field("bottom", bottom);
    }
};

enum class TextAnchor : int32_t {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};
template <>
struct EnumNames<TextAnchor> {
    static constexpr EnumName values[] = {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
                                          {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                          {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}};
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now (the element's size read from its parents).
    void SetLayout();
    // Places the children inside an element of that size.
    void SetLayout(glm::vec2 ownSize) {
        _laidOutSize = ownSize;
        Arrange(ownSize);
    }
    // The size of the last layout (negative before the first).
    glm::vec2 laidOutSize() const { return _laidOutSize; }
    // The size the group asks for with its current children, in an element of that size.
    virtual glm::vec2 PreferredSize(glm::vec2 ownSize) = 0;
    // Same with every child at its minimum (padding and spacing only, plus nested groups' minima).
    virtual glm::vec2 MinSize(glm::vec2 ownSize) = 0;
    glm::vec2 PreferredSize();

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // A child's preferred and minimum size inside a parent of size `parentSize`, as layout sees it.
    static glm::vec2 PreferredSizeOf(RectTransform& child, glm::vec2 parentSize);
    static glm::vec2 MinSizeOf(RectTransform& child, glm::vec2 parentSize);

protected:
    virtual void Arrange(glm::vec2 ownSize) = 0;
    // Alignment shares: x 0 left .. 1 right, y 0 top .. 1 bottom.
    glm::vec2 AlignmentShare() const;
    // Puts `child` with its top-left corner at `topLeft` (from the group's top-left, y down) and
    // the given size.
    static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
    template <class F>
    void ForEachChild(F&& f) const;

private:
    Ref<RectTransform> _rect;  // may go before this component does
    glm::vec2 _laidOutSize{-1.0f};
};

}  // namespace engine
