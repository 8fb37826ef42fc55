#include "Modules/TriggerSystem/TriggerInvoker.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::TriggerSystem::TriggerInvoker, "TriggerInvoker");

namespace Modules::TriggerSystem {

bool TriggerInvoker::IsPending(TriggerArea* area) const {
    if (_pendingBoxes.empty()) return false;
    for (const auto& ref : _pendingBoxes)
        if (ref.Get() == area) return true;
    return false;
}

void TriggerInvoker::ErasePending(TriggerArea* area) {
    for (auto it = _pendingBoxes.begin(); it != _pendingBoxes.end(); ++it) {
        if (it->Get() == area) {
            _pendingBoxes.erase(it);
            return;
        }
    }
}

void TriggerInvoker::Update() {
    const glm::vec3 position = transform().position();
    const int64_t frame = engine::Time::frameCount();
    auto& zones = Hitboxes();
    for (TriggerArea* area : zones) {
        const int inside = area->Test(frame, position);
        if (inside < 0) continue;
        if (inside) {
            if (IsPending(area)) {
                area->Emit(*this, TriggerState::Stay);
            } else {
                _pendingBoxes.emplace_back(area);
                area->Emit(*this, TriggerState::Enter);
            }
        } else if (!_pendingBoxes.empty() && IsPending(area)) {
            ErasePending(area);
            area->Emit(*this, TriggerState::Exit);
        }
    }

    // Zones that left the set while occupied: one release per frame. Destroyed ones drop out
    // silently without using it.
    for (size_t i = 0; i < _pendingBoxes.size();) {
        TriggerArea* area = _pendingBoxes[i].Get();
        if (!area) {
            _pendingBoxes.erase(_pendingBoxes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!zones.Contains(area)) {
            _pendingBoxes.erase(_pendingBoxes.begin() + static_cast<std::ptrdiff_t>(i));
            area->Emit(*this, TriggerState::Exit);
            return;
        }
        ++i;
    }

    const glm::vec3 now = transform().position();
    DeltaPos = now - LastPos;
    LastPos = now;
}

void TriggerInvoker::OnDestroy() {
    // Take the list first: a listener may touch this invoker while it is told.
    std::vector<engine::Ref<TriggerArea>> pending;
    pending.swap(_pendingBoxes);
    for (const auto& ref : pending)
        if (TriggerArea* area = ref.Get()) area->Emit(*this, TriggerState::Exit);
}

}  // namespace Modules::TriggerSystem
