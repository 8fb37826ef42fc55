#pragma once
// The rewarded offer window, a single service. Show fills it for one offer and keeps that offer's
// reward callback (replacing any earlier one). Accept asks for a rewarded advert ("Offer_" +
// placement); its reward runs the callback and hides the window. AcceptFree runs it at once with
// "free". Dismiss hides and drops it. The callback runs at most once.
#include <string>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/RewardedOffer/RewardedOfferDialogData.h"
#include "engine/Listener.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::RewardedOffer {

class ModelRewardedOfferDialog : public Core::MVVM::AViewModel {
public:
    using RewardCallback = engine::Listener<void(const std::string&)>;
    static constexpr const char* FreeImpression = "free";
    static constexpr const char* PlacementPrefix = "Offer_";

    static Core::DependencyManagement::SingleContainer<ModelRewardedOfferDialog>& Container;

    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableData<std::string> Title;
    Core::MVVM::ObservableData<engine::Ref<engine::Sprite>> Icon;
    Core::MVVM::ObservableData<bool> Free{false};
    Core::MVVM::ObservableData<std::string> Description;
    Core::MVVM::ObservableData<bool> ShowTimeLabel{false};
    Core::MVVM::ObservableCommand<> Dismiss;
    Core::MVVM::ObservableCommand<> Accept;
    Core::MVVM::ObservableCommand<> AcceptFree;

    const RewardCallback& Callback() const { return _callback; }
    const std::string& PlacementId() const { return _placementId; }

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Show(const RewardedOfferDialogData& data, RewardCallback callback);
    void ApplyReward(const std::string& impressionId);

private:
    void OnDismiss();
    void OnAccept();
    void OnAcceptFree();

    RewardCallback _callback;
    std::string _placementId;
};

}  // namespace Modules::RewardedOffer
