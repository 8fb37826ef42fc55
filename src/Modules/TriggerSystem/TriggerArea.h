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
        if (frame != _box.frame) Refresh(frame);
        return _box.valid ? &_bounds : nullptr;
    }
    // The box's corners for frame `frame`; false while unresolved or shapeless.
    bool Box(int64_t frame, glm::vec3& lo, glm::vec3& hi) {
        if (frame != _box.frame) Refresh(frame);
        lo = _box.lo;
        hi = _box.hi;
        return _box.valid;
    }
    // The invokers' test: -1 without a box, else whether the point lies in it (faces included).
    int Test(int64_t frame, const glm::vec3& p) {
        if (frame != _box.frame) Refresh(frame);
        if (!_box.valid) return -1;
        const glm::vec3& lo = _box.lo;
        const glm::vec3& hi = _box.hi;
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }

private:
    void Refresh(int64_t frame);

    // What every invoker reads for every zone each frame, on one cache line.
    struct alignas(64) HotBox {
        int64_t frame = -1;  // the frame count it was computed on
        glm::vec3 lo{0.0f};
        glm::vec3 hi{0.0f};
        bool valid = false;
    };
    HotBox _box;
    bool _resolved = false;
    bool _warned = false;
    engine::Bounds _bounds;
};

}  // namespace Modules::TriggerSystem
