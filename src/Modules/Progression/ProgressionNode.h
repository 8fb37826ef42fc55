#pragma once
// The stored unit of progress: a designer asset with an integer level.
//
// Level (`Progress`): -1 never unlocked, 0 unlocked with nothing bought, n bought or raised n
// times. Stored as the integer preference "node_" + guid (default -1), connected when the
// asset is enabled, so every later change is stored whoever makes it.
//
// Unlocking: a node without parent unlocks when enabled; a node with a parent unlocks once the
// parent's level reaches `parentStep`. This works in any enable order: a child enabled before
// its parent sees the parent's level jump to its stored value when the parent connects. On
// unlocking the level rises to `initialStep` when lower. `Unlocked` is not stored: the stored
// level alone carries a node's history, and a stored level that disagrees with the chain (a
// child at or above `initialStep` under a parent below `parentStep`) is repaired at the end of
// the first frame by raising the parent directly (stored, no analytics, no OnProgress), then
// its parent in turn, up the chain until every link agrees.
//
// Level listeners run at once; `OnProgress` (one per successful Upgrade, SetProgress or
// AddProgress call) and `OnUnlocked` are emitted at the end of the frame through the tween
// queue, in call order, so a listener of OnProgress sees every change made in that frame.
//
// The stored value stays connected for the asset's life: enabling it again re-reads the store
// but does not connect a second writer. A node never locks again during a run.
#include <cstdint>
#include <string>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Progression {

class ProgressionNode : public Core::Utils::ScriptableObjectWithGuid {
public:
    static constexpr const char* KeyPrefix = "node_";

    engine::Ref<ProgressionNode> parent;
    int32_t parentStep = 1;
    int32_t initialStep = 0;
    std::string analyticsName;

    Core::MVVM::ObservableData<bool> Unlocked{false};
    Core::MVVM::ObservableCommand<> OnUnlocked;
    Core::MVVM::ObservableData<int32_t> Progress{-1};
    Core::MVVM::ObservableCommand<> OnProgress;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The stored key: "node_" + guid.
    std::string PrefKey() const { return KeyPrefix + guid; }

    // Raise the level by one; nothing while locked.
    void Upgrade(bool rewarded);
    // Raise the level to `step`; nothing while locked or when already at `step` or above.
    void SetProgress(int32_t step, bool rewarded);
    // Add `amount` (any sign; 0 still reports and emits); nothing while locked.
    void AddProgress(int32_t amount, bool rewarded);

    // The unlock chain.
    void Unlock();
    void OnParentStep(const int32_t& parentLevel);
    void ValidateParent();

private:
    // Analytics event (when the service is registered), then OnProgress at the frame's end.
    void Report(bool rewarded);

    bool _connected = false;
};

}  // namespace Modules::Progression
