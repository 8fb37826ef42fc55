#pragma once
// Something that can stand in zones (the player, helper players). Once per frame it tests its
// position against every enabled zone's box: Enter on the first frame inside, Stay on each
// further frame, Exit on the first frame outside. A zone that left the set while occupied gets
// its Exit on a later frame, one such zone per frame. A disabled invoker keeps its memberships;
// a destroyed one sends Exit at once to every live zone it was in, so owners never count it on.
#include <vector>

#include <glm/vec3.hpp>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/TriggerSystem/TriggerArea.h"
#include "engine/Object.h"

namespace Modules::TriggerSystem {

class TriggerInvoker : public Core::MVVM::ZelBehaviour {
public:
    static Core::DependencyManagement::EntitySet<TriggerArea>& Hitboxes() { return TriggerArea::Set(); }

    glm::vec3 LastPos{0.0f};
    glm::vec3 DeltaPos{0.0f};

    // The actor's model: the nearest view model on this object or above.
    Core::MVVM::AViewModel* VM() { return ResolveParent<Core::MVVM::AViewModel>(); }

    void Update() override;
    void OnDestroy() override;

    // The zones it is in (weak: a destroyed zone reads as dead and is dropped silently).
    const std::vector<engine::Ref<TriggerArea>>& PendingBoxes() const { return _pendingBoxes; }

private:
    bool IsPending(const TriggerArea* area) const;
    void AddPending(TriggerArea* area);
    void ErasePending(const TriggerArea* area);
    void ErasePendingAt(size_t index);

    std::vector<engine::Ref<TriggerArea>> _pendingBoxes;
    std::vector<const TriggerArea*> _pendingKeys;  // the same zones' addresses, compared only
};

}  // namespace Modules::TriggerSystem
