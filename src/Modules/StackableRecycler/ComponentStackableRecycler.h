#pragma once
// A bin: every item whose flight into its batch ends goes back to its pool at once. The bin
// takes carried items whatever its fullness (its batch holds at most the items still flying
// in). On each landing it pools the earliest arrived item that has landed, never one still in
// flight, so items are pooled in the order they arrive.
#include "Core/DependencyManagement/MarkerEntity.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"

namespace Modules::StackableRecycler {

class ComponentStackableRecycler : public ::Core::DependencyManagement::MarkerEntity<ComponentStackableRecycler> {
public:
    // Emitted after each pooled item (sounds, particles).
    ::Core::MVVM::ObservableCommand<> OnRecycle;

    Stacking::Core::VMStackableBatchMulti& Batch() {
        return *ResolveComponent<Stacking::Core::VMStackableBatchMulti>(true);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnPush();
};

}  // namespace Modules::StackableRecycler
