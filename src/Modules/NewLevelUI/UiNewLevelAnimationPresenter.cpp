/*
 * Turns a finished level-up ceremony into a raised level node and a paid-out card. Finished leads
 * to a stored snapshot and an upgrade of the level node; that node's OnProgress then leads to the
 * skin, the loot and last the coin flight. Awake ties the object to the ceremony, Start ties it to
 * the level node and to Prewarm, and OnDestroy undoes both. The steps share `_pending` and
 * `_granting`, so a grant is spent once whatever else raises the node.
 */
#include "Modules/NewLevelUI/UiNewLevelAnimationPresenter.h"

#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/NewLevelUI/ModelLevelProgressBar.h"
#include "Modules/Player/ModelPlayer.h"
#include "engine/Rendering/Camera.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/RectTransform.h"
#include "engine/Wait.h"

#include <algorithm>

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

// Gives an empty pointer when the ceremony or its card is missing; the reward methods take that as
// nothing to grant.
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

// Remembers the ceremony it subscribed to, so OnDestroy removes the listeners from that same
// object even if `_newLevelAnimation` points elsewhere by then.
void UiNewLevelAnimationPresenter::Awake() {
    if (UiNewLevelAnimation* animation = _newLevelAnimation.Get()) {
        // Kept so that OnDestroy removes the listeners from this same object even if
        // `_newLevelAnimation` points elsewhere by then.
        _subscribedAnimation = animation;
        animation->Started.AddListener<&UiNewLevelAnimationPresenter::OnAnimationStarted>(this);
        animation->Finished.AddListener<&UiNewLevelAnimationPresenter::OnAnimationFinished>(this);
    }
}

void UiNewLevelAnimationPresenter::Start() {
    // Binds to the level node at once, without waiting for the next Prewarm to do it.
    OnPrewarm();
    SceneManager().Prewarm.AddListener<&UiNewLevelAnimationPresenter::OnPrewarm>(this);
    _prewarmSubscribed = true;
}

void UiNewLevelAnimationPresenter::OnDestroy() {
    // The flag covers a destroy before Start has run, when there is no Prewarm listener to remove.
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
    // Letting go of the old node first keeps at most one listener in place, whether the bar still
    // names the same node or a new one.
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
    // The snapshot must be stored before Upgrade, because OnLevelNodeUpgraded returns at once when
    // `_pending` is empty.
    _pending = Grant{TargetCardData(), IsRv()};
    if (Progression::ProgressionNode* node = _levelNode.Get()) node->Upgrade(false);
}

void UiNewLevelAnimationPresenter::OnLevelNodeUpgraded() {
    if (!_pending) return;
    _granting = std::move(_pending);
    // Moving out of an optional leaves it engaged, so without this reset the next OnProgress would
    // pass the check above and start another grant.
    _pending.reset();
    ApplySkinReward();
    ApplyLootReward();
    _granting.reset();
}

void UiNewLevelAnimationPresenter::ApplySkinReward() {
    // Uses the grant being applied; called outside a grant, it falls back to the ceremony's
    // present choice.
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
    // The flight outlives `_granting`, which is reset right after, so it takes its own card
    // pointer. The token ends the wait with this object, whose transform and limit the flight
    // still reads.
    FlyCoins(std::move(card)).Forget(engine::CancellationToken::OnDestroyOf(*this));
}

engine::Task<> UiNewLevelAnimationPresenter::FlyCoins(CardDataPtr card) {
    co_await engine::Delay(kCoinsDelaySeconds);
    const auto flies = [](const Looting::LootEntry& entry) {
        const Looting::LootableDefinition* currency = entry.type.Get();
        return currency && currency->prefab.Get() && entry.amount > 0;
    };
    // Currencies without a coin template show nothing, and then no player is needed.
    if (std::none_of(card->LootEntries.begin(), card->LootEntries.end(), flies)) co_return;
    engine::Transform& target = Player().transform();
    const glm::vec3 start = CoinStart(target.position());
    // With the default limit of 25, an entry of 100 shows 25 coins and an entry of 7 shows 7.
    for (const Looting::LootEntry& entry : card->LootEntries)
        if (flies(entry))
            entry.type->Animate(std::min(entry.amount, _maxParticlesInAnimationCount), start, target, false);
}

glm::vec3 UiNewLevelAnimationPresenter::CoinStart(const glm::vec3& target) const {
    const engine::Camera* camera = engine::Camera::main();
    const engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
    if (!camera || !rect) return transform().position();
    const glm::vec2 screen = rect->GetWorldRect().center();
    // The z of a screen point is its depth from the camera, so only x and y come from this
    // element.
    return camera->ScreenToWorldPoint(glm::vec3(screen, camera->WorldToScreenPoint(target).z));
}

}  // namespace Modules::NewLevelUI
