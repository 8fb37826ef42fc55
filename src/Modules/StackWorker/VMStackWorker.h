#pragma once
// A stack worker: a carrier with its own stack that fetches items from worker sources and
// delivers them to worker targets without the player. Its behaviour is a state machine
// (SWorkerStep and the states it leads to), ticked by its owner (the worker spawner, or the
// helper service for a helper player); it moves only by publishing NavigationTarget, which
// the scene binds to its agent.
//
// The choice tables are the worker's own reused buffers, so a search allocates nothing once
// they have grown to the number of sources and targets.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/StateMachine/FSM.h"
#include "Modules/Navigation/NavMeshTarget.h"
#include "Modules/StackWorker/SWorkerAbstract.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::StackWorker {

class IWorkerSource;
class IWorkerTarget;

class VMStackWorker : public ::Core::MVVM::AViewModel {
public:
    std::vector<engine::Ref<Stacking::Core::StackableDefinition>> loadVariants;
    // Game seconds a loaded worker searches before it waits at the recycle point.
    float patienceSeconds = 5;

    ::Core::StateMachine::FSM<VMStackWorker, SWorkerAbstract> FSM;
    ::Core::MVVM::ObservableData<Navigation::NavMeshTarget> NavigationTarget{};
    ::Core::MVVM::ObservableData<float> Speed{0.0f};
    engine::Ref<engine::Transform> ChillPoint;
    engine::Ref<engine::Transform> RecyclePoint;

    // Scratch of the source and target searches.
    struct SourceChoice {
        IWorkerSource* source;
        int32_t freeSlots;
    };
    std::vector<SourceChoice> SourceTable;
    std::vector<IWorkerTarget*> TargetTable;
    // Whether some target with room takes a type, asked once per type and search.
    std::vector<std::pair<const Stacking::Core::StackableDefinition*, bool>> TypeVerdicts;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    virtual void OnAwake() {}
    virtual void OnDestroyOverride() {}

    Stacking::Core::VMStack* Stack() { return ResolveChild<Stacking::Core::VMStack>(); }
    bool IsHolding();
    // The stack's weight, items in flight included; 0 without a stack.
    float Weight();
    int32_t Capacity();
    bool Fetches(const Stacking::Core::StackableDefinition* type) const;

    void Init(engine::Transform& spawnPoint, engine::Transform* chillPoint, engine::Transform* recyclePoint);
    // Ticks the current state; throws "FSM not initialized" before Init.
    void TickUpdate();

    // This worker's object of state type S, reset to a new S(args...): a worker's state changes
    // allocate nothing once it has visited each state.
    template <class S, class... Args>
    std::shared_ptr<S> Reuse(Args&&... args) {
        std::shared_ptr<SWorkerAbstract>& slot = _states[S::Slot];
        if (!slot) {
            auto made = std::make_shared<S>(std::forward<Args>(args)...);
            slot = made;
            return made;
        }
        auto state = std::static_pointer_cast<S>(slot);
        *state = S(std::forward<Args>(args)...);
        return state;
    }

private:
    std::array<std::shared_ptr<SWorkerAbstract>, 5> _states{};
};

}  // namespace Modules::StackWorker
