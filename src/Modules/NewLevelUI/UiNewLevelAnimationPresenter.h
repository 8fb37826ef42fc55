#pragma once
// Acts around the level-up ceremony: stops the player and hides the experience bar while it
// runs, raises the level node when it finishes, then grants the chosen card (the first for a
// plain collect, the second for a rewarded one): its skin (unless the card names a restaurant)
// and its loot, received at once with reason Progression while its coins (at most
// `_maxParticlesInAnimationCount` per entry) fly 0.2 s of game time later from this object to
// the player, a show of what was already received.
//
// The coins are world objects and this object is an interface element: they start from the
// world point drawn at this element's place on screen, at the player's depth from the main
// camera (screen to world), so they seem to leave the ceremony and land on the player.
//
// The grant is taken from a snapshot made at Finished (the chosen card's data and whether the
// advert paid) and spent by the level node's next OnProgress: a ceremony chained right after
// cannot replace it, and an OnProgress without a snapshot (the node's unlock, a raise from
// elsewhere) grants nothing. The presenter rebinds to the bar's level node at every prewarm.
#include <cstdint>
#include <optional>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Joystick/JoystickDefinition.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/NewLevelUI/UiNewLevelAnimation.h"
#include "Modules/NewLevelUI/UiNewLevelCardData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Task.h"

#include <glm/vec3.hpp>

namespace Modules::Player {
class ModelPlayer;
}

namespace Modules::NewLevelUI {

class UiNewLevelAnimationPresenter : public Core::MVVM::ZelBehaviour {
public:
    static constexpr double kCoinsDelaySeconds = 0.2;  // game time between the grant and the coins' flight

    int32_t _maxParticlesInAnimationCount = 25;  // flying coins shown per loot entry at most
    engine::Ref<UiNewLevelAnimation> _newLevelAnimation;
    engine::Ref<Joystick::JoystickDefinition> joystick;
    engine::Ref<Progression::ProgressionNode> _levelNode;

    // Required at each use.
    static ModelLevelProgressBar& ProgressBar();
    static Looting::ServiceInventory& ServiceInventory();
    static LevelManagement::Manager::ServiceSceneManager& SceneManager();
    static Player::ModelPlayer& Player();

    bool IsRv() const { return _newLevelAnimation && _newLevelAnimation->IsRvButtonClicked.Value(); }
    CardDataPtr FirstCardData() const;
    CardDataPtr SecondCardData() const;
    CardDataPtr TargetCardData() const { return IsRv() ? SecondCardData() : FirstCardData(); }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnAnimationStarted();
    void OnAnimationFinished();
    void OnPrewarm();
    void UnsubscribeFromLevelNode();
    void OnLevelNodeUpgraded();
    void ApplySkinReward();
    void ApplyLootReward();

    // Where the coins start: this element's place on screen taken into the world at the depth
    // of `target` from the main camera; this object's own position without a canvas or camera.
    glm::vec3 CoinStart(const glm::vec3& target) const;

private:
    struct Grant {
        CardDataPtr card;
        bool rewarded = false;
    };
    engine::Task<> FlyCoins(CardDataPtr card);

    engine::Ref<UiNewLevelAnimation> _subscribedAnimation;
    bool _prewarmSubscribed = false;
    std::optional<Grant> _pending;  // made at Finished, spent by the next OnProgress
    std::optional<Grant> _granting;  // the grant being applied
};

}  // namespace Modules::NewLevelUI
