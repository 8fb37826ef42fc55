#pragma once
// A tab button of the upgrade window: its title, colour and icon, whether its content is shown,
// and, every frame, whether any of its cards can be bought now.
#include <string>

#include <glm/vec4.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/DataProgressionTab.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::Progression {

class VMProgressionLayout;

class VMProgressionTab : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<std::string> Title{std::string()};
    Core::MVVM::ObservableData<glm::vec4> TabColor{glm::vec4(0.0f)};
    Core::MVVM::ObservableData<engine::Ref<engine::Sprite>> TabIcon;
    Core::MVVM::ObservableData<bool> IsFocused{false};
    Core::MVVM::ObservableData<bool> AnyReady{false};
    Core::MVVM::ObservableCommand<> BtnClick;
    engine::Ref<DataProgressionTab> TabInfo;
    engine::Ref<VMProgressionLayout> UI;

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Init(VMProgressionLayout& layout, DataProgressionTab& tab);
    void OnClick();
    void OnTabFocusChanged(const engine::Ref<DataProgressionTab>& shown);

    // Whether any card of the tab can be bought now (first match ends the walk).
    static bool AnyCardReady(const DataProgressionTab& tab);

private:
    engine::Ref<VMProgressionLayout> _subscribed;
};

}  // namespace Modules::Progression
