#pragma once
// Button: calls its click listeners when clicked (a press and a release on it without a drag),
// while it is interactable: its own flag on, enabled, and every canvas group above it interactable.
// A listener that throws is logged; the others still run.
#include "engine/Behaviour.h"
#include "engine/Listener.h"
#include "engine/UI/EventHandlers.h"

namespace engine {

class Button : public Behaviour, public IPointerClickHandler {
public:
    bool interactable = true;
    ListenerList<void()> onClick;

    void AddListener(const Listener<void()>& listener) { onClick.Add(listener); }
    void RemoveListener(const Listener<void()>& listener) { onClick.Remove(listener); }
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& data) override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
