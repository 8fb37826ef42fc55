#pragma once
// A tap binding: a click on its own interface element emits the bound command. While pressed, the
// element's graphic is tinted grey.
#include <cstdint>

#include "Core/MVVM/ABindingCommand.h"
#include "engine/FieldVisitor.h"
#include "engine/UI/EventHandlers.h"

namespace Core::MVVM::Bindings {

class BindImageClick : public ABindingCommand<>,
    public engine::IPointerDownHandler,
    public engine::IPointerUpHandler,
    public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace Core::MVVM::Bindings
