#pragma once
// LayoutElement: how its element takes part in its parent's layout group. With `ignoreLayout`
// the group neither places nor measures it (the element keeps its own rectangle), as if it were
// not a child; a disabled LayoutElement changes nothing.
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace engine {

class RectTransform;

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<RectTransform> _rect;  // may go before this component does
};

}  // namespace engine
