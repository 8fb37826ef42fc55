#pragma once
// The plot's unlock: on the first progress of its node after which the plot counts as unlocked,
// the plot's restaurant becomes the current level, the restaurant left is stamped for passive
// income, and the map opens in its unlock presentation. It acts once and stops listening, so a
// later rise of the node changes nothing.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/LevelsMap/ILevelPartModelAssignable.h"
#include "Modules/LevelsMap/LevelMapPartModel.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

class LevelMapPartPresenter : public ::Core::MVVM::ZelBehaviour, public ILevelPartModelAssignable {
public:
    void Assign(LevelMapPartModel& part) override;
    void OnDestroy() override;
    void OnNodeProgress();

    LevelMapPartModel* Part() const { return _levelMapPart.Get(); }

private:
    void Unsubscribe();

    engine::Ref<LevelMapPartModel> _levelMapPart;
    engine::Ref<Progression::ProgressionNode> _subscribed;
};

}  // namespace Modules::LevelsMap
