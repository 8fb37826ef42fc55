/*
 * Grows and shrinks the smile pop-up and keeps its canvas at a fixed offset from its former
 * parent. Awake records the normal scale and the offset, hides the root and detaches the canvas.
 * Show and Hide share one tween sequence, each replacing the other's, and LateUpdate moves the
 * canvas while the root is active.
 */
#include "Modules/Customers/Happiness/CustomerHappinessView.h"

#include <algorithm>

#include "Core/EZTween/EZ.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::Happiness::CustomerHappinessView, "CustomerHappinessView");

namespace Modules::Customers::Happiness {

using ::Core::EZTween::EZ;
using ::Core::EZTween::EZData;

namespace {
float EaseOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Fast at first, slow at the end: t 0.5 already gives 0.75.
    return 1.0f - (1.0f - t) * (1.0f - t);
}
}  // namespace

void CustomerHappinessView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_smile", _smile);
    v.Field("_uiParent", _uiParent);
    v.Field("_canvas", _canvas);
}

void CustomerHappinessView::Awake() {
    if (engine::Transform* root = _uiParent.Get()) {
        // Read before the scale is set to zero below, since Show uses it as its target.
        _defaultScale = root->localScale();
        root->gameObject().SetActive(false);
        root->SetLocalScale(glm::vec3(0.0f));
    }
    if (engine::Canvas* canvas = _canvas.Get()) {
        engine::Transform& tf = canvas->transform();
        if (engine::Transform* parent = tf.parent()) {
            _anchor = parent;
            // Taken in the parent's local space before detaching, so Follow can turn it back into
            // a world position when the parent moves or rotates.
            _offset = parent->InverseTransformPoint(tf.position());
            tf.SetParent(nullptr, true);
        }
    }
}

void CustomerHappinessView::OnDestroy() {
    if (_sequence) _sequence->Clear();
    _sequence.reset();
    // A detached canvas is no longer below its old parent and would not be destroyed along with
    // it.
    if (engine::Canvas* canvas = _canvas.Get()) engine::Engine::Current().Destroy(&canvas->gameObject());
}

bool CustomerHappinessView::IsShown() const {
    engine::Transform* root = _uiParent.Get();
    return root && root->gameObject().activeSelf();
}

void CustomerHappinessView::Follow() {
    engine::Canvas* canvas = _canvas.Get();
    engine::Transform* anchor = _anchor.Get();
    if (canvas && anchor) canvas->transform().SetPosition(anchor->TransformPoint(_offset));
}

// Runs after the frame's Update calls, so the canvas follows the position the anchor reached in
// them.
void CustomerHappinessView::LateUpdate() {
    if (IsShown()) Follow();
}

void CustomerHappinessView::SetSprite(const engine::Ref<engine::Sprite>& sprite) {
    if (engine::Image* image = _smile.Get()) image->sprite = sprite;
}

void CustomerHappinessView::Show() {
    engine::Transform* root = _uiParent.Get();
    if (!root) return;
    // The old sequence goes first: two would both write the scale, and the one from Hide ends by
    // deactivating the root.
    if (_sequence) _sequence->Clear();
    // Starts from the present scale, so a Show that interrupts a Hide at 0.4 grows on from 0.4
    // without a jump.
    const glm::vec3 from = root->localScale();
    const glm::vec3 to = _defaultScale;
    // LateUpdate does not follow while hidden, so the canvas may be at an old place; it is moved
    // before the root appears.
    Follow();
    root->gameObject().SetActive(true);
    engine::Ref<engine::Transform> target(root);
    _sequence = EZ::Spawn();
    _sequence->Tween(kScaleSeconds, [target, from, to](const EZData& d) {
        target->SetLocalScale(from + (to - from) * EaseOut(d.Linear));
    });
}

void CustomerHappinessView::Hide() {
    engine::Transform* root = _uiParent.Get();
    if (!root || !root->gameObject().activeSelf()) return;
    if (_sequence) _sequence->Clear();
    const glm::vec3 from = root->localScale();
    engine::Ref<engine::Transform> target(root);
    _sequence = EZ::Spawn();
    _sequence->Tween(kScaleSeconds, [target, from](const EZData& d) {
        // The root stays active until the shrink has ended, so LateUpdate keeps following
        // meanwhile. Halfway through, a quarter of the starting scale is left.
        target->SetLocalScale(from - from * EaseOut(d.Linear));
    }).Call([target] { target->gameObject().SetActive(false); });
}

}  // namespace Modules::Customers::Happiness
