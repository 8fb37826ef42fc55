/*
 * Each frame the avatar's body is moved towards one of two local positions: the entry matching the
 * booster's skin while the booster is active, or the position the body had at Start. Start records
 * that default and listens to the skin; the listener only selects the entry, and Update applies
 * it. Without a player, walk component or body, Update does nothing.
 */
#include "Modules/Player/PlayerAvatarOffset.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Player::PlayerAvatarOffset, "PlayerAvatarOffset");

namespace Modules::Player {

void PlayerAvatarOffset::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_isLerp", _isLerp);
    v.Field("_lerpSpeed", _lerpSpeed);
    v.Field("_modelPlayer", _modelPlayer);
    v.Field("_avatarPositions", _avatarPositions);
}

engine::Transform* PlayerAvatarOffset::Avatar() {
    ModelPlayer* player = _modelPlayer.Get();
    Navigation::NMWalkComponent* walk = player ? player->WalkComponent() : nullptr;
    return walk ? walk->body.Get() : nullptr;
}

bool PlayerAvatarOffset::IsBoosterActive() {
    ModelPlayer* player = _modelPlayer.Get();
    Navigation::NMWalkComponent* walk = player ? player->WalkComponent() : nullptr;
    return walk && walk->BoosterActive.Value();
}

Core::MVVM::ObservableData<int32_t>* PlayerAvatarOffset::BoosterSkin() {
    ModelPlayer* player = _modelPlayer.Get();
    Navigation::NMWalkComponent* walk = player ? player->WalkComponent() : nullptr;
    Boosters::BoosterDefinition* booster = walk ? walk->booster.definition.Get() : nullptr;
    return booster ? &booster->Skin : nullptr;
}

void PlayerAvatarOffset::Start() {
    if (engine::Transform* avatar = Avatar()) _defaultAvatarPosition = avatar->localPosition();
    ModelPlayer* player = _modelPlayer.Get();
    Navigation::NMWalkComponent* walk = player ? player->WalkComponent() : nullptr;
    if (Boosters::BoosterDefinition* booster = walk ? walk->booster.definition.Get() : nullptr) {
        // Keeps the booster that was subscribed to, so OnDestroy unsubscribes from that same
        // object without going through the player again.
        _subscribed.Reset(booster);
        booster->Skin.AddListener<&PlayerAvatarOffset::OnBoosterSpeedSkinChanged>(this);
    }
}

void PlayerAvatarOffset::OnDestroy() {
    if (Boosters::BoosterDefinition* booster = _subscribed.Get())
        booster->Skin.RemoveListener<&PlayerAvatarOffset::OnBoosterSpeedSkinChanged>(this);
}

void PlayerAvatarOffset::OnBoosterSpeedSkinChanged(const int32_t& skin) {
    // The first entry whose condition equals the skin wins; later duplicates are ignored.
    for (const LocalPositionData& entry : _avatarPositions) {
        if (entry.Condition() == skin) {
            // Set before SetValue, so code reacting to Data already reads the matching HasData.
            _hasData = true;
            Data.SetValue(entry);
            return;
        }
    }
    _hasData = false;
    Data.SetValue(LocalPositionData{});
}

void PlayerAvatarOffset::Update() {
    engine::Transform* avatar = Avatar();
    if (!avatar) return;
    const glm::vec3 target = IsBoosterActive() && _hasData ? Data.Value().LocalPosition() : _defaultAvatarPosition;
    if (!_isLerp) {
        avatar->SetLocalPosition(target);
        return;
    }
    // At speed 10 a 0.02 s frame gives t = 0.2, a fifth of the remaining way. A 0.5 s frame gives
    // 5, clamped to 1, which lands on the target instead of overshooting.
    const float t = std::clamp(_lerpSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    avatar->SetLocalPosition(avatar->localPosition() + (target - avatar->localPosition()) * t);
}

}  // namespace Modules::Player
