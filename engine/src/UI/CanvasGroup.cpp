/*
 * Combines the settings of the canvas groups on an object and its ancestors. The static queries
 * walk up the parents, while Awake() links the group to its RectTransform for the event system's
 * walk down.
 */
#include "engine/UI/CanvasGroup.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UI/RectTransform.h"

namespace engine {

float CanvasGroup::AlphaOf(const GameObject& go) {
    float alpha = 1.0f;
    for (Transform* t = &go.transform(); t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>();
        // A disabled group is skipped entirely, including its ignoreParentGroups.
        if (!g || !g->isActiveAndEnabled()) continue;
        // Alphas multiply: 0.5 inside 0.5 gives 0.25. A group that ignores its parents still
        // applies its own value before the walk stops.
        alpha *= g->alpha;
        if (g->ignoreParentGroups) break;
    }
    return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& go) {
    for (Transform* t = &go.transform(); t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>();
        if (!g || !g->isActiveAndEnabled()) continue;
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

void CanvasGroup::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}

void CanvasGroup::Awake() {
    _rect = RectTransform::Of(gameObject());
    if (RectTransform* r = _rect.Get()) r->_group = this;
}

void CanvasGroup::OnDestroy() {
    if (RectTransform* r = _rect.Get(); r && r->_group == this) r->_group = nullptr;
    _rect.Reset();
}

}  // namespace engine
