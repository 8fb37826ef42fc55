#pragma once
// The prestige window, a single service: shown or not, and the last rise it was given.
#include <optional>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Prestige/PrestigeWindowData.h"

namespace Modules::Prestige {

class UiPrestigeWindowModel : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<UiPrestigeWindowModel>& Container();

    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableData<std::optional<PrestigeWindowData>> Data;
    ::Core::MVVM::ObservableCommand<> Close;

    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnClose() { Visible.SetValue(false); }
};

}  // namespace Modules::Prestige
