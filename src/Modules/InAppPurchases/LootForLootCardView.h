/*
 * Relays the button's clicks as ButtonClicked and takes both texts as ready-made strings, so the
 * exchange itself stays with whoever listens.
 */
#pragma once
// A loot-for-loot card's controls: the exchange button and the reward and cost texts.
#include <string>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Modules::InAppPurchases {

class LootForLootCardView : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _rewardLootText;
    engine::Ref<engine::Text> _costLootText;

    Core::MVVM::ObservableCommand<> ButtonClicked;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateView(const std::string& reward, const std::string& cost);

private:
    // Checks nothing before emitting; whether the cost can be paid is for the listeners to decide.
    void OnClick() { ButtonClicked.Emit(); }
    // Separate from the public `_button`, which can be reassigned while this stays.
    engine::Ref<engine::Button> _listened;
};

}  // namespace Modules::InAppPurchases
