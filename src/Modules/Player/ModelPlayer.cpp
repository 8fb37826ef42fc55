/*
 * Gathers the player's state into one view model for the interface to bind to, mixing values it
 * owns with values that live in the level node, the walk component, its booster and the stack. Two
 * pairs of calls frame its life: Awake and OnDestroy hold the container entry and the level
 * listener, OnEnable and OnDisable the joystick and the camera. Joystick commands are passed on to
 * the walk component, and level progress is re-emitted as OnLevel.
 */
#include "Modules/Player/ModelPlayer.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Player::ModelPlayer, "ModelPlayer");

namespace Modules::Player {

using Listener = Joystick::JoystickDefinition::JoystickListener;

Core::DependencyManagement::SingleContainer<ModelPlayer>& ModelPlayer::Container() {
    return Core::DependencyManagement::ZelLocator::Single<ModelPlayer>();
}

void ModelPlayer::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("nodePlayerLevel", nodePlayerLevel);
    v.Field("cameraState", cameraState);
    v.Field("cleanerPoint", cleanerPoint);
    v.Field("joystick", joystick);
}

void ModelPlayer::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("IsWorking", IsWorking);
    v.Property("IsWorking1", IsWorking1);
    v.Property("IsWorking2", IsWorking2);
    v.Property("IsWorking3", IsWorking3);
    v.Property("IsWorking4", IsWorking4);
    v.Property("IsWorking5", IsWorking5);
    v.Property("IsHoldingCleaner", IsHoldingCleaner);
    v.Property("MusicActive", MusicActive);
    v.Property("OnLevel", OnLevel);
    v.Property("OnHit", OnHit);
    v.Property("UpgradedFeedback", UpgradedFeedback);
    v.Property("OnLootable", _onLootable);
    v.Property("LootBubbleLabel", _lootBubbleLabel);
    v.Property("LootBubbleVisible", _lootBubbleVisible);
    v.Property("ChannelLoot", _channelLoot);
    // From here on the properties point into other objects. Where a source is absent, null is
    // passed under the same name, so the visitor meets the same names either way.
    Progression::ProgressionNode* level = nodePlayerLevel.Get();
    v.Property("PlayerLevel", level ? &level->Progress : nullptr);
    Navigation::NMWalkComponent* walk = WalkComponent();
    v.Property("MoveSpeed", walk ? &walk->MoveSpeed : nullptr);
    v.Property("BoosterSpeedActive", walk ? &walk->BoosterActive : nullptr);
    // Two links can be absent here, the walk component and its booster definition, and either one
    // leaves the skin null.
    Boosters::BoosterDefinition* booster = walk ? walk->booster.definition.Get() : nullptr;
    v.Property("BoosterSpeedSkin", booster ? &booster->Skin : nullptr);
    v.Property("SpeedUpgraded", walk ? walk->channelWalkSpeed.OnNodeProgress() : nullptr);
    Stacking::Core::VMStack* stack = Stack();
    v.Property("IsHolding", stack ? &stack->IsHolding : nullptr);
    v.Property("BoosterStackActive", stack ? &stack->BoosterActive : nullptr);
    v.Property("StackUpgraded", stack ? stack->channelCapacity.OnNodeProgress() : nullptr);
}

void ModelPlayer::Awake() {
    Container().Attach(this);
    // Kept from Awake to OnDestroy, so level progress made while the player is disabled still
    // reaches OnLevel.
    if (Progression::ProgressionNode* level = nodePlayerLevel.Get())
        level->OnProgress.AddListener<&ModelPlayer::OnPlayerLevel>(this);
    MusicActive.SetValue(true);
}

void ModelPlayer::OnDestroy() {
    Container().Detach(this);
    if (Progression::ProgressionNode* level = nodePlayerLevel.Get())
        level->OnProgress.RemoveListener<&ModelPlayer::OnPlayerLevel>(this);
}

void ModelPlayer::OnEnable() {
    if (Joystick::JoystickDefinition* definition = joystick.Get())
        definition->Register(Listener::Of<&ModelPlayer::OnJoystick>(this));
    if (ViewpointSystem::Viewpoint* view = cameraState.Get()) view->Focus();
}

void ModelPlayer::OnDisable() {
    // The listener is built afresh from the same method and object as in OnEnable; Release has to
    // recognise it by those, as no handle is kept.
    if (Joystick::JoystickDefinition* definition = joystick.Get())
        definition->Release(Listener::Of<&ModelPlayer::OnJoystick>(this));
    if (ViewpointSystem::Viewpoint* view = cameraState.Get()) view->Forget();
}

void ModelPlayer::OnJoystick(const Joystick::CommandJoystick& command) {
    // Looked up for each command, and without a walk component the command is dropped.
    if (Navigation::NMWalkComponent* walk = WalkComponent()) walk->OnJoystick(command);
}

// The signal carries no value; the level itself is read through the PlayerLevel property.
void ModelPlayer::OnPlayerLevel() { OnLevel.Emit(); }

}  // namespace Modules::Player
