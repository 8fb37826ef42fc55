/*
 * Turns touches into pointer events for interface objects. Process() drops pointers whose touch is
 * gone, rebuilds a flat list of hittable rectangles in drawing order, tests every touch against
 * it, and only then routes each touch to handlers. Handlers are searched from the touched object
 * upwards, so a parent can answer for its children. State between frames lives in one Pointer per
 * finger, while the canvas and hit lists are scratch buffers reused on each rebuild.
 */
#include "engine/UI/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/RectTransform.h"

namespace engine {

// What a node hands down to its children during Walk(): its frame, the clip so far, whether groups
// let touches through to graphics, the canvas scale, and an index into _worldCanvases, or -1 for a
// screen canvas.
struct EventSystem::WalkState {
    RectTransform::Frame frame;
    Rect clip;
    bool blocks = true;
    float scale = 1.0f;
    int world = -1;
};

namespace {

constexpr Rect kEverywhere{-1e30f, -1e30f, 2e30f, 2e30f};

Rect Intersect(const Rect& a, const Rect& b) {
    const glm::vec2 lo = glm::max(a.position(), b.position());
    const glm::vec2 hi = glm::min(a.position() + a.size(), b.position() + b.size());
    // The negative size survives further intersections: the upper edge stays below the lower one,
    // so everything under a fully clipped node remains unhittable.
    if (hi.x < lo.x || hi.y < lo.y) return Rect(lo.x, lo.y, -1.0f, -1.0f);  // contains nothing
    return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

// The nearest active, enabled behaviour at or above `go` implementing H.
template <class H>
H* FindHandler(GameObject* go, GameObject** owner = nullptr) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        GameObject& at = t->gameObject();
        for (const auto& c : at.components()) {
            if (!c->IsBehaviour() || !static_cast<Behaviour*>(c.get())->isActiveAndEnabled()) continue;
            if (H* h = dynamic_cast<H*>(c.get())) {
                if (owner) *owner = &at;
                return h;
            }
        }
    }
    return nullptr;
}

template <class H>
GameObject* HandlerObject(GameObject* go) {
    GameObject* owner = nullptr;
    FindHandler<H>(go, &owner);
    return owner;
}

// Calls `call` on every active, enabled H of the nearest object at or above `target` that has
// one, each in a guard.
template <class H, class F>
void Send(GameObject* target, F&& call) {
    GameObject* owner = HandlerObject<H>(target);
    if (!owner) return;
    // A handler may destroy the object or change its components, so the reference and the current
    // size are checked on each pass. Taking the count beforehand keeps components added by a
    // handler from being called in this round.
    const Ref<GameObject> alive(owner);
    const size_t count = owner->components().size();
    for (size_t i = 0; i < count && alive.Get() && i < owner->components().size(); ++i) {
        Component* c = owner->components()[i].get();
        if (!c->IsBehaviour() || !static_cast<Behaviour*>(c)->isActiveAndEnabled()) continue;
        H* h = dynamic_cast<H*>(c);
        if (!h) continue;
        try {
            call(*h);
        } catch (...) {
            Log::Exception(std::current_exception(), c);
        }
    }
}

}  // namespace

EventSystem::EventSystem() {
    _canvases.reserve(32);
    _order.reserve(32);
    _worldCanvases.reserve(32);
    _worldPoints.reserve(32);
    _worldHits.reserve(32);
    _hits.reserve(1024);
}

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->eventSystem() : nullptr;
}

uint64_t EventSystem::RegisterCanvas(Canvas& canvas) {
    // A canvas is listed once, but gets a fresh serial on every call.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
    return ++_serial;
}

void EventSystem::UnregisterCanvas(Canvas& canvas) { std::erase(_canvases, &canvas); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const int id = pointerId < 0 ? 0 : pointerId;  // the mouse is touch 0
    if (id >= Input::kMaxTouches) return false;
    const Pointer& p = _pointers[static_cast<size_t>(id)];
    return p.active && p.taken;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    if (pointerId < 0 || pointerId >= Input::kMaxTouches) return nullptr;
    const Pointer& p = _pointers[static_cast<size_t>(pointerId)];
    return p.active ? &p.data : nullptr;
}

// Rebuilds the shared hit list, so pointers to earlier hits are no longer valid afterwards.
Graphic* EventSystem::RaycastTop(glm::vec2 screen) {
    RebuildHitList();
    const Hit* hit = RaycastHit(screen);
    return hit ? hit->graphic : nullptr;
}

