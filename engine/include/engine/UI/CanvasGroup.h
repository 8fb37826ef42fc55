#pragma once
// CanvasGroup: settings for a whole subtree. Alpha multiplies down the tree (a group with
// `ignoreParentGroups` starts afresh); `interactable` off makes the buttons below ignore clicks;
// `blocksRaycasts` off makes every graphic below take no pointer, whatever its alpha. A disabled
// group has no effect.
#include "engine/Behaviour.h"

namespace engine {

class RectTransform;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // This element's alpha with the groups above it.
    static float AlphaOf(const GameObject& go);
    // Whether the groups above `go` let its controls act.
    static bool InteractableOf(const GameObject& go);

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<RectTransform> _rect;  // may go before this component does
};

}  // namespace engine
