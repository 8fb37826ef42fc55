#pragma once
// The result window of a visit (a single service). Claiming, or closing after a success, runs
// the claim: the map opens in its prestige view, the rise and the reward follow, then the reward
// window. A visit pays once: a claim of a failed or timed-out visit, a second claim and a close
// after a claim only hide the window.
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "engine/Task.h"

namespace Modules::RestaurantCritic {

class UiCriticResultWindowModel : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<UiCriticResultWindowModel>& Container();

    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableCommand<> ClaimReward;
    ::Core::MVVM::ObservableCommand<> Close;

    void Properties(::Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Visible", Visible);
        v.Property("ClaimReward", ClaimReward);
        v.Property("Close", Close);
    }
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClaimReward();
    void OnClose();
    void OnVisible(const bool& visible);
    void TryClaim();
    engine::Task<> ClaimSequence();

    bool _claimed = false;
};

}  // namespace Modules::RestaurantCritic
