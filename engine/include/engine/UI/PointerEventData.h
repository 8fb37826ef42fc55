#pragma once
// What an interface handler learns about one pointer (a touch; the mouse is touch 0).
#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};          // since the previous frame
    glm::vec2 pressPosition{0.0f};  // where it went down
    Ref<GameObject> pointerCurrentRaycast;  // the graphic under it now, or none
    Ref<GameObject> pointerEnter;           // the element it is over (the one told of entering)
    Ref<GameObject> pointerPress;           // the element that took the press (down/up)
    Ref<GameObject> pointerClick;           // the element a click would go to
    Ref<GameObject> pointerDrag;            // the element that drags with it
    bool eligibleForClick = false;
    bool dragging = false;
};

}  // namespace engine
