#pragma once
// A zone: the world box of its collider. Invokers test their position against every enabled zone
// once per frame and the zone emits Enter, Stay and Exit into a command of its view model.
//
// Before its first frame the zone moves its object to the layer default ray casts skip (so taps
// pass through zones) and takes the first collider on its object or below as its hit box. A zone
// without a collider is skipped (one warning); one whose command does not resolve keeps its
// occupants and emits nothing.
#include <cstdint>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ABindingCommand.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/Bounds.h"
#include "engine/Collider.h"
#include "engine/Object.h"

namespace Modules::TriggerSystem {

class TriggerArea : public Core::MVVM::ABindingCommand<SignalTrigger> {
public:
    static constexpr int kIgnoreRaycastLayer = 2;

    static Core::DependencyManagement::EntitySet<TriggerArea>& Set();

    engine::Ref<engine::Collider> Hitbox;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Emits a fresh signal on the bound command (nothing when it did not resolve).
    void Emit(TriggerInvoker& invoker, TriggerState state);

    // The hit box's world box, computed once per frame (`frame` is the engine's frame count);
    // null while unresolved or shapeless.
    const engine::Bounds* WorldBounds(int64_t frame) {
        if (frame != _boundsFrame) Refresh(frame);
        return _boundsValid ? &_bounds : nullptr;
    }
    // The invokers' test: -1 without a box, else whether the point lies in it (faces included).
    int Test(int64_t frame, const glm::vec3& p) {
        if (frame != _boundsFrame) Refresh(frame);
        if (!_boundsValid) return -1;
        return p.x >= _lo.x && p.x <= _hi.x && p.y >= _lo.y && p.y <= _hi.y && p.z >= _lo.z && p.z <= _hi.z;
    }

private:
    void Refresh(int64_t frame);

    bool _resolved = false;
    bool _warned = false;
    int64_t _boundsFrame = -1;
    bool _boundsValid = false;
    engine::Bounds _bounds;
    glm::vec3 _lo{0.0f};
    glm::vec3 _hi{0.0f};
};

}  // namespace Modules::TriggerSystem
