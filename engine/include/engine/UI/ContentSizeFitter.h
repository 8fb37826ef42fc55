#pragma once
// ContentSizeFitter: sizes its element to what it contains, per axis: its layout group's (or
// text's) preferred or minimum size. Applied late in every frame, before a layout group on the
// same element places its children, and at once through LayoutRebuilder.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace engine {

class RectTransform;

enum class FitMode : int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
template <>
struct EnumNames<FitMode> {
    static constexpr EnumName values[] = {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}};
};

class ContentSizeFitter : public Behaviour {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Resizes the element now (its parent's size read from the parents).
    void SetLayout();
    // Resizes the element inside a parent of that size.
    void SetLayout(glm::vec2 parentSize);

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    Ref<RectTransform> _rect;  // may go before this component does
};

}  // namespace engine
