#pragma once
// The HUD's offer buttons, a single service, stored as JSON under "App_OfferButtonsPath". At
// creation it drops offers whose product is owned and, with `_maxButtonsCount` or more stored,
// the oldest one; later additions are not limited.
//
// Choice: a stored value that cannot be read (not JSON, or another shape) reads as empty, with
// one warning naming the key.
#include <cstdint>
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/InAppPurchases/OfferButtonsData.h"
#include "Modules/InAppPurchases/StoreOfferButtonModel.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class StoreOfferButtonsModel : public Core::MVVM::AViewModel {
public:
    static constexpr const char* OfferButtonsPath = "App_OfferButtonsPath";
    static Core::DependencyManagement::SingleContainer<StoreOfferButtonsModel>& Container;

    int32_t _maxButtonsCount = 2;
    engine::Ref<engine::GameObject> _buttonsRoot;
    engine::Ref<StoreOfferButtonModel> _buttonPrefab;

    Core::MVVM::ObservableData<OfferButtonsData> ButtonsData;

    const std::vector<engine::Ref<StoreOfferButtonModel>>& InstantiatedButtons() const { return _instantiatedButtons; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Add(StoreOfferDefinition& offer);
    void Remove(StoreOfferDefinition& offer);
    void InstantiateButton(StoreOfferDefinition& offer);
    void RemoveButton(StoreOfferButtonModel& button);
    void InstantiateButtons();

private:
    void Touch();
    std::vector<engine::Ref<StoreOfferButtonModel>> _instantiatedButtons;
};

}  // namespace Modules::InAppPurchases
