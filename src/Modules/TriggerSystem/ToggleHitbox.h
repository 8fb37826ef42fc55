#pragma once
// A box that sets a named boolean on every model whose BindToggleOnHitbox stands inside it, and
// clears it on all of them when the box is disabled. Several boxes may drive one name: the
// property follows whichever ran last in the frame. The object goes to the layer default ray
// casts skip.
#include <string>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/TriggerSystem/BindToggleOnHitbox.h"
#include "engine/Collider.h"
#include "engine/FieldVisitor.h"

namespace Modules::TriggerSystem {

class ToggleHitbox : public Core::MVVM::ZelBehaviour {
public:
    std::string propertyName;

    static Core::DependencyManagement::EntitySet<BindToggleOnHitbox>& Togglables() { return BindToggleOnHitbox::Set(); }

    engine::Collider* Hitbox() { return ResolveChild<engine::Collider>(); }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool _warned = false;
};

}  // namespace Modules::TriggerSystem