const EventSystem::Hit* EventSystem::RaycastHit(glm::vec2 screen) const {
    // Each world-space canvas is projected once per screen point, and the hits below share the
    // result through their index.
    for (size_t w = 0; w < _worldCanvases.size(); ++w)
        _worldHits[w] = _worldCanvases[w]->ScreenToCanvasPoint(screen, _worldPoints[w]) ? 1 : 0;
    // The list is in drawing order, so going backwards finds the topmost graphic first.
    for (size_t i = _hits.size(); i-- > 0;) {
        const Hit& h = _hits[i];
        glm::vec2 p = screen;
        if (h.world >= 0) {
            if (!_worldHits[static_cast<size_t>(h.world)]) continue;
            p = _worldPoints[static_cast<size_t>(h.world)];
        }
        if (h.clip.Contains(p) && h.rect.Contains(p)) return &h;
    }
    return nullptr;
}

// ---- the hit list ------------------------------------------------------------

void EventSystem::RebuildHitList() {
    _hits.clear();
    _order.clear();
    _worldCanvases.clear();
    for (Canvas* c : _canvases) {
        if (!c->isActiveAndEnabled() || !c->rectTransform()) continue;
        // Nested canvases are reached by the walk from their root, so listing them here would add
        // their graphics twice.
        if (!c->isRootCanvas()) continue;
        const GraphicRaycaster* raycaster = c->GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->isActiveAndEnabled()) continue;
        _order.push_back(c);
    }
    // Lower canvases come first, which puts the topmost one's hits at the end of _hits.
    std::sort(_order.begin(), _order.end(), [](const Canvas* a, const Canvas* b) { return b->DrawsAbove(*a); });
    for (Canvas* c : _order) {
        RectTransform& root = *c->rectTransform();
        WalkState s;
        s.frame = root.ComputeFrame();
        s.clip = kEverywhere;
        s.scale = c->scaleFactor();
        if (c->renderMode == RenderMode::WorldSpace) {
            s.world = static_cast<int>(_worldCanvases.size());
            _worldCanvases.push_back(c);
        }
        Walk(root, s);
    }
    // RaycastHit() writes to these by canvas index, so they must match _worldCanvases in size.
    _worldPoints.resize(_worldCanvases.size());
    _worldHits.resize(_worldCanvases.size());
}

// Adds a node before its children, so children and later siblings end up above it in the list.
void EventSystem::Walk(RectTransform& node, const WalkState& in) {
    WalkState s = in;
    // A group that ignores its parents replaces the inherited setting; otherwise one blocking "no"
    // on the way down is enough to make graphics untouchable.
    if (CanvasGroup* group = node._group; group && group->isActiveAndEnabled())
        s.blocks = group->ignoreParentGroups ? group->blocksRaycasts : (s.blocks && group->blocksRaycasts);
    Graphic* g = node._graphic;
    const bool hit = g && s.blocks && g->raycastTarget && g->isActiveAndEnabled();
    if (hit || node._clips) {
        const Rect world = s.frame.World();
        // Recorded before the clip is narrowed: a clipping node limits its children, not itself.
        if (hit) _hits.push_back({g, world, s.clip, s.scale, s.world});
        if (node._clips) s.clip = Intersect(s.clip, world);
    }
    // s.frame is overwritten for each child, so the node's own frame is kept apart to place them
    // all from.
    const RectTransform::Frame frame = s.frame;
    for (Transform* t : node.transform().children()) {
        GameObject& go = t->gameObject();
        if (!go.activeInHierarchy()) continue;
        RectTransform* child = RectTransform::Of(go);
        if (!child) continue;  // not an interface element: nothing below it is placed
        // A disabled nested canvas hides its whole subtree.
        if (child->_canvas && !child->_canvas->isActiveAndEnabled()) continue;
        s.frame = child->ChildFrame(frame);
        Walk(*child, s);
    }
}

// ---- routing -----------------------------------------------------------------

void EventSystem::Process(const Input& input) {
    // Touches that ended last frame are forgotten now; until then the world still sees them as ours.
    for (Pointer& p : _pointers)
        if (p.active && !input.FindTouch(p.data.pointerId)) p = Pointer{};
    if (input.touchCount() == 0) return;

    // The list is rebuilt on every call that has touches, because the layout may have changed
    // since the last one.
    RebuildHitList();
    Route(input);
}

void EventSystem::Route(const Input& input) {
    // Every touch is hit against the list first: handlers may change or destroy the graphics.
    for (const Touch& t : input.touches()) {
        Pointer& p = _pointers[static_cast<size_t>(t.fingerId)];
        const Hit* hit = RaycastHit(t.position);
        p.data.pointerCurrentRaycast = hit ? &hit->graphic->gameObject() : nullptr;
        // Copied out of the hit, since a handler called in the second loop may use RaycastTop()
        // and replace the list.
        _hitScales[static_cast<size_t>(t.fingerId)] = hit ? hit->scale : 1.0f;
    }
    for (const Touch& t : input.touches()) Route(_pointers[static_cast<size_t>(t.fingerId)], t, _hitScales[static_cast<size_t>(t.fingerId)]);
}

