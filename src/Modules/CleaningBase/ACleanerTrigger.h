/*
 * Links the offer window to the cleaning service. Showing an offer subscribes to the window's
 * visibility, and its closing unsubscribes and calls StartCleaning. That method looks at the
 * booster's state, not at how the window was closed, so a reward has to be applied before the
 * window hides to count. The booster is reached through the robot, so the zone keeps none of its
 * own.
 */
#pragma once
// The offer zone beside a parked cleaner robot: its offer grants `_seconds` of the robot's
// booster (free while the booster's free launches last). When the offer window closes, the robot
// starts cleaning with the booster, or, failing that, a fully polluted area's robot goes into the
// player's hands. The zone shows only while the robot rests.
#include <string>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/Boosters/EventBotOffer.h"
#include "Modules/CleaningBase/ICleanerOfferTrigger.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/RewardedOffer/AModelRewardedOfferTrigger.h"
#include "Modules/RewardedOffer/ModelRewardedOfferDialog.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"

namespace Modules::CleaningBase {

template <class TService, class TCleaner>
class ACleanerTrigger : public AModelRewardedOfferTrigger, public ICleanerOfferTrigger {
public:
    // Without a robot Booster gives null: the offer is not free and a reward grants no time.
    engine::Ref<TCleaner> _cleaner;
    float _seconds = 0;
    Core::MVVM::ObservableData<bool> BoosterActive{false};

    void Fields(engine::FieldVisitor& v) override {
        AModelRewardedOfferTrigger::Fields(v);
        v.Field("_cleaner", _cleaner);
        v.Field("_seconds", _seconds);
    }
    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AModelRewardedOfferTrigger::Properties(v);
        v.Property("BoosterActive", BoosterActive);
    }

    void Update() override { BoosterActive.SetValue(Booster() && Booster()->Active()); }

    void OnDestroy() override {
        // The window may outlive this zone, so the listener is removed before the base class
        // cleans up.
        StopListening();
        AModelRewardedOfferTrigger::OnDestroy();
    }

    void OnShow() override {
        RewardedOffer::ModelRewardedOfferDialog* dialog = RewardedOffer::ModelRewardedOfferDialog::Container.Resolve(true).Get();
        // A hidden window is not followed, because the listener takes a false value as the offer's
        // close.
        if (!dialog || !dialog->Visible.Value()) return;
        _dialog = engine::Ref<RewardedOffer::ModelRewardedOfferDialog>(dialog);
        _listening = true;
        dialog->Visible.AddListener<&ACleanerTrigger::OnWindowVisible>(this);
    }
    bool CheckFree() override { return Booster() && Booster()->FreeAvailable(); }
    void ApplyReward(const std::string&) override {
        if (Booster()) Booster()->AddSeconds(_seconds);
        Core::DependencyManagement::ZelLocator::Resolve<Core::Analytics::ServiceZelAnalytics>()->Send(Boosters::EventBotOffer{});
    }
    // Hiding the zone does not end the subscription: that happens when the window closes or the
    // zone is destroyed.
    void ChangeActive(bool active) override { gameObject().SetActive(active); }

    void StartCleaning() {
        // Both the service and the player have to be resolvable here, as the results are
        // dereferenced at once.
        TService& service = *TService::Container().Resolve();
        Player::ModelPlayer& player = *Player::ModelPlayer::Container().Resolve();
        // A running booster wins even in a polluted area. With no booster running, a polluted area
        // starts manual cleaning unless the player already holds a cleaner; otherwise nothing
        // happens.
        if (Booster() && Booster()->Active()) service.IsInProgress().SetValue(true);
        else if (service.IsPolluted().Value() && !player.IsHoldingCleaner.Value()) service.EnterManual();
    }

private:
    Boosters::BoosterDefinition* Booster() const {
        const TCleaner* cleaner = _cleaner.Get();
        return cleaner ? cleaner->BoosterDefinition() : nullptr;
    }

    void OnWindowVisible(const bool& visible) {
        if (visible) return;
        // Unsubscribing first means one shown offer starts cleaning at most once, even if starting
        // it changes the window's visibility again.
        StopListening();
        StartCleaning();
    }

    void StopListening() {
        // Makes repeated calls harmless: closing the window and later destroying the zone both
        // come through here.
        if (!_listening) return;
        _listening = false;
        if (auto* dialog = _dialog.Get()) dialog->Visible.RemoveListener<&ACleanerTrigger::OnWindowVisible>(this);
    }

    engine::Ref<RewardedOffer::ModelRewardedOfferDialog> _dialog;
    bool _listening = false;
};

}  // namespace Modules::CleaningBase
