/*
 * Keeps the window's state in observables, so code that opens or closes the window only sets
 * values and UiCafeWindowPresenter reacts to them. Visibility and restaurant are separate values,
 * and either can change without the other.
 */
#pragma once
// The map's restaurant window, a single service: shown or not, and for which restaurant.
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/LevelsMap/CafeData.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

class UiCafeWindowModel : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<UiCafeWindowModel>& Container();

    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableData<engine::Ref<CafeData>> CurrentData;
    ::Core::MVVM::ObservableCommand<> CloseButton;

    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    // Resets only the visibility; CurrentData keeps the last restaurant after closing.
    void OnClose() { Visible.SetValue(false); }
};

}  // namespace Modules::LevelsMap
