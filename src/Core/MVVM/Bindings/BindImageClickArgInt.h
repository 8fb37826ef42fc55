#pragma once
// A tap binding: a click on its own interface element emits the bound command with `arg`. While pressed, the
// element's graphic is tinted grey.
#include <cstdint>

#include "Core/MVVM/ABindingCommand.h"
#include "engine/FieldVisitor.h"
#include "engine/UI/EventHandlers.h"

namespace Core::MVVM::Bindings {

class BindImageClickArgInt : public ABindingCommand<int32_t>,
    public engine::IPointerDownHandler,
    public engine::IPointerUpHandler,
    public engine::IPointerClickHandler {
public:
    int32_t arg = 0;

    void Fields(engine::FieldVisitor& v) override {
        ABindingCommand::Fields(v);
        v.Field("arg", arg);
    }
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace Core::MVVM::Bindings
