#pragma once
// Keeps this interface element at the world position of another one (`_to`), late in every
// frame; an element already there is not written.
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/RectTransform.h"

namespace Modules::Helpers {

class RectTransformCopyPosition : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> _to;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("_to", _to);
    }

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace Modules::Helpers
