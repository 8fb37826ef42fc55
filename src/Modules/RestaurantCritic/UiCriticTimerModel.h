#pragma once
// The HUD timer of a visit (a single service): the current order's time left as a label, the
// critic it follows, and a tap that opens the order window.
#include <cstdint>
#include <string>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "engine/Object.h"

namespace Modules::RestaurantCritic {

class CriticModel;

class UiCriticTimerModel : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<UiCriticTimerModel>& Container();

    ::Core::MVVM::ObservableData<std::string> AwaitingTimeText;
    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableData<engine::Ref<CriticModel>> Critic;
    ::Core::MVVM::ObservableCommand<> Clicked;

    void Properties(::Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("AwaitingTimeText", AwaitingTimeText);
        v.Property("Visible", Visible);
        v.Property("Clicked", Clicked);
    }
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCritic(const engine::Ref<CriticModel>& critic);
    void OnClicked();
    void WriteLabel();

    int32_t _lastAwaitingSeconds = -1;
    bool _hasCritic = false;
};

}  // namespace Modules::RestaurantCritic
