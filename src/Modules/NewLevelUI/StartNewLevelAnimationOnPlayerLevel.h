#pragma once
// Fires the player's level-up feedback (ModelPlayer.OnLevel) after each level-up ceremony. A
// player whose own level node is the bar's level node already emits OnLevel when that node
// rises, so then this component stays quiet: one OnLevel per level-up.
#include "Core/MVVM/ComponentBehaviour.h"
#include "Modules/NewLevelUI/UiNewLevelAnimation.h"
#include "Modules/Player/ModelPlayer.h"

namespace Modules::NewLevelUI {

class StartNewLevelAnimationOnPlayerLevel : public Core::MVVM::ComponentBehaviour<Player::ModelPlayer> {
public:
    // Required at each use.
    static UiNewLevelAnimation& NewLevelAnimation() { return *UiNewLevelAnimation::Container.Resolve(); }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnAnimationFinished();

private:
    void Subscribe(UiNewLevelAnimation& animation);
    engine::Ref<UiNewLevelAnimation> _subscribed;
};

}  // namespace Modules::NewLevelUI
