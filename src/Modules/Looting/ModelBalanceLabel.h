#pragma once
// The on-screen balance of one wallet currency, counting toward the true balance.
//
// Joins BalanceLabels when created and leaves when destroyed; subscribes to the wallet
// balance before its first frame. Each frame the shown amount moves toward the balance by the
// frame's share (scaled delta clamped to 0..1), then snaps when within 1 or else takes one more
// unit, so it arrives in a few frames and never stalls. `Label` is the compact form of the
// nearest integer (halves to even); it is rebuilt only when that integer changes, so a settled
// label costs nothing per frame. `Visible` is whether the balance is above 0.
//
// `moneyIcon` is the currency's interface image; the interface coins of a money reward fly to it.
#include <cstdint>
#include <string>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Looting/LootableDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Image.h"

namespace Modules::Looting {

class ModelBalanceLabel : public Core::MVVM::AViewModel {
public:
    engine::Ref<LootableDefinition> definition;
    engine::Ref<engine::Image> moneyIcon;

    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableData<std::string> Label{std::string()};

    // Every live balance label.
    static Core::DependencyManagement::EntitySet<ModelBalanceLabel>& BalanceLabels();

    int32_t Amount() const { return _amount; }
    void SetAmount(int32_t amount) { _amount = amount; }
    float VisualAmount() const { return _visualAmount; }
    void SetVisualAmount(float amount) { _visualAmount = amount; }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnBalance(const int32_t& value);

private:
    int32_t _amount = 0;
    float _visualAmount = 0;
    bool _labelShown = false;
    int64_t _shownValue = 0;
};

}  // namespace Modules::Looting
