#pragma once
// The popup that ends an unlock, a single service: a new restaurant set here emits DataChanged.
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/LevelsMap/CafeData.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

class UiNewCafePopupModel : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<UiNewCafePopupModel>& Container();

    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableData<engine::Ref<CafeData>> CurrentData;
    ::Core::MVVM::ObservableCommand<> DataChanged;

    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnCurrentData(const engine::Ref<CafeData>& cafe);
};

}  // namespace Modules::LevelsMap
