#include "Modules/LawnMowing/GrassEntity.h"

#include <algorithm>

#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZData.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::LawnMowing::GrassEntity, "GrassEntity");

namespace Modules::LawnMowing {

using Core::EZTween::EZData;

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
    const glm::vec3 from = transform().localScale();
    if (!_sequence) _sequence = Core::EZTween::EZ::Spawn();
    _sequence->Clear();
    engine::Ref<GrassEntity> self(this);
    _sequence
        ->Tween(duration,
                [self, from, to](const EZData& d) {
                    self->transform().SetLocalScale(from + (to - from) * std::clamp(d.QuadOut(), 0.0f, 1.0f));
                })
        .Call([self, hide] {
            if (hide) self->Visible.SetValue(false);
            self->Enabled.Emit();
        });
}

}  // namespace Modules::LawnMowing
