#pragma once
// The player: the one model through which the game reaches the character. It hands joystick
// commands to walking while it is the joystick's top listener, keeps the camera on its
// viewpoint while enabled, turns level progress into OnLevel (at the frame's end), and is the
// game's looter. Animator and effect bindings read its observables by name.
#include <string>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Joystick/CommandJoystick.h"
#include "Modules/Joystick/JoystickDefinition.h"
#include "Modules/Looting/ILooter.h"
#include "Modules/Navigation/NMWalkComponent.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/ViewpointSystem/Viewpoint.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Player {

class ModelPlayer : public Core::MVVM::AViewModel, public Looting::ILooter {
public:
    static Core::DependencyManagement::SingleContainer<ModelPlayer>& Container();

    engine::Ref<Progression::ProgressionNode> nodePlayerLevel;
    engine::Ref<ViewpointSystem::Viewpoint> cameraState;
    engine::Ref<engine::Transform> cleanerPoint;
    engine::Ref<Joystick::JoystickDefinition> joystick;

    Core::MVVM::ObservableData<bool> IsWorking{false};
    Core::MVVM::ObservableData<bool> IsWorking1{false};
    Core::MVVM::ObservableData<bool> IsWorking2{false};
    Core::MVVM::ObservableData<bool> IsWorking3{false};
    Core::MVVM::ObservableData<bool> IsWorking4{false};
    Core::MVVM::ObservableData<bool> IsWorking5{false};
    Core::MVVM::ObservableData<bool> IsHoldingCleaner{false};
    Core::MVVM::ObservableData<bool> MusicActive{false};
    Core::MVVM::ObservableCommand<> OnLevel;
    Core::MVVM::ObservableCommand<> OnHit;
    Core::MVVM::ObservableCommand<> UpgradedFeedback;

    // ILooter
    Core::MVVM::ObservableData<std::string>& LootBubbleLabel() override { return _lootBubbleLabel; }
    Core::MVVM::ObservableData<bool>& LootBubbleVisible() override { return _lootBubbleVisible; }
    Core::MVVM::ObservableCommand<Looting::SignalLoot>& ChannelLoot() override { return _channelLoot; }
    Core::MVVM::ObservableCommand<>& OnLootable() override { return _onLootable; }

    Navigation::NMWalkComponent* WalkComponent() { return ResolveComponent<Navigation::NMWalkComponent>(false); }
    // The carried stack on the player or below it.
    Stacking::Core::VMStack* Stack() { return ResolveChild<Stacking::Core::VMStack>(); }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnJoystick(const Joystick::CommandJoystick& command);
    void OnPlayerLevel();

private:
    Core::MVVM::ObservableData<std::string> _lootBubbleLabel;
    Core::MVVM::ObservableData<bool> _lootBubbleVisible{false};
    Core::MVVM::ObservableCommand<Looting::SignalLoot> _channelLoot;
    Core::MVVM::ObservableCommand<> _onLootable;
};

}  // namespace Modules::Player
