#pragma once
// ScrollRect: a scroll view. Dragging anywhere on it (buttons of its cards included) moves
// `content` with the finger along the enabled axes; a drag that starts on it scrolls and clicks
// nothing. Clamped movement keeps the content covering the viewport (`viewport`, or the scroll
// view's own rectangle); content smaller than the viewport rests at its top (vertical) or left
// (horizontal) edge. Elements of the content outside the viewport take no pointer. No inertia:
// the content stops when the finger lifts.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/EventHandlers.h"

namespace engine {

class RectTransform;

enum class MovementType : int32_t { Unrestricted = 0, Clamped = 1 };
template <>
struct EnumNames<MovementType> {
    static constexpr EnumName values[] = {{"Unrestricted", 0}, {"Clamped", 1}};
};

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;

    // 0..1 on each axis: x 0 at the left end, y 1 at the top end.
    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 value);
    bool isDragging() const { return _dragging; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    void Clamp();
    void MarkViewport(bool on);
    bool _dragging = false;
};

}  // namespace engine
