#pragma once
// Names the restaurant scene's upgrade zone that sells the next restaurant's plot node.
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Progression/ModelUpgradeTrigger.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

class TriggerPurchaseNewLevelProvider : public ::Core::MVVM::ZelBehaviour {
public:
    static ::Core::DependencyManagement::SingleContainer<TriggerPurchaseNewLevelProvider>& Container();

    engine::Ref<Progression::ModelUpgradeTrigger> _trigger;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    Progression::ModelUpgradeTrigger* Trigger() const { return _trigger.Get(); }
};

}  // namespace Modules::LevelsMap
