#pragma once
// The restaurant window: while shown, a passive-income card for the window's restaurant (paid in
// the currency of the restaurant being played), its texts and buttons, and travel to it.
//
// Choices: the card follows the window's restaurant (a change while shown replaces it); travel
// refuses a restaurant that is not unlocked (warning), so no scene is loaded for it.
#include <string>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/LevelsMap/UiCafeWindowModel.h"
#include "Modules/LevelsMap/UiCafeWindowView.h"
#include "Modules/PassiveIncome/ModelPassiveIncomeCard.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

class UiCafeWindowPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    static constexpr const char* PassiveIncome = "PassiveIncome";

    engine::Ref<UiCafeWindowModel> _model;
    engine::Ref<UiCafeWindowView> _view;
    engine::Ref<engine::GameObject> _passiveIncomeCardPrefab;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnVisible(const bool& visible);
    void OnCurrentData(const engine::Ref<CafeData>& cafe);
    void OnAccumulation(const std::string& label);
    void OnTake();
    void OnTakeRewarded();
    void OnTravel();

    PassiveIncome::ModelPassiveIncomeCard* Card() const { return _passiveIncomeCard.Get(); }

private:
    void DisposeCard();
    void MakeCard();
    void UpdateView();

    engine::Ref<PassiveIncome::ModelPassiveIncomeCard> _passiveIncomeCard;
    engine::Ref<UiCafeWindowModel> _listenedModel;
    engine::Ref<UiCafeWindowView> _listenedView;
    std::string _text;
    const Looting::LootableDefinition* _iconCurrency = nullptr;
};

}  // namespace Modules::LevelsMap
