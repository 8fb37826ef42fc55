#pragma once
// EventSystem: routes touches to the interface, right after input is sampled each frame, so the
// world's Update sees which touches the interface took.
//
// Each touch goes to the top-most graphic that takes the pointer: root canvases in draw order
// (see Canvas), within a canvas the later element over the earlier (a child over its parent, a
// later sibling over an earlier one). A canvas that is disabled or has no enabled raycaster, a
// graphic with raycastTarget off, and everything under a canvas group that does not block the
// pointer take nothing.
//
// Per touch: down goes to the nearest down handler at or above the hit element, and the touch
// remembers the element a click would go to and the element a drag would; moves go to the move
// handler under the touch (and to the pressed element's, when the touch has left it); moving more
// than `dragThreshold` reference pixels (1080 x 1920 screen) from the press cancels the click and,
// with a drag handler, begins a drag, which then follows the touch until it ends; up goes to the
// element that took the press, and a click follows when the touch lifts over the same click
// element it pressed without having gone beyond the threshold. Enter and exit follow the element
// under the touch. Handlers run inside guards: an exception is logged and routing goes on.
//
// A touch that begins over the interface stays the interface's until it ends, wherever it goes;
// a touch that begins elsewhere stays the world's. The world asks IsPointerOverGameObject.
//
// World-space canvases are hit through their camera's ray onto the canvas plane; the pointer's
// travel is still measured on the screen.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Input.h"
#include "engine/Rect.h"
#include "engine/UI/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;
class RectTransform;

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The running engine's event system, or null.
    static EventSystem* current();

    float dragThreshold = 10.0f;  // reference pixels

    // Whether the touch `pointerId` (the mouse, touch 0, when -1) belongs to the interface this
    // frame: it began over the interface and has not ended before this frame.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The top-most graphic taking the pointer at a screen point, or null, as the interface stands
    // now (the hit list is rebuilt first).
    Graphic* RaycastTop(glm::vec2 screen);
    // The state of a touch this frame, or null.
    const PointerEventData* GetPointer(int pointerId) const;

    // Engine side.
    void Process(const Input& input);
    // Rebuilds the hit list from the canvases as they stand (Process does it when a touch is down).
    void RebuildHitList();
    // Routes this frame's touches against the hit list as it stands (Process's second half).
    void Route(const Input& input);
    // Returns the canvas's enable serial (the later enabled draws above at equal sorting).
    uint64_t RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    size_t hitListSize() const { return _hits.size(); }
    // The enabled canvases, root and nested, in enable order (the window draws the roots).
    const std::vector<Canvas*>& canvases() const { return _canvases; }

private:
    struct Hit {
        Graphic* graphic;
        Rect rect;    // screen pixels, or canvas units on a world canvas
        Rect clip;
        float scale;  // the canvas's scale factor
        int world;    // index into _worldCanvases, or -1 for the screen
    };
    struct Pointer {
        bool active = false;
        bool taken = false;  // began over the interface
        float scale = 1.0f;  // screen pixels per reference pixel at the press
        PointerEventData data;
    };
    struct WalkState;
    const Hit* RaycastHit(glm::vec2 screen) const;
    void Walk(RectTransform& node, const WalkState& state);
    void Route(Pointer& p, const Touch& touch, float hitScale);
    void Hover(Pointer& p, GameObject* over);

    std::vector<Canvas*> _canvases;  // registered root and nested canvases, in enable order
    std::vector<Canvas*> _order;     // root canvases in draw order (scratch)
    std::vector<Hit> _hits;          // draw order: the last one is on top
    std::vector<Canvas*> _worldCanvases;  // world canvases of the hit list (scratch)
    mutable std::vector<glm::vec2> _worldPoints;  // the point on each, per raycast (scratch)
    mutable std::vector<char> _worldHits;         // whether the point fell on its plane
    std::array<Pointer, Input::kMaxTouches> _pointers{};
    std::array<float, Input::kMaxTouches> _hitScales{};
    uint64_t _serial = 0;
};

}  // namespace engine
