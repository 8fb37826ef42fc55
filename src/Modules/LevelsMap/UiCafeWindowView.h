#pragma once
// The restaurant window's controls: icon, currency icons, prestige and income texts, and the
// travel and take-income buttons, whose clicks it turns into its commands while enabled.
#include <vector>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::LevelsMap {

class UiCafeWindowView : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Image> _icon;
    std::vector<engine::Ref<engine::Image>> _currencyIcons;
    engine::Ref<engine::Text> _prestigeLevelOutput;
    engine::Ref<engine::Text> _currentIncomeOutput;
    engine::Ref<engine::Text> _maxIncomeOutput;
    engine::Ref<engine::Button> _travelButton;
    engine::Ref<engine::Button> _takeIncomeButton;
    engine::Ref<engine::Button> _takeIncomeRWButton;

    ::Core::MVVM::ObservableCommand<> TravelButtonClicked;
    ::Core::MVVM::ObservableCommand<> TakeIncomeButtonClicked;
    ::Core::MVVM::ObservableCommand<> TakeIncomeRWButtonClicked;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateIncomeButtonsActive(bool interactable);
    void UpdateTravelButtonActive(bool active);

    void OnTravel() { TravelButtonClicked.Emit(); }
    void OnTake() { TakeIncomeButtonClicked.Emit(); }
    void OnTakeRewarded() { TakeIncomeRWButtonClicked.Emit(); }

private:
    bool _listening = false;
};

}  // namespace Modules::LevelsMap
