#pragma once
// The look choice of a machine (the ISkinnable among this object's parents): buying the machine
// or pressing the button by it opens the look window; looks 1 and 2 are free choices, look 3 costs
// a rewarded advert ("RewardedSkin_" + the node's analytics name).
//
// Choices:
//  - The zone acts for the player only.
//  - The level bar's IsBlocked holds while any look window is open: each open trigger is a member
//    of the open set until its window closes or it is destroyed.
//  - Look 3 without a rewarded service does nothing (warned); an advert that does not pay leaves
//    the window open.
#include <cstdint>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/DvrReference/DvrReferenceBool.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/NodeCondition.h"
#include "Modules/SkinSelection/ISkinnable.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "engine/Object.h"

namespace Modules::SkinSelection {

class ModelSkinSelectionTrigger : public Core::MVVM::AViewModel {
public:
    static constexpr const char* PlacementPrefix = "RewardedSkin_";

    Progression::NodeCondition unlockCondition;
    Core::DvrReference::DvrReferenceBool visualChoiceEnabled;

    Core::MVVM::ObservableData<bool> UpgradeWindowVisible{false};
    Core::MVVM::ObservableData<bool> UpgradeButtonVisible{false};
    Core::MVVM::ObservableCommand<TriggerSystem::SignalTrigger> TriggerUpgrade;
    Core::MVVM::ObservableCommand<int32_t> BtnBuy;
    Core::MVVM::ObservableCommand<> BtnUpgrade;
    Core::MVVM::ObservableCommand<> BtnClose;
    engine::Ref<TriggerSystem::TriggerInvoker> Invoker;

    // The triggers whose look window is open.
    static Core::DependencyManagement::EntitySet<ModelSkinSelectionTrigger>& OpenSet();

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    ISkinnable* Skinnable();

    void OnPurchased(const int32_t& level);
    void OnPurchasedCommand();
    void OnTrigger(const TriggerSystem::SignalTrigger& signal);
    void OnBuy(const int32_t& look);
    void OnPreview(const int32_t& look);
    void OnUpgrade();
    void OnClose();
    void OnRareReward(const std::string& impression);

private:
    void OpenWindow();
    void SuggestRare();
    void SetBlocked(bool open);
    std::string Placement();

    ISkinnable* _skinnable = nullptr;
    engine::Ref<engine::Object> _skinnableObject;
    engine::Ref<Progression::ProgressionNode> _node;
};

}  // namespace Modules::SkinSelection
