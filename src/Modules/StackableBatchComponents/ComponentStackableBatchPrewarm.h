#pragma once
// On the scene manager's Prewarm, while enabled: fills its batch to a random share of its
// capacity, from floor(percent x Capacity) included to Capacity excluded.
#include "Core/MVVM/ComponentBehaviour.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"

namespace Modules::StackableBatchComponents {

class ComponentStackableBatchPrewarm : public ::Core::MVVM::ComponentBehaviour<Stacking::Core::VMStackableBatchMulti> {
public:
    float percent = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPrewarm();

private:
    engine::Ref<LevelManagement::Manager::ServiceSceneManager> _manager;
    bool _warned = false;
};

}  // namespace Modules::StackableBatchComponents
