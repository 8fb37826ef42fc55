#pragma once
// A tap binding: a click on its own interface element sets the bound value to `targetValue`.
// It only writes the value; a change of the value does nothing here. While pressed, the
// element's graphic is tinted grey.
#include <cstdint>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"
#include "engine/UI/EventHandlers.h"

namespace Core::MVVM::Bindings {

class BindImageClickBoolSet : public ABindingData<bool>,
    public engine::IPointerDownHandler,
    public engine::IPointerUpHandler,
    public engine::IPointerClickHandler {
public:
    bool targetValue = false;

    void Fields(engine::FieldVisitor& v) override {
        ABindingData::Fields(v);
        v.Field("targetValue", targetValue);
    }
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace Core::MVVM::Bindings