// Compares handler objects, not the graphics themselves: sliding from a button's label to its icon
// sends nothing if both resolve to the button. Passing null as over ends the hover.
void EventSystem::Hover(Pointer& p, GameObject* over) {
    GameObject* before = p.data.pointerEnter.Get();
    if (before == over) return;
    p.data.pointerEnter = over;
    GameObject* exitBefore = HandlerObject<IPointerExitHandler>(before);
    if (exitBefore && exitBefore != HandlerObject<IPointerExitHandler>(over))
        Send<IPointerExitHandler>(exitBefore, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    GameObject* enterNow = HandlerObject<IPointerEnterHandler>(over);
    if (enterNow && enterNow != HandlerObject<IPointerEnterHandler>(before))
        Send<IPointerEnterHandler>(enterNow, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::Route(Pointer& p, const Touch& touch, float hitScale) {
    PointerEventData& d = p.data;
    GameObject* over = d.pointerCurrentRaycast.Get();
    if (touch.phase == TouchPhase::Began || !p.active) {
        // A touch first seen mid-way (the system began it before us) counts as the world's.
        const bool began = touch.phase == TouchPhase::Began;
        // d refers into p, so the reset on the next line would wipe the raycast result just stored
        // there.
        const Ref<GameObject> raycast = d.pointerCurrentRaycast;
        p = Pointer{};
        p.active = true;
        // Fixed when the touch is first seen: one that began outside the interface stays untaken
        // even if it later slides over a graphic.
        p.taken = began && over;
        p.scale = hitScale;
        d.pointerId = touch.fingerId;
        d.pointerCurrentRaycast = raycast;
        d.position = d.pressPosition = touch.position;
        d.delta = glm::vec2(0.0f);
        Hover(p, over);
        if (!p.taken) return;
        GameObject* down = HandlerObject<IPointerDownHandler>(over);
        GameObject* click = HandlerObject<IPointerClickHandler>(over);
        // The release goes to the object that took the press, or failing that to the click handler
        // or the graphic hit.
        d.pointerPress = down ? down : (click ? click : over);
        d.pointerClick = click;
        d.eligibleForClick = click != nullptr;
        d.pointerDrag = HandlerObject<IDragHandler>(over);
        if (down) Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
        return;
    }

    d.position = touch.position;
    d.delta = touch.deltaPosition;
    const bool ending = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // A touch can move in the frame it ends; that last step is delivered as a move before the
    // release.
    if (touch.phase == TouchPhase::Moved || (ending && d.delta != glm::vec2(0.0f))) {
        Hover(p, over);
        GameObject* moveOver = HandlerObject<IPointerMoveHandler>(over);
        if (moveOver) Send<IPointerMoveHandler>(moveOver, [&](IPointerMoveHandler& h) { h.OnPointerMove(d); });
        GameObject* movePressed = HandlerObject<IPointerMoveHandler>(d.pointerPress.Get());
        // The pressed object keeps receiving moves after the finger leaves it, but not twice when
        // it is also the one underneath.
        if (movePressed && movePressed != moveOver)
            Send<IPointerMoveHandler>(movePressed, [&](IPointerMoveHandler& h) { h.OnPointerMove(d); });
        const glm::vec2 travel = d.position - d.pressPosition;
        // Scaled by the canvas that was hit at the start. With a threshold of 10 and a scale of 2
        // the limit is 20 pixels: a travel of (12, 16) is exactly 20 and still a click, while (13,
        // 16) is beyond it.
        const float limit = dragThreshold * p.scale;
        const bool beyond = travel.x * travel.x + travel.y * travel.y > limit * limit;
        // Not restored if the finger comes back, so a long slide does not end as a click.
        if (beyond) d.eligibleForClick = false;
        if (beyond && !d.dragging && d.pointerDrag) {
            d.dragging = true;
            Send<IBeginDragHandler>(d.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        }
        if (d.dragging) Send<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
    }
    if (!ending) return;

    // The end of a touch runs in a fixed order: up, click, end of drag, exit. A canceled touch
    // gets all but the click.
    if (GameObject* pressed = d.pointerPress.Get())
        Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The finger must be released over the same click handler that it pressed.
    if (touch.phase == TouchPhase::Ended && d.eligibleForClick && d.pointerClick.Get() &&
        HandlerObject<IPointerClickHandler>(over) == d.pointerClick.Get())
        Send<IPointerClickHandler>(d.pointerClick.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging) {
        d.dragging = false;
        Send<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // The pointer itself stays active until Process() finds the touch gone, so
    // IsPointerOverGameObject() still answers for the frame of the release.
    Hover(p, nullptr);
    d.eligibleForClick = false;
}

}  // namespace engine
