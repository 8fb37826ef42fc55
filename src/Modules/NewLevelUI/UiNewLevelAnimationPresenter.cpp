#include "Modules/NewLevelUI/UiNewLevelAnimationPresenter.h"

#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/NewLevelUI/ModelLevelProgressBar.h"
#include "Modules/Player/ModelPlayer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::UiNewLevelAnimationPresenter, "UiNewLevelAnimationPresenter");

namespace Modules::NewLevelUI {

ModelLevelProgressBar& UiNewLevelAnimationPresenter::ProgressBar() { return *ModelLevelProgressBar::Container.Resolve(); }

Looting::ServiceInventory& UiNewLevelAnimationPresenter::ServiceInventory() {
    return *Looting::ServiceInventory::Container.Resolve();
}

LevelManagement::Manager::ServiceSceneManager& UiNewLevelAnimationPresenter::SceneManager() {
    return *LevelManagement::Manager::ServiceSceneManager::Container.Resolve();
}

Player::ModelPlayer& UiNewLevelAnimationPresenter::Player() { return *Player::ModelPlayer::Container().Resolve(); }

CardDataPtr UiNewLevelAnimationPresenter::FirstCardData() const {
    const UiLevelRewardsCardModel* card = _newLevelAnimation ? _newLevelAnimation->FirstCard() : nullptr;
    return card ? card->Data.Value() : CardDataPtr();
}

CardDataPtr UiNewLevelAnimationPresenter::SecondCardData() const {
    const UiLevelRewardsCardModel* card = _newLevelAnimation ? _newLevelAnimation->SecondCard() : nullptr;
    return card ? card->Data.Value() : CardDataPtr();
}

void UiNewLevelAnimationPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_maxParticlesInAnimationCount", _maxParticlesInAnimationCount);
    v.Field("_newLevelAnimation", _newLevelAnimation);
    v.Field("joystick", joystick);
}

void UiNewLevelAnimationPresenter::Awake() {
    if (UiNewLevelAnimation* animation = _newLevelAnimation.Get()) {
        _subscribedAnimation = animation;
        animation->Started.AddListener<&UiNewLevelAnimationPresenter::OnAnimationStarted>(this);
        animation->Finished.AddListener<&UiNewLevelAnimationPresenter::OnAnimationFinished>(this);
    }
}

void UiNewLevelAnimationPresenter::Start() {
    OnPrewarm();
    SceneManager().Prewarm.AddListener<&UiNewLevelAnimationPresenter::OnPrewarm>(this);
    _prewarmSubscribed = true;
}

void UiNewLevelAnimationPresenter::OnDestroy() {
    if (_prewarmSubscribed)
        if (auto manager = LevelManagement::Manager::ServiceSceneManager::Container.Resolve(true); manager.Get())
            manager->Prewarm.RemoveListener<&UiNewLevelAnimationPresenter::OnPrewarm>(this);
    if (UiNewLevelAnimation* animation = _subscribedAnimation.Get()) {
        animation->Started.RemoveListener<&UiNewLevelAnimationPresenter::OnAnimationStarted>(this);
        animation->Finished.RemoveListener<&UiNewLevelAnimationPresenter::OnAnimationFinished>(this);
    }
    UnsubscribeFromLevelNode();
}

void UiNewLevelAnimationPresenter::OnPrewarm() {
    UnsubscribeFromLevelNode();
    _levelNode = ProgressBar().NodeProgress;
    if (Progression::ProgressionNode* node = _levelNode.Get())
        node->OnProgress.AddListener<&UiNewLevelAnimationPresenter::OnLevelNodeUpgraded>(this);
}

void UiNewLevelAnimationPresenter::UnsubscribeFromLevelNode() {
    if (Progression::ProgressionNode* node = _levelNode.Get())
        node->OnProgress.RemoveListener<&UiNewLevelAnimationPresenter::OnLevelNodeUpgraded>(this);
    _levelNode.Reset();
}

void UiNewLevelAnimationPresenter::OnAnimationStarted() {
    if (Joystick::JoystickDefinition* definition = joystick.Get()) definition->PointerUp();
    ProgressBar().Visible.SetValue(false);
}

void UiNewLevelAnimationPresenter::OnAnimationFinished() {
    ProgressBar().Visible.SetValue(true);
    _pending = Grant{TargetCardData(), IsRv()};
    if (Progression::ProgressionNode* node = _levelNode.Get()) node->Upgrade(false);
}

void UiNewLevelAnimationPresenter::OnLevelNodeUpgraded() {
    if (!_pending) return;
    _granting = std::move(_pending);
    _pending.reset();
    ApplySkinReward();
    ApplyLootReward();
    _granting.reset();
}

void UiNewLevelAnimationPresenter::ApplySkinReward() {
    const CardDataPtr card = _granting ? _granting->card : TargetCardData();
    const bool rewarded = _granting ? _granting->rewarded : IsRv();
    if (!card || card->CafeData) return;
    if (SkinDefinition* skin = card->SkinDefinition.Get())
        if (Progression::ProgressionNode* node = skin->purchaseNode.Get()) node->Upgrade(rewarded);
}

void UiNewLevelAnimationPresenter::ApplyLootReward() {
    CardDataPtr card = _granting ? _granting->card : TargetCardData();
    if (!card || card->LootEntries.empty()) return;
    // Received at once, so a game ending before the coins fly loses nothing.
    for (const Looting::LootEntry& entry : card->LootEntries)
        if (const Looting::LootableDefinition* currency = entry.type.Get())
            ServiceInventory().Receive(*currency, entry.amount, Looting::LootTransactionReason::Progression);
}

}  // namespace Modules::NewLevelUI
