/*
 * Animates a tuft's scale between zero and its original size through one reusable tween sequence.
 * Show and Hide both go through Animate, which stores start, target and direction in fields that
 * Step and Finish read back. Each new animation clears the sequence first, so it replaces the one
 * before.
 */
#include "Modules/LawnMowing/GrassEntity.h"

#include <algorithm>

#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZData.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::LawnMowing::GrassEntity, "GrassEntity");

namespace Modules::LawnMowing {

using Core::EZTween::EZData;

// The steps hold the tuft itself: OnDestroy clears the sequence, so no step outlives it.
GrassEntity::GrassEntity()
    : _stepAction([self = this](const EZData& d) { self->Step(std::clamp(d.QuadOut(), 0.0f, 1.0f)); }),
      _finishAction([self = this](const EZData&) { self->Finish(); }) {}

void GrassEntity::Fields(engine::FieldVisitor& v) {
    Markable::Fields(v);
    v.Field("_showDuration", _showDuration);
    v.Field("_hideDuration", _hideDuration);
    v.Field("_collider", _collider);
}

void GrassEntity::Properties(Core::MVVM::PropertyVisitor& v) {
    Markable::Properties(v);
    v.Property("Visible", Visible);
    v.Property("Enabled", Enabled);
}

void GrassEntity::Awake() {
    // The original scale must be read before it is overwritten with zero, or Show would have no
    // size to grow to.
    _defaultScale = transform().localScale();
    transform().SetLocalScale(glm::vec3(0.0f));
}

void GrassEntity::OnDestroy() {
    if (_sequence) _sequence->Clear();
}

void GrassEntity::Show() {
    Visible.SetValue(true);
    Animate(_showDuration, _defaultScale, false);
}

void GrassEntity::Hide() { Animate(_hideDuration, glm::vec3(0.0f), true); }

void GrassEntity::Animate(float duration, glm::vec3 to, bool hide) {
    if (!_sequence) _sequence = Core::EZTween::EZ::Spawn();
    _sequence->Clear();
    // Starting from the present scale lets a Hide during a Show shrink from the size reached,
    // without a jump.
    _from = transform().localScale();
    _to = to;
    _hiding = hide;
    _sequence->Tween(duration, _stepAction).Call(_finishAction);
}

// Going from scale 0 to 2, half the duration gives an eased value of 0.75 and so a scale of 1.5.
void GrassEntity::Step(float eased) { transform().SetLocalScale(_from + (_to - _from) * eased); }

void GrassEntity::Finish() {
    if (_hiding) Visible.SetValue(false);
    Enabled.Emit();
}

}  // namespace Modules::LawnMowing
