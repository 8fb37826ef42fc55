#pragma once
// Reports the end of the game once per installation: the first time the quest chain's node
// reaches `gameEndStep` (also when a scene loads with the node already there), `Done` becomes true
// in "__GameDone" and one EventGameEnd is sent. The analytics service is required then.
#include <cstdint>

#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::LevelTracking {

class GameEndTracker final : public Core::MVVM::ZelBehaviour {
public:
    static constexpr const char* kGameDoneKey = "__GameDone";

    // Its level counts the finished steps of the quest chain.
    engine::Ref<Progression::ProgressionNode> nodeQuestQueue;
    // The finished-step count at which the game counts as done.
    int32_t gameEndStep = 0;
    Core::MVVM::ObservableData<bool> Done{false};

    // The quest node's level; null without a node.
    Core::MVVM::ObservableData<int32_t>* QuestQueueStep() const;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnStep(const int32_t& step);
};

}  // namespace Modules::LevelTracking
