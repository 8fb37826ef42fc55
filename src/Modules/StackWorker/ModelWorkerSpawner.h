#pragma once
// Keeps as many stack workers as its node's level and ticks them once per frame, in spawn order.
// Workers come from the template's pool, spawned at this object and sent to idle at chillPoint;
// they are never removed, also when the level goes down.
//
// New workers appear on AmountUpgradedFeedback (an upgrade window's feedback binding) and also
// on the node's own OnProgress, so a hire bought in an upgrade zone shows its worker without a
// feedback binding; a later feedback then finds the count met.
#include <vector>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Progression/VMNodeProvider.h"
#include "Modules/StackWorker/VMStackWorker.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::StackWorker {

class ModelWorkerSpawner : public Progression::VMNodeProvider {
public:
    engine::Ref<VMStackWorker> prefab;
    engine::Ref<engine::Transform> chillPoint;
    engine::Ref<engine::Transform> recyclePoint;
    ::Core::MVVM::ObservableCommand<> AmountUpgradedFeedback;

    ::Core::MVVM::ObservableCommand<>& AmountUpgraded() const { return OnNodeProgress(); }
    const std::vector<engine::Ref<VMStackWorker>>& Current() const { return _current; }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnLevel();

private:
    std::vector<engine::Ref<VMStackWorker>> _current;
    engine::Ref<Progression::ProgressionNode> _subscribed;
};

}  // namespace Modules::StackWorker
