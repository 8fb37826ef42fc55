/*
 * Turns a pointer click into calls to the onClick listeners, provided the button is enabled and no
 * canvas group above it forbids interaction.
 */
#include "engine/UI/Button.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/UI/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && isActiveAndEnabled() && CanvasGroup::InteractableOf(gameObject()); }

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.ForEach([this](const Listener<void()>& l) {
        // Guarded one by one, so a listener that throws does not stop the rest.
        try {
            l();
        } catch (...) {
            Log::Exception(std::current_exception(), this);
        }
    });
}

void Button::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("interactable", interactable);
}

}  // namespace engine
