/*
 * Carries the reward window's data, its visibility and its close command, offered both as named
 * properties and as a JSON dump. Closing goes through OnClose, which lowers Visible and nothing
 * else.
 */
#pragma once
// The reward window after a visit's rise (a single service).
#include <optional>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/IDumpedProperties.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/RestaurantCritic/CriticRewardData.h"

namespace Modules::RestaurantCritic {

// The two bases serve different readers: Properties hands out the observables themselves, while
// DumpProperties is const and writes values into JSON. "Data" is a name in both, so keep the two
// in step when it changes.
class UiCriticRewardWindowModel : public ::Core::MVVM::AViewModel, public ::Core::MVVM::IDumpedProperties {
public:
    static ::Core::DependencyManagement::SingleContainer<UiCriticRewardWindowModel>& Container();

    ::Core::MVVM::ObservableData<std::optional<CriticRewardData>> Data;
    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableCommand<> Close;

    void Properties(::Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Data", Data);
        v.Property("Visible", Visible);
        v.Property("Close", Close);
    }
    // "Data": null without a value, else {"NewLevel", "AdditiveIncomePercent", "Reward"}.
    void DumpProperties(nlohmann::json& properties) const override;
    void Awake() override;
    void OnDestroy() override;

private:
    // Data is not reset here, so the last reward can still be read after the window has closed.
    void OnClose() { Visible.SetValue(false); }
};

}  // namespace Modules::RestaurantCritic
