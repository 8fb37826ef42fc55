#pragma once
// The helper-player service: invites one helper at a time at an unlocked helper point, works it
// for a random time (game seconds, only while the service's node is unlocked), then idles it,
// removes it and may offer the super-worker product. Invitations are rationed by a cooldown
// action and counted by a node, each one reported to analytics.
//
// SpawnHelper with no unlocked point does nothing (no cooldown, count, report or helper) and
// warns once. The despawn's waits end with the service. Without super-worker popup content no
// offer follows a despawn and the offer counter stays.
#include <string>
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/Utils/FloatRange.h"
#include "Modules/HelperPlayer/HelperPlayerModel.h"
#include "Modules/HelperPlayer/HelperPlayerPoints.h"
#include "Modules/HelperPlayer/HelperPlayerSettings.h"
#include "Modules/InAppPurchases/ProductDefinition.h"
#include "Modules/InAppPurchases/PurchasePopupDataContainer.h"
#include "Modules/InAppPurchases/UiPurchasesPopup.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "Modules/RechargeableActions/RechargeableActionHandler.h"
#include "Modules/ViewpointSystem/Viewpoint.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Modules::HelperPlayer {

class ServiceHelperPlayer : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<ServiceHelperPlayer>& Container;

    engine::Ref<Progression::ProgressionNode> _node;
    ::Core::Utils::FloatRange _workDuration{30, 120};  // game seconds
    float _despawnDuration = 2;                         // game seconds
    float _showSuperWorkerPopupDelay = 2;               // game seconds
    engine::Ref<InAppPurchases::PurchasePopupDataContainer> _superWorkerPopup;
    engine::Ref<Progression::ProgressionNode> _helperPlayerLaunchCounter;
    std::vector<HelperPlayerSettings> _helpersSettings;
    engine::Ref<Progression::ProgressionNode> _totalHelperPlayerLaunchCounter;
    engine::Ref<RechargeableActions::RechargeableActionHandler> _actionHandler;
    engine::Ref<ViewpointSystem::Viewpoint> _cameraState;
    std::vector<engine::Ref<HelperPlayerPoints>> _points;

    ::Core::MVVM::ObservableData<engine::Ref<HelperPlayerModel>> CurrentHelper{};
    ::Core::MVVM::ObservableCommand<> HelperSpawned;
    ::Core::MVVM::ObservableCommand<> HelperDespawnStarted;
    ::Core::MVVM::ObservableCommand<> HelperDespawnCompleted;

    RechargeableActions::RechargeableActionDefinition* ActionDefinition() const;
    const std::vector<HelperPlayerSettings>& HelpersSettings() const { return _helpersSettings; }
    bool CanSpawnHelper() const;
    InAppPurchases::ProductDefinition* SuperWorkerProductDefinition() const;
    static InAppPurchases::UiPurchasesPopup* PurchasesPopup();
    float WorkTimer() const { return _workTimer; }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // `rewarded`: an advert paid for the invitation (reported with it).
    void SpawnHelper(const HelperPlayerData& data, bool rewarded = false);
    void ShowSuperWorkerPopup();

private:
    engine::Task<> Despawn();

    float _workTimer = 0;
    std::vector<HelperPlayerPoints*> _unlockedPoints;
    bool _warnedNoPoint = false;
};

}  // namespace Modules::HelperPlayer
