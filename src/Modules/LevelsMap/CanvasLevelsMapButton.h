#pragma once
// Shows its object once its node is unlocked and at least at the required level. The map's
// closing sequence, which reactivates the button, asks `Allows()` first.
#include <cstdint>

#include "Core/MVVM/AViewModel.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

class CanvasLevelsMapButton : public ::Core::MVVM::AViewModel {
public:
    engine::Ref<Progression::ProgressionNode> _node;
    int32_t _requiredLevel = 1;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnLevel(const int32_t& level);
    bool Allows() const;

private:
    engine::Ref<Progression::ProgressionNode> _subscribed;
};

}  // namespace Modules::LevelsMap
