/*
 * Paints one order into the window's widgets and turns button presses into commands; it keeps no
 * reference to the VIP between calls. UpdateView draws a whole order, UpdateProgressBar refreshes
 * the counts and the fill target, and Update moves the fill towards that target frame by frame.
 * Completion passes through IsCompleted, whose listener is attached while the view is enabled and
 * drives the check and both buttons. Clicks go out as commands, so whether a claim is valid is
 * decided by the listener.
 */
#pragma once
// The claim window's picture of one VIP's order: faces, the easing progress fill, counts, the
// money of one claim, the time left and the two claim buttons, enabled with the check only while
// the shown order is complete.
#include <string>

#include <glm/glm.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::VipCustomer {
class RequiredStackable;
class VipCustomerModel;
}  // namespace Modules::VipCustomer

namespace Modules::VipCustomer::UI {

class UiVipCustomerWindowView : public ::Core::MVVM::AViewModel {
public:
    // Share of the remaining gap closed per second of game time: at 10, a 0.02 s frame closes a
    // fifth of it.
    float _lerpSpeed = 10.0f;
    engine::Ref<engine::Image> _customerIcon;
    engine::Ref<engine::Image> _productIcon;
    engine::Ref<engine::Image> _orderProgressFill;
    engine::Ref<engine::Image> _check;
    engine::Ref<engine::Text> _currentCountText;
    engine::Ref<engine::Text> _requiredCountText;
    engine::Ref<engine::Text> _rewardMoneyText;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Text> _multiplierText;
    engine::Ref<engine::Button> _getRewardButton;
    engine::Ref<engine::Button> _getRewardButtonRV;
    engine::Ref<engine::Image> _rvButtonIcon;
    engine::Ref<engine::Sprite> _activeRVIcon;
    engine::Ref<engine::Sprite> _inactiveRVIcon;

    ::Core::MVVM::ObservableCommand<> RewardButtonClicked;
    ::Core::MVVM::ObservableCommand<> RewardRVButtonClicked;
    ::Core::MVVM::ObservableCommand<> AnyRewardButtonClicked;
    ::Core::MVVM::ObservableData<bool> IsCompleted{false};

    float EndFillAmount() const { return _endFillAmount; }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UpdateView(VipCustomerModel& customer);
    // With `immediate` the fill jumps to its new value; without it just the target moves and
    // Update eases the rest.
    void UpdateProgressBar(const RequiredStackable& order, bool immediate);
    void SetRewardButtonActive(bool active);
    void SetTimerTextActive(bool active);
    void UpdateTimerText(const std::string& text);

    void ClickReward();
    void ClickRewardRV();

private:
    void OnCompleted(const bool& completed);

    // Fill value that Update eases towards, taken from the order's Fill().
    float _endFillAmount = 0.0f;
};

}  // namespace Modules::VipCustomer::UI
