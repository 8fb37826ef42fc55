/*
 * Passes presses of an engine button on as the Clicked command, so UiNoAdsButtonPresenter can
 * react without touching the button itself.
 */
#pragma once
// The no-ads button: its click becomes Clicked while enabled.
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Button.h"

namespace Modules::InAppPurchases {

class UiNoAdsButtonView : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Button> _button;
    Core::MVVM::ObservableCommand<> Clicked;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick() { Clicked.Emit(); }
    // The button OnEnable subscribed to, kept so that OnDisable unsubscribes the same one.
    engine::Ref<engine::Button> _listened;
};

}  // namespace Modules::InAppPurchases
