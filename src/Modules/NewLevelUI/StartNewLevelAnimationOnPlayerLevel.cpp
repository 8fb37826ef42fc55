/*
 * Passes the end of the level-up ceremony on to the player model's OnLevel command. It subscribes
 * in OnEnable when the ceremony is already registered, otherwise in Start, and lets go in
 * OnDisable.
 */
#include "Modules/NewLevelUI/StartNewLevelAnimationOnPlayerLevel.h"

#include "Modules/NewLevelUI/ModelLevelProgressBar.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::StartNewLevelAnimationOnPlayerLevel, "StartNewLevelAnimationOnPlayerLevel");

namespace Modules::NewLevelUI {

void StartNewLevelAnimationOnPlayerLevel::OnEnable() {
    // The ceremony may wake after this component in the same scene load: Start tries again.
    if (UiNewLevelAnimation* animation = UiNewLevelAnimation::Container.Resolve(true).Get()) Subscribe(*animation);
}

void StartNewLevelAnimationOnPlayerLevel::Start() {
    // The check prevents a second subscription, which would handle each ceremony twice. Here the
    // ceremony is required.
    if (!_subscribed.Get()) Subscribe(NewLevelAnimation());
}

void StartNewLevelAnimationOnPlayerLevel::Subscribe(UiNewLevelAnimation& animation) {
    _subscribed = &animation;
    animation.Finished.AddListener<&StartNewLevelAnimationOnPlayerLevel::OnAnimationFinished>(this);
}

void StartNewLevelAnimationOnPlayerLevel::OnDisable() {
    if (UiNewLevelAnimation* animation = _subscribed.Get())
        animation->Finished.RemoveListener<&StartNewLevelAnimationOnPlayerLevel::OnAnimationFinished>(this);
    // Emptied so that no stale handle outlives the subscription; a later OnEnable subscribes
    // afresh.
    _subscribed.Reset();
}

void StartNewLevelAnimationOnPlayerLevel::OnAnimationFinished() {
    Player::ModelPlayer* player = VM();
    if (!player) return;
    const ModelLevelProgressBar* bar = ModelLevelProgressBar::Container.Resolve(true).Get();
    // Nothing is emitted when player and bar share one level node. The null test keeps two missing
    // nodes from counting as shared; in that case OnLevel is still emitted.
    if (bar && player->nodePlayerLevel.Get() && player->nodePlayerLevel.Get() == bar->NodeProgress.Get()) return;
    player->OnLevel.Emit();
}

}  // namespace Modules::NewLevelUI
